/*
 * Converts the stored UTF-8 texts and date strings of a summary into host objects that it owns.
 */
#pragma once

#include "common/documents/document_facts.h"
#include "common/documents/records.h"
#include "support/memory/handles.h"
#include "support/text/text.h"

namespace quelvix {

// What an index stores about a document, in the host's types.
struct CFileInfo {
  explicit CFileInfo(const DocumentSummary& summary)
      : creationDate(ParseDate(summary.creationDate)),
        modificationDate(ParseDate(summary.modificationDate)),
        title(CHXText::FromUtf8(summary.title)),
        author(CHXText::FromUtf8(summary.author)),
        keywords(CHXText::FromUtf8(summary.keywords)),
        subject(CHXText::FromUtf8(summary.subject)) {}

  // The finder hands out bare handles from these members, so the object must outlive the report
  // calls of its step.
  OwnedDate creationDate;
  OwnedDate modificationDate;
  CHXText title;
  CHXText author;
  CHXText keywords;
  CHXText subject;
};

}  // namespace quelvix
