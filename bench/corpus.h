#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace bench {

// The same words in two forms, so that no engine is timed on converting them.
struct Page {
  std::string text;  // With a blank after each word.
  std::vector<std::string> words;
};

using Corpus = std::vector<Page>;

// Reads a text whose pages end in form feeds. A word is a run of ASCII letters and digits, in lower
// case. Pages without words are left out.
Corpus ReadCorpus(const std::string& path);

size_t CountWords(const Corpus& corpus);

}  // namespace bench
