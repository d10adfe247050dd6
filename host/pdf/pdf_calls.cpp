/*
 * Registers the calls of the whole PDF layer, one group after another.
 */
#include "host/pdf/pdf_calls.h"

#include "host/pdf/attachments/attachment_calls.h"
#include "host/pdf/content/word_finder.h"
#include "host/pdf/document/document_calls.h"
#include "host/pdf/document/security.h"
#include "host/pdf/objects/object_calls.h"
#include "host/pdf/objects/object_files.h"
#include "host/pdf/saving.h"

namespace plenavo {

void ProvidePdfCalls() {
  ProvideObjectCalls();
  ProvideObjectFileCalls();
  ProvideDocumentCalls();
  ProvideSecurityCalls();
  // This also clears the will-save handler, so a repeated call drops one set earlier.
  ProvideSavingCalls();
  ProvideAttachmentCalls();
  ProvideWordFinderCalls();
}

}  // namespace plenavo
