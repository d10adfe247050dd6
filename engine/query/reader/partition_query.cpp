/*
 * Answers queries, record keys and single terms against one partition, through a PartitionTerms
 * that lives only for the call. Each entry point first checks for word lists, and without them
 * gives an empty vector and leaves the dictionary alone.
 */
#include "engine/query/language/hex.h"
#include "engine/query/language/query_evaluator.h"
#include "engine/query/language/query_parser.h"
#include "engine/query/reader/partition_reader.h"
#include "engine/query/reader/partition_terms.h"

namespace zephrel {

VectorPtr PartitionReaderT::ProcessQuery(std::string_view query,
                                         const ZephrelRecordDeleterT* deleted) {
  if (!header_.hasWordLists) return EmptyVector();
  PartitionTerms terms(*this, deleted);
  QueryEvaluator evaluator(terms);
  // A null from the check is no failure: it sends the same text on to the parser.
  if (VectorPtr single = evaluator.CheckSingleQuery(query)) return single;
  return evaluator.ProcessLogicalQuery(
      QueryParser(query, terms, lastParameter_).PreprocessExpression());
}

VectorPtr PartitionReaderT::FindRecordID(std::string_view hexKey,
                                         const ZephrelRecordDeleterT* deleted) {
  if (!header_.hasWordLists) return EmptyVector();
  PartitionTerms terms(*this, deleted);
  // This look-up takes no account of `deleted`, so the list then goes through a processor that was
  // given the set.
  const VectorPtr list = terms.KeyToVector(HexWordToBinaryWord(hexKey));
  return terms.NewProcessor().Load({&list, 1}).ProcessCopy();
}

VectorPtr PartitionReaderT::TokentoVector(std::string_view term) {
  if (!header_.hasWordLists) return EmptyVector();
  return PartitionTerms(*this, nullptr).TokentoVector(term);
}

}  // namespace zephrel
