#include "host/viewer/string_table.h"

#include <algorithm>
#include <cstring>

#include "host/api/string_table.h"

namespace plenavo {
namespace {

// As much of the range as lies inside the bytes.
std::string_view Slice(std::string_view bytes, size_t offset, size_t count) {
  return bytes.substr(std::min(offset, bytes.size()), count);
}

template <typename Number>
Number NumberAt(std::string_view numbers, size_t index) {
  const std::string_view bytes = Slice(numbers, index * sizeof(Number), sizeof(Number));
  Number number = 0;
  if (bytes.size() == sizeof number) std::memcpy(&number, bytes.data(), sizeof number);
  return number;
}

class Cursor {
 public:
  explicit Cursor(std::string_view bytes) : rest_(bytes) {}

  std::string_view Take(size_t count) {
    overrun_ |= count > rest_.size();
    const std::string_view taken = rest_.substr(0, count);
    rest_.remove_prefix(taken.size());
    return taken;
  }
  uint32_t TakeNumber() { return NumberAt<uint32_t>(Take(sizeof(uint32_t)), 0); }
  bool Overrun() const { return overrun_; }

 private:
  std::string_view rest_;
  bool overrun_ = false;
};

struct Pool {
  std::string_view At(size_t row) const {
    return Slice(bytes, NumberAt<uint32_t>(offsets, row), NumberAt<uint16_t>(lengths, row));
  }

  std::string_view offsets;
  std::string_view lengths;
  std::string_view bytes;
};

struct Table {
  uint32_t rowCount = 0;
  uint32_t bucketCount = 0;
  Pool keys;
  Pool texts;
  std::string_view firstRows;
  std::string_view nextRows;
};

std::optional<Table> Parse(std::string_view bytes) {
  Cursor cursor(bytes);
  if (cursor.Take(string_table::kSignature.size()) != string_table::kSignature) return std::nullopt;
  cursor.Take(cursor.TakeNumber());  // The locale.
  cursor.Take(sizeof(uint32_t) + sizeof string_table::kCountsMark);

  Table table;
  table.rowCount = cursor.TakeNumber();
  cursor.TakeNumber();  // As many texts as keys.
  table.bucketCount = cursor.TakeNumber();
  const uint32_t keyBytes = cursor.TakeNumber();
  const uint32_t textBytes = cursor.TakeNumber();
  for (Pool* const pool : {&table.keys, &table.texts}) {
    pool->offsets = cursor.Take(table.rowCount * sizeof(uint32_t));
    pool->lengths = cursor.Take(table.rowCount * sizeof(uint16_t));
  }
  table.keys.bytes = cursor.Take(keyBytes);
  table.texts.bytes = cursor.Take(textBytes);
  table.firstRows = cursor.Take(table.bucketCount * sizeof(uint16_t));
  table.nextRows = cursor.Take(table.rowCount * sizeof(uint16_t));
  if (cursor.Overrun() || table.bucketCount == 0) return std::nullopt;
  return table;
}

std::u16string UnitsOf(std::string_view bytes) {
  std::u16string units(bytes.size() / sizeof(char16_t), u'\0');
  for (size_t i = 0; i < units.size(); ++i) units[i] = NumberAt<char16_t>(bytes, i);
  return units;
}

}  // namespace

std::optional<std::u16string> FindInStringTable(std::string_view bytes, std::string_view key) {
  const std::optional<Table> table = Parse(bytes);
  if (!table) return std::nullopt;
  uint32_t row =
      NumberAt<uint16_t>(table->firstRows, string_table::BucketOf(key, table->bucketCount));
  // A chain leads to ever earlier rows, so that not even a damaged one goes round in a circle.
  for (uint32_t limit = table->rowCount; row < limit;) {
    if (table->keys.At(row) == key) return UnitsOf(table->texts.At(row));
    limit = row;
    row = NumberAt<uint16_t>(table->nextRows, row);
  }
  return std::nullopt;
}

}  // namespace plenavo
