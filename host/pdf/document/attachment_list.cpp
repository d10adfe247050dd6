/*
 * Finds the files embedded in a PDF, both in the name tree and in file attachment annotations. The
 * constructor indexes the name tree once, while annotations are read from the pages at each call.
 * A place from Places() can be handed to FileSpecAt() to get the file specification back, as both
 * number the entries the same way.
 */
#include "host/pdf/document/attachment_list.h"

#include "host/api/attachments.h"
#include "host/core/encodings.h"
#include "host/pdf/syntax/tree_walk.h"

namespace plenavo {
namespace {

PdfObject FileSpecIn(const PdfObject& annotation) {
  if (annotation["Subtype"].Name() != "FileAttachment") return {};
  const PdfObject fileSpec = annotation["FS"];
  return EmbeddedFileOf(fileSpec) ? fileSpec : PdfObject();
}

}  // namespace

PdfObject EmbeddedFileOf(const PdfObject& fileSpec) {
  for (const char* key : {"F", "UF"}) {
    if (PdfObject stream = fileSpec["EF"][key]; stream.IsStream()) return stream;
  }
  return {};
}

std::string FileNameIn(const PdfObject& fileSpec) {
  for (const PdfObject& name : {fileSpec["UF"], fileSpec["F"], fileSpec}) {
    if (!name.Bytes().empty()) return ToUtf8(name.Text());
  }
  return {};
}

AttachmentList::AttachmentList(const PdfFile& file, PageReader& pages) : pages_(pages) {
  std::map<std::string, int32_t> uses;
  WalkTree(file.Root()["Names"]["EmbeddedFiles"], {"Kids"}, [&](const PdfObject& node) {
    const PdfObject pairs = node["Names"];
    // Keys and values alternate, so a last key without a value is left out.
    for (int i = 0; i + 1 < pairs.Size(); i += 2) {
      if (!EmbeddedFileOf(pairs.At(i + 1))) continue;
      const std::string key(pairs.At(i).Bytes());
      // Repeated keys are counted from 0: two entries under "a" become ("a", 0) and ("a", 1), and
      // neither replaces the other.
      byKey_[{.key = key, .index = uses[key]++}] = pairs.At(i + 1);
    }
  });
}

std::vector<AttachmentPlace> AttachmentList::Places(uint32_t where) const {
  std::vector<AttachmentPlace> places;
  if (where & kAttachmentsByName) {
    for (const auto& [place, fileSpec] : byKey_) places.push_back(place);
  }
  for (int page = 0; (where & kAttachmentsInAnnotations) && page < pages_.Count(); ++page) {
    const PdfObject annotations = pages_.Dictionary(page)["Annots"];
    for (int i = 0; i < annotations.Size(); ++i) {
      // `i` counts all annotations of the page, so FileSpecAt can use it directly: a link followed
      // by an attachment on the first page gives page 1, index 1.
      if (FileSpecIn(annotations.At(i))) places.push_back({.page = page + 1, .index = i});
    }
  }
  return places;
}

PdfObject AttachmentList::FileSpecAt(const AttachmentPlace& place) const {
  if (place.page > 0)
    return FileSpecIn(pages_.Dictionary(place.page - 1)["Annots"].At(place.index));
  const auto entry = byKey_.find(place);
  return entry == byKey_.end() ? PdfObject() : entry->second;
}

}  // namespace plenavo
