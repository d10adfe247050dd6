/*
 * Lends a file's objects to plug-ins as handles and carries the handles over to a saved copy. A
 * handle is the address of an entry in lent_, which holds because unordered_map leaves its nodes
 * in place as it grows.
 */
#include "host/pdf/objects/object_store.h"

#include "host/core/lasting.h"

using plenavo::LentObject;
using plenavo::PdfObject;

const LentObject& plenavo::Borrowed(ZamObj handle) {
  return handle.bits == 0 ? Lasting<LentObject>() : *reinterpret_cast<LentObject*>(handle.bits);
}

ZamObj ZamDocRec::Lend(const PdfObject& object, const LentObject* container, HXAtom key) {
  if (!object) return {};
  LentObject& lent = lent_.try_emplace(object.get(), LentObject{this, object}).first->second;
  // The first known container stays; a later lending only fills a gap.
  if (!lent.container) {
    lent.container = container;
    lent.key = key;
  }
  return {reinterpret_cast<uint64_t>(&lent)};
}

void ZamDocRec::MoveTo(std::shared_ptr<plenavo::PdfFile> saved) {
  // Direct objects still point into the old file, so it is kept.
  formerFiles_.push_back(std::exchange(file_, std::move(saved)));
  ++revision;
  // Entries are moved as nodes, since a handle is an entry's address.
  decltype(lent_) moved;
  while (!lent_.empty()) {
    auto entry = lent_.extract(lent_.begin());
    PdfObject& object = entry.mapped().object;
    if (const int number = object.Number()) {
      const int generation = pdf_to_gen(plenavo::MuContext(), object.get());
      object = PdfObject::Adopt(plenavo::Mu(pdf_new_indirect, file_->get(), number, generation));
      entry.key() = object.get();
    }
    moved.insert(std::move(entry));
  }
  lent_ = std::move(moved);
}
