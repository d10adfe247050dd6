/*
 * Splits a text file into pages of lower-case words and counts the words of the result.
 */
#include "bench/corpus.h"

#include <cctype>
#include <fstream>
#include <stdexcept>

namespace bench {
namespace {

// All three engines take words of this length.
constexpr size_t kMaxWordLength = 64;

Page ToPage(const std::string& text) {
  Page page;
  std::string word;
  // The added blank ends a word that runs up to the end of the text, which would otherwise never
  // be pushed.
  for (const unsigned char c : text + ' ') {
    if (std::isalnum(c) != 0) {
      // Further characters are dropped, so a run of 70 becomes one word of 64 and not two words.
      if (word.size() < kMaxWordLength) word += static_cast<char>(std::tolower(c));
    } else if (!word.empty()) {
      page.text += word + ' ';
      page.words.push_back(word);
      word.clear();
    }
  }
  return page;
}

}  // namespace

Corpus ReadCorpus(const std::string& path) {
  std::ifstream in(path);
  Corpus corpus;
  for (std::string text; std::getline(in, text, '\f');) {
    if (Page page = ToPage(text); !page.words.empty()) corpus.push_back(std::move(page));
  }
  if (corpus.empty()) throw std::runtime_error("no words can be read from " + path);
  return corpus;
}

size_t CountWords(const Corpus& corpus) {
  size_t words = 0;
  for (const Page& page : corpus) words += page.words.size();
  return words;
}

}  // namespace bench
