#pragma once

#include <string_view>

#include "engine/query/language/query_tree.h"
#include "engine/query/language/term_source.h"

namespace zephrel {

// Answers queries over one partition. An answer is a rewound vector, or null where an operator
// gives none. A fault in the query is thrown.
class QueryEvaluator {
 public:
  explicit QueryEvaluator(TermSource& terms) : terms_(terms), processor_(terms.NewProcessor()) {}

  // Answers a query that is one term without building a tree. Null for any other query.
  VectorPtr CheckSingleQuery(std::string_view query);
  VectorPtr ProcessLogicalQuery(QueryTree tree);

  // Orders the members that have a field number by it. The others keep their places.
  static void SortTList(TreeTokenT& node);

 private:
  // Turns a node into an operand that holds its value.
  void ProcessOperator(TreeTokenT& node);
  VectorPtr Evaluate(TreeTokenT& node);
  // Evaluates the members of a node.
  void ProcessList(TreeTokenT& node);
  static void PareNode(TreeTokenT& node);
  // Makes the members' values the processor's operands.
  QueryProcessorT& AddList(const TreeTokenT& node);

  VectorPtr DoParen(TreeTokenT& node);
  VectorPtr DoAND(TreeTokenT& node);
  VectorPtr DoOR(TreeTokenT& node);
  VectorPtr DoXOR(TreeTokenT& node);
  VectorPtr DoNOT(TreeTokenT& node);
  VectorPtr DoProximity(TreeTokenT& node);
  VectorPtr DoProxList(TreeTokenT& node);
  VectorPtr DoMember(TreeTokenT& node);
  // Evaluates the members of a member operator, but stops short of combining those of an AND, which
  // must meet inside one field. Returns the last such AND, if there is one.
  TreeTokenT* ProcessMemberList(TreeTokenT& node);

  TermSource& terms_;
  QueryProcessorT processor_;
  int depth_ = 0;
};

}  // namespace zephrel
