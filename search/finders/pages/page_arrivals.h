#pragma once

#include <cstdint>

#include "host/api/viewer.h"

namespace quelvix {

// Follows a document that another program delivers page by page. The host may call back after this
// object has gone.
class PageArrivals {
 public:
  // Asks for all pages.
  PageArrivals(QVBaseDocument viewerDoc, PDDoc doc);
  PageArrivals(const PageArrivals&) = delete;
  PageArrivals& operator=(const PageArrivals&) = delete;
  ~PageArrivals();

  bool HasArrived(int32_t page) const { return page <= lastPage_; }
  bool HasFailed() const { return failed_; }
  bool IsClosing() const { return host::IsViewerDocClosing(viewerDoc_); }

 private:
  static constexpr int32_t kNothingYet = -2;

  static int32_t MyPDDocRequestPagesProc(PDDoc doc, int32_t firstPage, int32_t pageCount,
                                         PDRequestStatus status, void* data);

  const QVBaseDocument viewerDoc_;
  int32_t lastPage_ = kNothingYet;
  bool failed_ = false;
};

}  // namespace quelvix
