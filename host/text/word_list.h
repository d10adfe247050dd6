#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "host/api/words.h"

struct HXWordRec {
  std::u16string_view Text() const { return {units, length}; }

  const char16_t* units = nullptr;
  uint32_t length = 0;
  uint16_t flags = 0;
  uint16_t position = 0;
  HXContentKind kind = kContentText;
  uint16_t field = 0;
  HXValueKind valueKind = kValueText;
  HXAtom structureTag = kNullAtom;
};

// Copies of a list share the units of their words.
struct HXWordListRec {
  void Append(const HXWordListRec& other) {
    words.insert(words.end(), other.words.begin(), other.words.end());
    storage.insert(storage.end(), other.storage.begin(), other.storage.end());
  }

  std::vector<HXWordRec> words;
  std::vector<std::shared_ptr<const char16_t[]>> storage;
};

// As it stands this is a splitter of typed text. The finder of a document's words adds to it.
struct HXWordFinderRec {
  virtual ~HXWordFinderRec() = default;
};

namespace plenavo {

using Word = HXWordRec;
using WordList = HXWordListRec;

// The calls that read word lists and words, and those that split typed text.
void ProvideWordCalls();

}  // namespace plenavo
