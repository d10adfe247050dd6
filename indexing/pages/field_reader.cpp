#include "indexing/pages/field_reader.h"

#include <algorithm>
#include <utility>

#include "common/words/field_values.h"

namespace quelvix {
namespace {

using Role = FieldWord::Role;

// The fields of a manifest are told apart by their names alone.
constexpr uint16_t kNoFieldNumber = 0xFFFF;
// Longer than any number that a value shows.
constexpr size_t kMaxNumberUnits = 255;

bool IsName(const PassWord& word) { return IsFieldName(word.field); }

uint16_t FieldNumberOf(const PassWord& word) {
  return word.letter == kManifestLetter ? kNoFieldNumber : NamedFieldOf(word.field);
}

bool IsCustom(const PassWord& word) {
  return word.letter != kInfoLetter || FieldNumberOf(word) >= kInfoFirstCustom;
}

bool IsMinusSign(WordView text) { return text.size() == 1 && text[0] == Flipped(u'-'); }

}  // namespace

FieldWord FieldReader::Read(const PassWord& word) {
  FieldWord result = {.role = Role::kSilent};
  if (IsName(word)) {
    ReadName(word);
  } else {
    result = ReadValue(word);
  }
  previousLetter_ = word.letter;
  previousField_ = word.field;
  return result;
}

void FieldReader::ReadName(const PassWord& word) {
  nameIsIndexable_ = false;
  numberIsRead_ = false;
  if (!IsCustom(word)) return;

  if (word.letter != previousLetter_ || word.field != previousField_) name_.clear();
  if (name_.size() + word.text.size() <= kMaxFieldNameUnits) name_ += word.text;
  if (name_.size() < kMaxFieldNameUnits && (host::WordFlags(word.handle) & kWordBeforeSpace)) {
    name_ += kSpaceUnit;
  }
  nameTag_ = GetCustomFieldTag(name_);
  nameIsIndexable_ = word.letter == kManifestLetter || WordIsIndexableXMPField();
}

FieldWord FieldReader::ReadValue(const PassWord& word) {
  if (!IsCustom(word)) {
    const uint16_t number = FieldNumberOf(word);
    if (number == kInfoTrapped) return {.role = Role::kSilent};
    const bool isDate = number == kInfoCreationDate || number == kInfoModDate;
    return isDate ? ReadDate(word, GetFieldTag(number)) : FieldWord{.tag = GetFieldTag(number)};
  }
  if (!nameIsIndexable_) return {};

  switch (word.letter == kManifestLetter ? host::WordValueKind(word.handle) : kValueText) {
    case kValueDate: return ReadDate(word, nameTag_);
    case kValueNumber: return ReadNumber(word);
    default: return {.tag = nameTag_};
  }
}

// The word finder breaks a date into several words. The first one stands for all of it.
FieldWord FieldReader::ReadDate(const PassWord& word, std::string_view tag) const {
  if (host::WordPosition(word.handle) != 0) return {.role = Role::kSilent};
  const std::optional<uint32_t> day = IndexedDayOf(words_.RestOfField(word, maxDateUnits_));
  if (!day) return {};
  return {.role = Role::kDate, .tag = tag, .value = *day};
}

// The word finder breaks a number at its point, so the first word after the sign reads all of it.
// A number with a fraction is held as no number: no integer would compare with it exactly.
FieldWord FieldReader::ReadNumber(const PassWord& word) {
  if (IsMinusSign(word.text)) {
    nextNumberIsNegative_ = true;
    return {.role = Role::kSign};
  }
  if (std::exchange(numberIsRead_, true)) return {};
  const bool negative = std::exchange(nextNumberIsNegative_, false);
  const std::optional<DecimalNumber> number =
      ConvertUTF16BEToNumber(words_.RestOfField(word, kMaxNumberUnits));
  if (!number || !number->IsWhole()) return {.tag = nameTag_};
  return {.role = Role::kNumber,
          .tag = nameTag_,
          .value = IndexedNumberOf(negative ? -number->floor : number->floor)};
}

bool FieldReader::WordIsIndexableXMPField() const {
  return std::ranges::find(xmpFields_, name_) != xmpFields_.end();
}

}  // namespace quelvix
