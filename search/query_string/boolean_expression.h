// Writes a boolean query in the engine's short form, in which NOT always has two operands.

#pragma once

#include <string>
#include <vector>

namespace quelvix {

class BooleanExpression {
 public:
  // One of ! & ^ | ( ).
  void AddOperator(char symbol) { tokens_.push_back({symbol}); }
  // An empty phrase is left out, together with the operator that joins it to the rest.
  void AddPhrase(std::string phrase) { tokens_.push_back({kPhrase, std::move(phrase)}); }

  // Empty when nothing is left. What is malformed stays so, for the engine to report.
  std::string Write() &&;

 private:
  static constexpr char kPhrase = '"';

  struct Token {
    char kind;
    std::string phrase;
  };

  char KindAt(size_t index) const { return index < tokens_.size() ? tokens_[index].kind : '\0'; }
  bool FollowsOperand(size_t index) const;
  bool IsNegation(size_t index) const { return KindAt(index) == '!' && !FollowsOperand(index); }
  void DropOperand(size_t index);

  std::vector<Token> tokens_;
};

}  // namespace quelvix
