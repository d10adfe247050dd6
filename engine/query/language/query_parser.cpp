/*
 * Builds the query tree in one pass by putting each token where the last one left off. previous_
 * is the node that a parameter or an operator refers to, open_ is the slot for the next operand,
 * and lists_ holds the open lists above the root. Operators are fitted in by rank, and two
 * operands side by side get an AND between them. Terms are looked up during parsing, so operands
 * reach the evaluator with their values. A parser serves for one query.
 */
#include "engine/query/language/query_parser.h"

#include <algorithm>

#include "engine/core/base/status_error.h"
#include "engine/core/text/wildcard_pattern.h"
#include "engine/zephrel.h"

namespace zephrel {
namespace {

using enum TokenKind;

// From the tightest to the loosest. A kind that is not here binds as tightly as the first.
constexpr std::string_view kPrecedence = "#!w&m^|<>\"}.{)(";

// The rank is the position in the table: "&" has 3, "|" has 6 and "(" has 14, and a higher one
// binds more loosely.
int Rank(TokenKind kind) {
  const size_t rank = kPrecedence.find(static_cast<char>(kind));
  return rank == std::string_view::npos ? 0 : static_cast<int>(rank);
}

// True for a wildcard term that its OR has already, and that the next token leaves in that OR.
// Generated queries have many, and each would cost a scan of the dictionary.
bool RepeatsExpansion(const TreeTokenT& operand, TokenKind next) {
  // The operand is in the member list already, so it must not count as its own twin.
  const auto isTwin = [&](const TreeTokenT* other) {
    return other != nullptr && other != &operand && other->term == operand.term;
  };
  // Another next token could move the operand under a tighter operator or give it a parameter of
  // its own, so it then needs its real value.
  return operand.holder->kind == kOr && (next == kOr || next == kListEnd || next == kEnd) &&
         operand.term.find(kAnyRun) != std::string_view::npos &&
         std::ranges::any_of(operand.holder->members, isTwin);
}

}  // namespace

QueryParser::QueryParser(std::string_view text, TermSource& terms, ParameterKind& lastParameter)
    : lexer_(text, lastParameter), terms_(terms), lists_{&tree_.Root()} {
  // The first operand of the query goes into this slot.
  OpenNewSlot(tree_.Root());
}

QueryTree QueryParser::PreprocessExpression() && {
  for (Token token; (token = lexer_.GetNextToken()).kind != kEnd;) {
    previousKind_ = HandleToken(token);
  }
  // Quotes are not part of the bracket depth, so each has its own check.
  Require(depth_ == 0, kIxExtraLeftParen);
  Require(!inPhrase_, kIxMismatchedQuotes);
  return std::move(tree_);
}

int QueryParser::ComparePrecedence(TokenKind a, TokenKind b) {
  // Each within operator has a distance of its own, so they group to the left instead of merging.
  return a == kWithin && b == kWithin ? 1 : Rank(b) - Rank(a);
}

TokenKind QueryParser::HandleToken(const Token& token) {
  switch (token.kind) {
    case kOperand: return HandleOperand(token);
    case kNumber: HandleProxRange(token); break;
    case kParameter: HandleParameter(token); break;
    case kWithin: HandleWithin(token); break;
    case kQuote: HandlePhrase(token); break;
    case kList:
    case kAngleList:
    case kProximityList:
      ++depth_;
      HandleListStart(token);
      break;
    case kListEnd:
    case kAngleListEnd:
    case kProximityListEnd:
      // The check also keeps the root at the bottom of lists_ from being popped.
      Require(--depth_ >= 0, kIxMismatchedParens);
      HandleListEnd();
      break;
    default: HandleBinaryOperator(NewNode(token.kind, token));
  }
  return token.kind;
}

TokenKind QueryParser::HandleOperand(const Token& token) {
  // HandleOperand returns the kind of the token it peeked at, so after a plain term previousKind_
  // already names the token now being handled. For "0x61 0x62" it is kOperand here, and an AND is
  // put in.
  if (previousKind_ == kOperand || AfterClosedList()) {
    if (inPhrase_) OpenNewSlot(*previous_->holder);
    if (ImpliesAnd()) FakeAND(token);
  }
  TreeTokenT& node = NewNode(kOperand, token);
  // The node must have its holder before RepeatsExpansion looks at the operands beside it.
  Place(node);

  // The copy reads one token ahead without moving lexer_. It may already set the shared parameter
  // kind, but reading the same token again sets the same one.
  QueryLexer ahead = lexer_;
  const TokenKind next = ahead.GetNextToken().kind;
  if (next != kMinus) {
    node.term = token.text;
    node.value =
        RepeatsExpansion(node, next) ? EmptyVector() : terms_.TokentoVector(lexer_.TextFrom(token));
    return next;
  }
  // Moves past the minus, so that the next token is the upper end of the range.
  lexer_ = ahead;
  const Token high = lexer_.GetNextToken();
  Require(high.kind == kOperand, kIxBadParameter);
  node.value = terms_.ProcessRange(lexer_.TextFrom(token), lexer_.TextFrom(high), kMaxRangeKeys);
  return kOperand;
}

void QueryParser::HandleProxRange(const Token& token) {
  TreeTokenT& node = NewNode(kNumber, token);
  node.window = token.number;
  Place(node);
}

void QueryParser::HandleParameter(const Token& token) {
  // After a closing bracket previous_ is the whole list, so the count then belongs to the list.
  // Counts of the other kinds change nothing here.
  if (lexer_.LastParameter() == ParameterKind::kFuzzy) previous_->fuzzy = token.number;
  if (lexer_.LastParameter() == ParameterKind::kWindow) previous_->window = token.number;
}

void QueryParser::HandleWithin(const Token& token) {
  TreeTokenT& node = NewNode(kWithin, token);
  node.within = token.number;
  HandleBinaryOperator(node);
}

void QueryParser::FakeAND(const Token& token) { HandleBinaryOperator(NewNode(kAnd, token)); }

// Inside brackets, "a | b & c" puts the "&" above b alone, while "a & b | c" puts the "|" above
// the whole AND. A second "&" in a row only adds a slot to the first, giving one AND with three
// members.
void QueryParser::HandleBinaryOperator(TreeTokenT& node) {
  TreeTokenT& holder = *previous_->holder;
  const int looser = ComparePrecedence(holder.kind, node.kind);
  if (looser < 0) {
    Interpose(node, open_.owner->members.back(), holder);
  } else if (looser > 0) {
    // Only one level is climbed, whatever stands above it.
    Interpose(node, FindNode(holder.holder->members, holder), *holder.holder);
  }
  previous_ = looser == 0 ? &holder : &node;
  OpenNewSlot(*previous_);
}

void QueryParser::HandlePhrase(const Token& token) {
  // The flag flips before the list is made, so that NewNode marks the list itself as a phrase.
  inPhrase_ = !inPhrase_;
  if (inPhrase_) {
    HandleListStart(token);
  } else {
    HandleListEnd();
  }
}

void QueryParser::HandleListStart(const Token& token) {
  TreeTokenT& list = NewNode(token.kind == kProximityList ? kProximityList : kList, token);
  // This is decided before FakeAND, which moves previous_ on to the new AND.
  const bool implicitAnd = ImpliesAnd() && (previous_->kind == kOperand || AfterClosedList());
  if (implicitAnd) FakeAND(token);
  if (!implicitAnd && ListIsSurplus()) {
    OpenNewSlot(*previous_->holder);
  } else if (list.kind == kProximityList) {
    // The window must be read straight after the brace, before the next token is asked for.
    list.window = lexer_.ReadWindow();
  }
  Place(list);
  lists_.push_back(&list);
  OpenNewSlot(list);
}

void QueryParser::HandleListEnd() {
  previous_ = lists_.back();
  lists_.pop_back();
  // If slot 0 is taken, the next Place opens a new one at the end of the holder.
  open_ = {previous_->holder, 0};
}

void QueryParser::HandleUnaryOperator(TreeTokenT& node) {
  OpenNewSlot(previous_->kind == kOperand ? *previous_->holder : *previous_);
  Place(node);
  OpenNewSlot(node);
}

void QueryParser::HandleField() {
  const Token name = lexer_.GetNextToken();
  Require(name.kind == kOperand, kIxBadParameter);
  const std::shared_ptr field = terms_.TokentoVector(lexer_.TextFrom(name));
  for (TreeTokenT* member : previous_->members) {
    if (member == nullptr) continue;
    member->field = field;
    for (TreeTokenT* inner : member->members) {
      if (inner != nullptr) inner->field = field;
    }
  }
}

TreeTokenT& QueryParser::NewNode(TokenKind kind, const Token& token) {
  TreeTokenT& node = tree_.NewNode(kind, token.start);
  node.phrase = inPhrase_;
  return node;
}

bool QueryParser::ImpliesAnd() const {
  // Words in a phrase or a proximity list stay side by side as members, since their positions are
  // what matters.
  return !inPhrase_ && previous_->holder->kind != kProximityList;
}

bool QueryParser::AfterClosedList() const {
  return previousKind_ == kListEnd || previousKind_ == kAngleListEnd;
}

// True when a list that opens now follows a complete member, with no slot waiting for it.
bool QueryParser::ListIsSurplus() const {
  switch (previousKind_) {
    case kNumber:
    case kListEnd: return true;
    case kOperand:
    case kAngleListEnd:
    case kProximityListEnd: return inPhrase_;
    default: return false;
  }
}

void QueryParser::OpenNewSlot(TreeTokenT& owner) {
  open_ = {&owner, owner.members.size()};
  owner.members.push_back(nullptr);
}

void QueryParser::Place(TreeTokenT& node) {
  // A filled slot is not overwritten: the operand gets a new one beside it, which is how a
  // proximity list gathers its words.
  if (open_.owner->members[open_.index] != nullptr) OpenNewSlot(*open_.owner);
  open_.owner->members[open_.index] = &node;
  node.holder = open_.owner;
  previous_ = &node;
}

void QueryParser::Interpose(TreeTokenT& node, TreeTokenT*& slot, TreeTokenT& holder) {
  if (slot != nullptr) slot->holder = &node;
  // `slot` refers to an entry in the holder's list. Growing the new node's own list leaves that
  // reference valid, and the old entry must be saved before it is replaced.
  node.members.push_back(slot);
  node.holder = &holder;
  slot = &node;
}

TreeTokenT*& QueryParser::FindNode(TokenList& list, const TreeTokenT& node) {
  // The search runs from the back, where the newest members are.
  const auto slot = std::find(list.rbegin(), list.rend(), &node);
  Require(slot != list.rend(), kIxBadQuery);
  return *slot;
}

}  // namespace zephrel
