/*
 * Turns the options of a search into the plug-in's query record, in one form for documents and one
 * for index files. The constructor checks the words, parses the conditions and fills the record
 * once. Conditions that only index files can answer are moved to the end, so the form for
 * documents is the same record with a smaller count. The record points into this object and the
 * options are kept by reference, so both must outlive its use. The remaining methods only report,
 * such as which options will have no effect.
 */
#include "host/cli/query.h"

#include <algorithm>
#include <stdexcept>

#include "host/api/search.h"
#include "host/cli/content_kinds.h"
#include "host/script/pattern.h"

namespace plenavo {
namespace {

// The order decides when options are combined. --near alone means all words, but with --regex the
// type stays a phrase, and IgnoredAnywhere then remarks that --near has no effect.
SearchMatchType MatchTypeOf(const SearchOptions& options) {
  if (options.boolean) return kMatchBoolean;
  if (options.anyWord) return kMatchAnyWord;
  const bool isNearAlone = options.near && !options.regex;
  return options.allWords || isNearAlone ? kMatchAllWords : kMatchPhrase;
}

// Sets a bit for each option given, even one that a search will ignore. The two optional choices
// fall back on the preferences only when neither of their flags was given.
uint32_t FlagsOf(const SearchOptions& options) {
  const auto flag = [](bool isSet, uint32_t bit) { return isSet ? bit : 0; };
  return flag(options.caseSensitive, kOptionMatchCase) | flag(options.stem, kOptionStemming) |
         flag(options.near.has_value(), kOptionProximity) |
         flag(options.wholeWords, kOptionWholeWords) |
         flag(options.regex, kOptionRegularExpression) |
         flag(options.ignoreWidth.value_or(search::PrefersIgnoreWidth()), kOptionIgnoreWidth) |
         flag(options.ignoreDiacritics.value_or(search::PrefersIgnoreDiacritics()),
              kOptionIgnoreDiacritics);
}

uint32_t WhereOf(const std::vector<std::string>& kinds) {
  uint32_t where = 0;
  for (const std::string& name : kinds) {
    const auto* kind = std::ranges::find(kKindNames, name, &KindName::name);
    if (kind == kKindNames.end()) {
      throw std::invalid_argument("--in " + name + ": there is no such kind of content");
    }
    where |= kind->where;
  }
  // Attachments are searched for the other kinds, so alone they stand for their text.
  return where & ~kWhereAttachments ? where : where | kWhereText;
}

void CheckWords(const SearchOptions& options) {
  // Quotation marks only bound the phrases of a boolean query, and are no words of it.
  const char* blanks = options.boolean ? " \"" : " ";
  // Blank words are accepted when there is a condition, since the conditions alone can then choose
  // the documents.
  if (options.words.find_first_not_of(blanks) == std::string::npos && options.criteria.empty()) {
    throw std::invalid_argument("there are no words to search for");
  }
  if (const auto fault = options.regex ? CheckPattern(options.words) : std::nullopt) {
    throw std::invalid_argument("bad pattern '" + options.words + "': " + *fault);
  }
}

// Only an index file knows of tags and custom fields.
bool AppliesToDocuments(const _t_SearchCriteria& criterion) {
  return criterion.kind != kCriterionTag && criterion.kind != kCriterionCustomField;
}

bool HasStemmer(std::string_view language) {
  // A plain substring search is enough, because --language lets through three capital letters
  // only, and these cannot match across the blanks between the codes.
  return std::string_view("DAN DEU ENU ESP FRA ITA NLD NOR PTB SVE").find(language) !=
         language.npos;
}

}  // namespace

Query::Query(const SearchOptions& options)
    : options_(options), words_(TextFromUtf8(options.words)) {
  CheckWords(options);
  for (const std::string& condition : options.criteria) {
    try {
      // The record is copied into an array of bare records, as the query takes a pointer and a
      // count. The parsed condition stays in criteria_.
      criterionRecords_.push_back(criteria_.emplace_back(ParseCriterion(condition)).record);
    } catch (const std::invalid_argument& fault) {
      throw std::invalid_argument("--where " + condition + ": " + fault.what());
    }
  }
  // Not the ranges form: clang-tidy cannot read its result type in this standard library.
  std::stable_partition(criterionRecords_.begin(), criterionRecords_.end(), AppliesToDocuments);
  // Zero stands both for no --near and for --near without a number. Either way the preferred range
  // is used below.
  const uint32_t range = options.near.value_or(0);
  // Filled last, because growing the vector could move its data, and the partition settles its
  // order. Page 1 of the command line becomes 0 here.
  record_ = {.size = sizeof record_,
             .options = FlagsOf(options),
             .where = WhereOf(options.kinds),
             .matchType = MatchTypeOf(options),
             .maxDocs = options.maxDocuments.value_or(search::PreferredMaxDocs()),
             .criteriaCount = static_cast<int32_t>(criterionRecords_.size()),
             .criteria = criterionRecords_.data(),
             .startPage = options.startPage - 1,
             .proximityRange = range > 0 ? range : search::PreferredProximityRange(),
             .firstHit = options.firstOnly};
}

_t_SrchQueryDataPriv Query::ForDocuments() const {
  _t_SrchQueryDataPriv record = record_;
  // Counting is enough because the partition put these criteria first. With tag:H1 and
  // author=Ripley given, author comes first, the count is 1 and the tag is never reached.
  record.criteriaCount =
      static_cast<int32_t>(std::ranges::count_if(criterionRecords_, AppliesToDocuments));
  return record;
}

bool Query::HasCriterion(SearchCriteriaType kind) const {
  return std::ranges::count(criterionRecords_, kind, &_t_SearchCriteria::kind) > 0;
}

std::vector<std::string> Query::IgnoredAnywhere() const {
  std::vector<std::string> remarks;
  if (options_.near && record_.matchType != kMatchAllWords) {
    remarks.emplace_back("--near is ignored: it needs all the words");
  }
  // The two remarks on stems exclude each other, so the user reads one reason at most from here.
  if (options_.stem && (options_.caseSensitive || options_.wholeWords)) {
    remarks.emplace_back("--stem is ignored with --case-sensitive or --whole-words");
  } else if (options_.stem && !HasStemmer(options_.language)) {
    remarks.push_back("--stem is ignored: there is no stemmer for " + options_.language);
  }
  return remarks;
}

std::vector<std::string> Query::IgnoredInDocuments() const {
  std::vector<std::string> remarks;
  if (options_.regex) {
    if (options_.caseSensitive) remarks.emplace_back("--case-sensitive is ignored with --regex");
    if (options_.wholeWords) remarks.emplace_back("--whole-words is ignored with --regex");
    if (options_.stem) remarks.emplace_back("--stem is ignored with --regex");
  }
  if (!std::ranges::all_of(criterionRecords_, AppliesToDocuments)) {
    remarks.emplace_back("conditions on tag: and field: are ignored outside index files");
  }
  return remarks;
}

std::vector<std::string> Query::IgnoredInIndexes() const {
  std::vector<std::string> remarks;
  if (options_.regex) remarks.emplace_back("--regex is ignored in index files");
  // Starting at page 1 is the same as not asking, so it earns no remark.
  if (options_.startPage > 1) remarks.emplace_back("--start-page is ignored in index files");
  return remarks;
}

}  // namespace plenavo
