/*
 * Packs keys and texts into one binary string: a header, the counts, the two pools and a hash
 * index. PackStringTable gathers the rows and refuses bad ones, and Pack lays them out. A row's
 * position ties the parts together, since its offsets, its lengths and its link all stand at that
 * position in their arrays.
 */
#include "resources/packer/string_table.h"

#include <glib.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "host/api/string_table.h"
#include "resources/packer/source_file.h"

namespace quelvix::packer {
namespace {

constexpr std::string_view kLocaleKey = "@locale";

struct Row {
  std::string key;
  std::string text;
};

// Writes the lowest bytes first on any machine: 258 as uint16_t gives 2, 1. Higher bits are
// dropped, so the caller must keep the value in range.
template <typename Number>
void Append(std::string& bytes, size_t value) {
  for (size_t i = 0; i < sizeof(Number); ++i) bytes += static_cast<char>(value >> (8 * i));
}

// Nothing between the outer quotes is special.
Row ParseRow(const Line& line) {
  constexpr std::string_view kOpening = " = \"";
  const size_t keyEnd = line.text.find(kOpening);
  const size_t textStart = keyEnd + kOpening.size();
  // The size test refuses a line that ends with its opening quote, which would otherwise pass as
  // the closing one too.
  if (keyEnd == std::string::npos || textStart >= line.text.size() || line.text.back() != '"') {
    line.Refuse("expected KEY = \"text\"");
  }
  // A byte of UTF-8 becomes at most one UTF-16 unit, so 32767 bytes give at most 65534, which
  // still fits the 16-bit length.
  if (line.text.size() > UINT16_MAX / sizeof(char16_t)) line.Refuse("too long");
  // Checked here because ToUtf16 does not look at errors.
  if (!g_utf8_validate(line.text.c_str(), -1, nullptr)) line.Refuse("not UTF-8");
  return {line.text.substr(0, keyEnd),
          line.text.substr(textStart, line.text.size() - textStart - 1)};
}

std::string ToUtf16(const std::string& text) {
  glong count = 0;
  const std::unique_ptr<gunichar2[], decltype(&g_free)> units(
      g_utf8_to_utf16(text.c_str(), -1, nullptr, &count, nullptr), g_free);
  std::string bytes;
  for (glong i = 0; i < count; ++i) Append<uint16_t>(bytes, units[i]);
  return bytes;
}

// Strings laid end to end, with where each starts and how long it is.
struct Pool {
  // The offset is taken before the item is added and counts from the start of this pool. Lengths
  // are in bytes, so a text of two units has length 4.
  void Add(const std::string& item) {
    Append<uint32_t>(offsets, bytes.size());
    Append<uint16_t>(lengths, item.size());
    bytes += item;
  }

  std::string offsets;
  std::string lengths;
  std::string bytes;
};

// The first row of each bucket, then for each row the next one in its bucket.
std::string LookupIndex(const std::vector<Row>& rows, uint32_t bucketCount) {
  std::vector<uint16_t> links(bucketCount + rows.size(), string_table::kNoRow);
  // Each row goes to the front of its bucket. Two rows in a single bucket give the links 1,
  // kNoRow, 0: the bucket starts at row 1, which leads to row 0, where the chain ends.
  for (size_t row = 0; row < rows.size(); ++row) {
    uint16_t& first = links[string_table::BucketOf(rows[row].key, bucketCount)];
    links[bucketCount + row] = first;
    first = static_cast<uint16_t>(row);
  }
  std::string bytes;
  for (const uint16_t link : links) Append<uint16_t>(bytes, link);
  return bytes;
}

// Ten buckets to eleven keys keeps the chains short and the index small.
uint32_t BucketCountFor(size_t keyCount) {
  // One key would give 10 / 11 = 0 buckets, hence the minimum of one. Eleven keys give 10.
  return static_cast<uint32_t>(std::max<size_t>(1, keyCount * 10 / 11));
}

std::string Pack(const std::string& locale, const std::vector<Row>& rows) {
  Pool keys;
  Pool texts;
  for (const Row& row : rows) {
    keys.Add(row.key);
    texts.Add(ToUtf16(row.text));
  }
  const uint32_t bucketCount = BucketCountFor(rows.size());

  std::string table(string_table::kSignature);
  Append<uint32_t>(table, locale.size());
  table += locale;
  const bool hasSeveralKeys = rows.size() > 1;
  Append<uint32_t>(table, hasSeveralKeys);
  Append<uint8_t>(table, string_table::kCountsMark);
  for (const size_t count :
       {rows.size(), rows.size(), size_t{bucketCount}, keys.bytes.size(), texts.bytes.size()}) {
    Append<uint32_t>(table, count);
  }
  return table + keys.offsets + keys.lengths + texts.offsets + texts.lengths + keys.bytes +
         texts.bytes + LookupIndex(rows, bucketCount);
}

}  // namespace

std::string PackStringTable(const std::filesystem::path& source) {
  std::string locale;
  std::vector<Row> rows;
  for (const Line& line : ReadLines(source)) {
    Row row = ParseRow(line);
    // The locale is no row of the table. It may stand on any line, and the last one counts.
    if (row.key == kLocaleKey) {
      locale = row.text;
      continue;
    }
    if (std::ranges::count(rows, row.key, &Row::key) != 0) line.Refuse("the key is there already");
    // A row's number must stay below kNoRow, which marks the end of a chain.
    if (rows.size() == string_table::kNoRow) line.Refuse("too many keys");
    rows.push_back(std::move(row));
  }
  return Pack(locale, rows);
}

}  // namespace quelvix::packer
