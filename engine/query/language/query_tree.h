#pragma once

#include <cstdint>
#include <forward_list>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/query/language/query_lexer.h"
#include "engine/query/vectors/query_vector.h"

namespace zephrel {

struct TreeTokenT;

// The members of a node, in order. A slot that has not been filled is null.
using TokenList = std::vector<TreeTokenT*>;

// A node of a parsed query.
struct TreeTokenT {
  TokenList members;
  VectorPtr value;  // An operand has its hits from the start, any other node once it is evaluated.
  size_t position = 0;    // Of its token in the query.
  std::string_view term;  // Of an operand that is not a key range.
  TokenKind kind = TokenKind::kList;
  TreeTokenT* holder = this;
  bool phrase = false;  // It was made inside quotes.
  uint32_t fuzzy = 0;
  uint32_t window = 0;  // Of a proximity list, or the value of a bare number.
  uint32_t within = 0;
  // The field that the node is restricted to, and its number. 0 stands for none.
  std::shared_ptr<QueryVectorBaseT> field;
  uint32_t fieldNumber = 0;
};

// Owns the nodes of a parsed query side by side, so that freeing it takes no stack however deeply
// they nest.
class QueryTree {
 public:
  QueryTree() : root_(&NewNode(TokenKind::kList, kRootPosition)) {}

  TreeTokenT& Root() { return *root_; }

  TreeTokenT& NewNode(TokenKind kind, size_t position) {
    TreeTokenT& node = nodes_.emplace_front();
    node.kind = kind;
    node.position = position;
    return node;
  }

 private:
  static constexpr size_t kRootPosition = 65535;

  std::forward_list<TreeTokenT> nodes_;
  TreeTokenT* root_;
};

}  // namespace zephrel
