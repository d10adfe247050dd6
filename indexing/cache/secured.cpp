#include "indexing/cache/secured.h"

#include "common/documents/attachments.h"
#include "common/documents/document_facts.h"

namespace quelvix {

bool LiesInSecuredDoc(const CHXPathName& path) {
  if (!IsPathAnAttachment(path)) return false;
  const CHXPathName carrierPath = CarrierPathOf(path);
  const OwnedDocument carrier = TryOpenDocument(carrierPath);
  return !carrier || IsCertifiedOrSecuredDoc(carrier.get()) || LiesInSecuredDoc(carrierPath);
}

}  // namespace quelvix
