#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "host/api/objects.h"
#include "host/pdf/syntax/pdf_file.h"

namespace plenavo {

// What a ZamObj points to.
struct LentObject {
  ZamDoc store = nullptr;
  PdfObject object;
  // Where it was first found or put, which tells what a change to it means.
  const LentObject* container = nullptr;
  HXAtom key = kNullAtom;  // None in an array.
};

// For the null object, one without a store.
const LentObject& Borrowed(ZamObj handle);

}  // namespace plenavo

// The objects of one file as plug-ins see them.
struct ZamDocRec {
  explicit ZamDocRec(std::shared_ptr<plenavo::PdfFile> file, PDDoc owner = nullptr)
      : document(owner), file_(std::move(file)) {}

  const std::shared_ptr<plenavo::PdfFile>& File() const { return file_; }

  // Lending an object again gives the same handle.
  ZamObj Lend(const plenavo::PdfObject& object, const plenavo::LentObject* container = nullptr,
              HXAtom key = kNullAtom);
  // Ends all handles.
  void Recall() { lent_.clear(); }

  // Goes on with a saved copy of the file. The handles of indirect objects follow, and the others
  // stay with the old file.
  void MoveTo(std::shared_ptr<plenavo::PdfFile> saved);

  const PDDoc document;   // Null for an object file.
  uint64_t revision = 0;  // Grows with every change.

 private:
  std::shared_ptr<plenavo::PdfFile> file_;
  std::vector<std::shared_ptr<plenavo::PdfFile>> formerFiles_;
  std::unordered_map<const pdf_obj*, plenavo::LentObject> lent_;
};
