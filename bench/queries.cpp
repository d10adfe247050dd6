/*
 * Draws the benchmark's queries from the corpus itself, so that each word searched for occurs in
 * it. Candidates collects pointers to the suitable places, and DrawQueries picks among them, with
 * repeats, and copies the words out. The pointers hold only while the corpus is unchanged.
 */
#include "bench/queries.h"

#include <algorithm>
#include <random>
#include <stdexcept>
#include <unordered_map>
#include <unordered_set>

namespace bench {
namespace {

constexpr size_t kPrefixLength = 4;

// The places in the text at which a query of the kind can start.
std::vector<const std::string*> Candidates(const Corpus& corpus, QueryKind kind) {
  std::unordered_map<std::string_view, size_t> pagesOf;
  for (const Page& page : corpus) {
    // The set makes a word count once for each page, however often it occurs there.
    const std::unordered_set<std::string_view> distinct(page.words.begin(), page.words.end());
    for (const std::string_view word : distinct) ++pagesOf[word];
  }
  // Of 100 pages a word may lie on 20. Of 3 pages the division gives 0, which is raised to 1 so
  // that some words can still qualify.
  const size_t maxPages = std::max<size_t>(corpus.size() / 5, 1);
  const auto isRare = [&](const std::string& word) { return pagesOf[word] <= maxPages; };

  std::vector<const std::string*> places;
  for (const Page& page : corpus) {
    for (size_t i = 0; i < page.words.size(); ++i) {
      if (kind == QueryKind::kPhrase &&
          (i + 1 == page.words.size() || !isRare(page.words[i + 1]))) {
        continue;
      }
      if (kind == QueryKind::kPrefix && page.words[i].size() < kPrefixLength) continue;
      // A word is listed once for each occurrence, so frequent words are drawn more often.
      if (isRare(page.words[i])) places.push_back(&page.words[i]);
    }
  }
  return places;
}

}  // namespace

std::vector<Query> DrawQueries(const Corpus& corpus, QueryKind kind, size_t count) {
  const std::vector<const std::string*> places = Candidates(corpus, kind);
  if (places.empty()) throw std::runtime_error("the text has too few rare words");
  std::mt19937 random(static_cast<unsigned>(kind));
  const auto draw = [&] { return places[random() % places.size()]; };

  std::vector<Query> queries;
  while (queries.size() < count) {
    const std::string* word = draw();
    switch (kind) {
      case QueryKind::kTerm: queries.push_back({kind, *word}); break;
      case QueryKind::kPrefix: queries.push_back({kind, word->substr(0, kPrefixLength)}); break;
      // The pointer leads into the page's vector, so word[1] is the next word. Candidates has left
      // out places at the end of a page.
      case QueryKind::kPhrase: queries.push_back({kind, word[0], word[1]}); break;
      default: queries.push_back({kind, *word, *draw()});
    }
  }
  return queries;
}

}  // namespace bench
