// Follows the named fields of a document-level pass, and says what each of their words stands for.

#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "indexing/pages/pass_words.h"

namespace quelvix {

struct FieldWord {
  enum class Role {
    kText,    // An ordinary word, and one of the field `tag` when there is a tag.
    kSilent,  // Nothing to search for: part of a name, the rest of a date, the Trapped value.
    kSign,    // The minus before a number.
    kDate,    // `value` is its day number in the field `tag`.
    kNumber,  // `value` is its biased value in the field `tag`.
  };

  Role role = Role::kText;
  std::string_view tag;  // Valid until the next word is read.
  uint32_t value = 0;
};

// A field comes as the words of its name and then those of its value. Give a reader every word of
// the kinds that have named fields, in order.
class FieldReader {
 public:
  // Of the custom fields, those of a manifest are indexed under their names, and so are those that
  // `xmpFields` lists. The words and the list must outlive the reader.
  FieldReader(const PassWords& words, std::span<const Word> xmpFields, size_t maxDateUnits)
      : words_(words), xmpFields_(xmpFields), maxDateUnits_(maxDateUnits) {}

  FieldWord Read(const PassWord& word);

 private:
  void ReadName(const PassWord& word);
  FieldWord ReadValue(const PassWord& word);
  FieldWord ReadDate(const PassWord& word, std::string_view tag) const;
  FieldWord ReadNumber(const PassWord& word);
  bool WordIsIndexableXMPField() const;

  const PassWords& words_;
  std::span<const Word> xmpFields_;
  size_t maxDateUnits_;

  char previousLetter_ = ' ';
  uint16_t previousField_ = 0;
  Word name_;  // That of the last custom field.
  std::string nameTag_;
  bool nameIsIndexable_ = false;
  bool nextNumberIsNegative_ = false;
  bool numberIsRead_ = false;  // By an earlier word of the value.
};

}  // namespace quelvix
