/*
 * Reduces a query tree from the leaves up. ProcessOperator evaluates a node's members, combines
 * their values through the one shared processor, then frees them and turns the node into an
 * operand. The processor gets plain pointers to those values, so they must live until the result
 * is made. CheckSingleQuery is a shortcut that needs no tree.
 */
#include "engine/query/language/query_evaluator.h"

#include <algorithm>

#include "engine/core/base/status_error.h"
#include "engine/zephrel.h"

namespace zephrel {
namespace {

using enum TokenKind;

// Evaluation recurses, and this many levels are safe on any thread's stack.
constexpr int kMaxNesting = 1000;

// The largest count among the members decides for all: 0, 50 and 20 give 50. There must be at
// least one member.
uint32_t FuzzyCount(const TreeTokenT& node) {
  return std::ranges::max(node.members, {}, &TreeTokenT::fuzzy)->fuzzy;
}

// The AND that a member is, with or without brackets around it.
TreeTokenT* AsAnd(TreeTokenT* member) {
  // One pair of brackets is looked through. Empty brackets may hold a null member, hence the check
  // below.
  if (member->kind == kList && member->members.size() == 1) member = member->members.front();
  return member != nullptr && member->kind == kAnd ? member : nullptr;
}

}  // namespace

VectorPtr QueryEvaluator::CheckSingleQuery(std::string_view query) {
  SkipWhiteSpace(query);
  const size_t length = MeasureHexTerm(query);
  // This must come before substr, which throws when given the npos of a malformed term.
  if (length == kMalformedTerm || IsStopWordTerm(query)) return nullptr;
  std::string_view rest = query.substr(length);
  SkipWhiteSpace(rest);
  // Anything after the term, such as an operator or a parameter, needs the full parser.
  if (!rest.empty()) return nullptr;

  VectorPtr term = terms_.TokentoVector(query);
  // An expansion has been through a processor already.
  if (term->GetKind() == QueryVectorBaseT::Kind::kUncompressed) return term;
  return processor_.Load({&term, 1}).ProcessCopy();
}

VectorPtr QueryEvaluator::ProcessLogicalQuery(QueryTree tree) {
  ProcessOperator(tree.Root());
  return std::move(tree.Root().value);
}

void QueryEvaluator::ProcessOperator(TreeTokenT& node) {
  // Operands got their values from the parser, and a number has none to compute.
  if (node.kind == kOperand || node.kind == kNumber) return;
  Require(++depth_ <= kMaxNesting, kIxBadQuery);
  node.value = Evaluate(node);
  --depth_;
  // Only now may the members' values go, since Evaluate has finished with them.
  PareNode(node);
  node.kind = kOperand;
}

VectorPtr QueryEvaluator::Evaluate(TreeTokenT& node) {
  if (node.kind == kMinus) return nullptr;
  // A member operator must branch off before ProcessList, which would combine its AND too early.
  if (node.kind == kMember) return DoMember(node);
  ProcessList(node);
  switch (node.kind) {
    case kAnd: return DoAND(node);
    case kOr: return DoOR(node);
    case kXor: return DoXOR(node);
    case kNot: return DoNOT(node);
    case kWithin: return DoProximity(node);
    case kProximityList: return DoProxList(node);
    default: return DoParen(node);
  }
}

void QueryEvaluator::ProcessList(TreeTokenT& node) {
  for (TreeTokenT* member : node.members) {
    // A slot that no operand filled, as after a trailing operator, is reported here.
    Require(member != nullptr, kIxBadQuery);
    ProcessOperator(*member);
  }
}

void QueryEvaluator::PareNode(TreeTokenT& node) {
  for (TreeTokenT* member : node.members) {
    if (member != nullptr) member->value.reset();
  }
  node.members.clear();
}

QueryProcessorT& QueryEvaluator::AddList(const TreeTokenT& node) {
  // InitHeap, one ProcessVector for each member and HeapStart come in this order before any
  // combining call.
  processor_.InitHeap();
  for (const TreeTokenT* member : node.members) processor_.ProcessVector(member->value.get());
  processor_.HeapStart();
  return processor_;
}

VectorPtr QueryEvaluator::DoParen(TreeTokenT& node) {
  VectorPtr& first = node.members.front()->value;
  // Plain brackets pass on the value of their first member.
  if (!node.phrase) return std::move(first);
  // Without positions the order of words cannot be tested, so a phrase only asks that all its
  // members occur.
  if (!terms_.HasPositions()) return DoAND(node);
  // Brackets inside quotes make a phrase of one member, which an operator's result is as it stands.
  if (node.members.size() == 1 && HasHits(first.get()) &&
      first->GetKind() == QueryVectorBaseT::Kind::kUncompressed) {
    return std::move(first);
  }
  return AddList(node).ProcessPhrase2();
}

VectorPtr QueryEvaluator::DoAND(TreeTokenT& node) {
  const auto isAbsent = [](const TreeTokenT* member) { return member->value == nullptr; };
  // One absent member settles an AND, and after this check no null value reaches the processor
  // from here.
  if (std::ranges::any_of(node.members, isAbsent)) return nullptr;
  return AddList(node).ProcessAnd(FuzzyCount(node));
}

VectorPtr QueryEvaluator::DoOR(TreeTokenT& node) {
  SortTList(node);
  return AddList(node).ProcessOr();
}

VectorPtr QueryEvaluator::DoXOR(TreeTokenT& node) { return AddList(node).ProcessXOR(); }

VectorPtr QueryEvaluator::DoNOT(TreeTokenT& node) { return AddList(node).ProcessNot(); }

VectorPtr QueryEvaluator::DoProximity(TreeTokenT& node) {
  // Without positions there is no distance to measure, so this too falls back to an AND.
  return terms_.HasPositions() ? AddList(node).ProcessProximity(node.within) : DoAND(node);
}

VectorPtr QueryEvaluator::DoProxList(TreeTokenT& node) {
  return terms_.HasPositions() ? AddList(node).ProxList(node.window) : DoAND(node);
}

VectorPtr QueryEvaluator::DoMember(TreeTokenT& node) {
  TreeTokenT* const chain = ProcessMemberList(node);
  if (chain == nullptr) return AddList(node).ProcessFieldMember();
  // The last member is the field in which the members of the AND have to meet.
  QueryVectorBaseT* const field = node.members.back()->value.get();
  VectorPtr result = AddList(*chain).ProcessFieldAnd(field, FuzzyCount(*chain), false);
  // ProcessOperator pares only the member operator itself, so the values below the AND are
  // released here.
  PareNode(*chain);
  return result;
}

TreeTokenT* QueryEvaluator::ProcessMemberList(TreeTokenT& node) {
  TreeTokenT* chain = nullptr;
  for (TreeTokenT* member : node.members) {
    Require(member != nullptr, kIxBadQuery);
    if (TreeTokenT* conjunction = AsAnd(member)) {
      chain = conjunction;
      ProcessList(*chain);
    } else {
      ProcessOperator(*member);
    }
  }
  return chain;
}

void QueryEvaluator::SortTList(TreeTokenT& node) {
  // Exchanges pairs that are out of order and skips members numbered 0: the numbers 3, 0, 1, 2
  // become 1, 0, 3, 2 and then 1, 0, 2, 3. Members with equal numbers may change places. No member
  // may be null.
  for (auto earlier = node.members.begin(); earlier != node.members.end(); ++earlier) {
    if ((*earlier)->fieldNumber == 0) continue;
    for (auto later = earlier + 1; later != node.members.end(); ++later) {
      const uint32_t number = (*later)->fieldNumber;
      if (number != 0 && (*earlier)->fieldNumber > number) std::iter_swap(earlier, later);
    }
  }
}

}  // namespace zephrel
