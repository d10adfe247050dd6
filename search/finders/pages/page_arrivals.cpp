#include "search/finders/pages/page_arrivals.h"

#include <set>

#include "support/errors.h"

namespace quelvix {
namespace {

// The objects that exist, by which a late call from the host learns that its own has gone.
std::set<const void*>& LiveArrivals() {
  static std::set<const void*> registry;
  return registry;
}

}  // namespace

// Pages that are there already are announced before the request returns.
PageArrivals::PageArrivals(QVBaseDocument viewerDoc, PDDoc doc) : viewerDoc_(viewerDoc) {
  LiveArrivals().insert(this);
  if (Guarded([&] {
        host::RequestPages(doc, 0, host::CountPages(doc), host::Bound(MyPDDocRequestPagesProc),
                           this);
      })) {
    failed_ = true;
  }
}

PageArrivals::~PageArrivals() { LiveArrivals().erase(this); }

int32_t PageArrivals::MyPDDocRequestPagesProc(PDDoc /*doc*/, int32_t firstPage, int32_t pageCount,
                                              PDRequestStatus status, void* data) {
  if (!LiveArrivals().contains(data)) return 1;
  PageArrivals& arrivals = *static_cast<PageArrivals*>(data);
  if (status == kRequestUnderWay || status == kRequestArrived) {
    arrivals.lastPage_ = firstPage + pageCount - 1;
  } else if (status == kRequestCancelled || status == kRequestFailed) {
    arrivals.failed_ = true;
  }
  return 0;
}

}  // namespace quelvix
