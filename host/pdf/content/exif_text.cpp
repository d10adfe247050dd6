#include "host/pdf/content/exif_text.h"

#include <libexif/exif-data.h>

#include <array>
#include <memory>

#include "host/core/encodings.h"
#include "host/pdf/syntax/stream_reader.h"

namespace plenavo {
namespace {

// EXIF takes one segment of at most 64 KB, which is the first or the second.
constexpr size_t kStartOfJpeg = size_t{128} << 10;
constexpr size_t kLongestValue = 4096;

void AppendEntry(ExifEntry* entry, void* text) noexcept {
  // libexif can only say how long a maker's note is.
  if (entry->tag == EXIF_TAG_MAKER_NOTE) return;
  std::array<char, kLongestValue> value{};
  exif_entry_get_value(entry, value.data(), value.size());
  static_cast<std::string*>(text)->append(value.data()).push_back('\n');
}

}  // namespace

std::u16string ReadExif(const PdfObject& image) {
  const PdfObject filters = image["Filter"];
  if ((filters.IsArray() ? filters.At(0) : filters).Name() != "DCTDecode") return {};
  std::string bytes;
  AppendStream(image, kStartOfJpeg, bytes, kZamStreamRaw);

  const std::unique_ptr<ExifData, decltype(&exif_data_unref)> exif(exif_data_new(),
                                                                   exif_data_unref);
  if (!exif) return {};
  // Otherwise it would make up the entries that the standard demands.
  exif_data_unset_option(exif.get(), EXIF_DATA_OPTION_FOLLOW_SPECIFICATION);
  exif_data_load_data(exif.get(), reinterpret_cast<const unsigned char*>(bytes.data()),
                      static_cast<unsigned int>(bytes.size()));
  std::string text;
  for (ExifContent* directory : exif->ifd)
    exif_content_foreach_entry(directory, AppendEntry, &text);
  return FromUtf8(text);
}

}  // namespace plenavo
