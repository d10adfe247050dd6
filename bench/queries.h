#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "bench/corpus.h"

namespace bench {

enum class QueryKind { kTerm, kAnd, kOr, kNot, kPhrase, kPrefix };

inline constexpr std::array<std::string_view, 6> kQueryKindNames = {"term", "AND",    "OR",
                                                                    "NOT",  "phrase", "prefix"};

struct Query {
  QueryKind kind;
  std::string first;
  std::string second;  // A term and a prefix have none.
};

// Draws words from the running text, the same on every run, among those that lie on at most a fifth
// of the pages. The words of a phrase are neighbours there, and a prefix is a word's first letters.
std::vector<Query> DrawQueries(const Corpus& corpus, QueryKind kind, size_t count);

}  // namespace bench
