// A document that waits for the background indexer, and one that it has taken up.

#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "support/files/path_name.h"
#include "support/memory/handles.h"

namespace quelvix {

// Names a file, or an external document, which can only be read through the viewer.
struct BGIndexingItem {
  CHXPathName path;
  QVBaseDocument externalDoc = nullptr;
  bool valid = true;  // Cleared when its indexing is aborted.
};

// Whether `child` is attached to `parent`, at any depth.
bool IsChildBelongToThisParent(const CHXPathName& child, const CHXPathName& parent);

// Keeps an item's document open.
class SourceDocument {
 public:
  // Nothing for a document that cannot be had, has no pages or must leave nothing on disk.
  static std::optional<SourceDocument> Open(const BGIndexingItem& item);

  PDDoc Doc() const { return doc_.get(); }
  int32_t PageCount() const { return pageCount_; }
  bool IsExternal() const { return viewerDoc_ != nullptr; }

  // Whether the viewer has let it go, or it has been saved, since it was opened.
  bool IsGone() const;

 private:
  struct Identifier {
    std::array<uint8_t, 16> bytes{};
    int32_t length = 0;

    bool operator==(const Identifier&) const = default;
  };

  static Identifier IdentifierOf(PDDoc doc);

  RetainedDocument doc_;
  QVBaseDocument viewerDoc_ = nullptr;
  int32_t pageCount_ = 0;
  Identifier identifier_;
};

}  // namespace quelvix
