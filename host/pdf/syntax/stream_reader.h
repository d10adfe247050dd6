#pragma once

#include <memory>
#include <string>

#include "host/api/objects.h"
#include "host/files/stream.h"
#include "host/pdf/syntax/pdf_file.h"

namespace plenavo {

// Appends a stream's data to `bytes`, as far as it can be read and until `bytes` has reached
// `limit`. Answers false when there was more. What is no stream has no data.
bool AppendStream(const PdfObject& stream, size_t limit, std::string& bytes,
                  ZamStreamMode mode = kZamStreamDecoded);

// A reader that keeps the file open. It raises at damage, and when there is more than `limit`.
std::unique_ptr<HXStmRec> NewStreamReader(std::shared_ptr<const PdfFile> file,
                                          const PdfObject& stream, ZamStreamMode mode,
                                          size_t limit);

}  // namespace plenavo
