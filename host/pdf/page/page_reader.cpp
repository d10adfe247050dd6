#include "host/pdf/page/page_reader.h"

#include <algorithm>

#include "host/core/errors.h"
#include "host/pdf/page/interpreter.h"

namespace plenavo {
namespace {

constexpr size_t kPagesKept = 4;

// Detailed maps come near the first limit. It is halved by each page that exceeds it, so that a
// file full of such pages costs little more than one of them.
constexpr size_t kFirstByteLimit = size_t{128} << 20;
constexpr size_t kLastByteLimit = size_t{1} << 20;

constexpr int64_t kAnnotationIsHidden = 1 << 1;
constexpr int64_t kFieldIsPassword = 1 << 13;
constexpr size_t kMostUnitsWithFields = size_t{8} << 20;

// What has been typed into a form shows on the page, but is no part of its content.
void AppendFieldValues(const PdfObject& page, std::u16string& text) {
  const PdfObject annotations = page["Annots"];
  for (int i = 0; i < annotations.Size() && text.size() < kMostUnitsWithFields; ++i) {
    const PdfObject widget = annotations.At(i);
    if (widget["Subtype"].Name() != "Widget" || (widget["F"].Integer() & kAnnotationIsHidden) ||
        (widget.Inherited("Ff").Integer() & kFieldIsPassword)) {
      continue;
    }
    const PdfObject value = widget.Inherited("V");
    if (value.IsString()) text += value.Text() + u'\n';
  }
}

}  // namespace

PageReader::PageReader(const PdfFile& file)
    : file_(file), tree_(file), fonts_(file), byteLimit_(kFirstByteLimit) {}

const ReadPage& PageReader::Read(int index) {
  const auto kept = std::ranges::find(recent_, index, &ReadPage::index);
  if (kept != recent_.end()) return *kept;
  if (recent_.size() == kPagesKept) recent_.pop_front();

  if (const auto error = Try([&] { recent_.push_back(Extract(index)); })) {
    if (error->code == kErrorSizeOverflow) byteLimit_ = std::max(byteLimit_ / 2, kLastByteLimit);
    Raise(error->code, error->what());
  }
  return recent_.back();
}

ReadPage PageReader::Extract(int index) {
  const PdfObject dictionary = Dictionary(index);
  if (!dictionary) Raise(kErrorBadDocument, kDamagedPdf);
  fonts_.Trim();
  PageContent content = InterpretPage(file_, dictionary, fonts_, byteLimit_);
  if (file_.Root()["AcroForm"]["Fields"].Size() > 0) {
    AppendFieldValues(dictionary, content.text.units);
  }

  ReadPage page{.index = index, .objects = std::move(content.objects)};
  BreakIntoWords(
      {.text = content.text.units, .tags = content.text.tags, .hasNextPage = index + 1 < Count()},
      page.words);
  return page;
}

}  // namespace plenavo
