#pragma once

#include <string_view>

#include "host/text/word_list.h"

namespace plenavo {

// Appends the words of one kind of content to a list, field after field.
class FieldWriter {
 public:
  FieldWriter(WordList& list, HXContentKind kind) : list_(list), kind_(kind) {}

  void Add(std::u16string_view text, HXValueKind valueKind = kValueText);
  void AddNamed(std::u16string_view name, std::u16string_view value,
                HXValueKind valueKind = kValueText);

  // A few bytes of a file can refer to one long text a million times. When this is true, nothing
  // more is taken.
  bool IsFull() const;

 private:
  WordList& list_;
  HXContentKind kind_;
  size_t fieldCount_ = 0;
  size_t unitCount_ = 0;
};

}  // namespace plenavo
