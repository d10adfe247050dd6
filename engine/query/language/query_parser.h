#pragma once

#include <string_view>
#include <vector>

#include "engine/query/language/query_lexer.h"
#include "engine/query/language/query_tree.h"
#include "engine/query/language/term_source.h"

namespace zephrel {

// Builds the tree of one query, token by token, as docs/query-language.md describes. Each operand
// is looked up as soon as it is read. A fault in the query is thrown.
class QueryParser {
 public:
  QueryParser(std::string_view text, TermSource& terms, ParameterKind& lastParameter);

  QueryTree PreprocessExpression() &&;

  // Positive when the operator `b` binds looser than `a`, and 0 when the two form one node.
  static int ComparePrecedence(TokenKind a, TokenKind b);

  // Two steps that no token of the language leads to. The first hangs `node` below the previous
  // one and gives it the open slot. The second reads a term, and restricts the previous node's
  // members and their members to the field that it names.
  void HandleUnaryOperator(TreeTokenT& node);
  void HandleField();

 private:
  // The lists that are open, the innermost last.
  using ListStackT = std::vector<TreeTokenT*>;

  struct Slot {
    TreeTokenT* owner;
    size_t index;
  };

  // Returns the kind that counts as the previous token for the next step.
  TokenKind HandleToken(const Token& token);
  TokenKind HandleOperand(const Token& token);
  void HandleProxRange(const Token& token);
  void HandleParameter(const Token& token);
  void HandleWithin(const Token& token);
  void HandleBinaryOperator(TreeTokenT& node);
  void HandlePhrase(const Token& token);
  void HandleListStart(const Token& token);
  void HandleListEnd();
  void FakeAND(const Token& token);

  TreeTokenT& NewNode(TokenKind kind, const Token& token);
  // True where members are separated by operators, and two in a row imply an AND.
  bool ImpliesAnd() const;
  bool AfterClosedList() const;
  bool ListIsSurplus() const;
  void OpenNewSlot(TreeTokenT& owner);
  // Puts the node in the open slot, or in a new one behind it if that is taken.
  void Place(TreeTokenT& node);
  // Puts `node` in the slot, and what the slot held among the node's members.
  static void Interpose(TreeTokenT& node, TreeTokenT*& slot, TreeTokenT& holder);
  static TreeTokenT*& FindNode(TokenList& list, const TreeTokenT& node);

  QueryLexer lexer_;
  TermSource& terms_;
  QueryTree tree_;
  ListStackT lists_;
  TreeTokenT* previous_ = &tree_.Root();
  TokenKind previousKind_ = TokenKind::kList;
  Slot open_ = {};
  bool inPhrase_ = false;
  int64_t depth_ = 0;  // Of brackets, without the quotes.
};

}  // namespace zephrel
