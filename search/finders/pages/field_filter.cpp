/*
 * Divides a word list into runs of the same kind and field, and picks the runs that hold the value
 * a criterion asks for. Information fields are recognised by their number. A manifest field comes
 * as a run for its name and then one for its value, so the verdict on the name has to be carried
 * to the next run. The chosen runs are either loaded as words to match or joined into text and
 * compared as a date or number.
 */
#include "search/finders/pages/field_filter.h"

#include <optional>
#include <string>
#include <utility>

#include "common/words/word_keys.h"
#include "search/query_string/criteria_checks.h"
#include "support/platform/atoms.h"

namespace quelvix {
namespace {

constexpr size_t kMaxValueUnits = 255;

// The words of one field: a list's words from `begin` up to `end`.
struct Field {
  HXContentKind kind;
  // Also tells a manifest field's name from its value, by way of IsFieldName.
  uint16_t number;
  int32_t begin;
  int32_t end;

  bool IsName() const { return IsFieldName(number); }
};

// `index` must be within the list. The run holds at least that word, so a caller that goes on from
// `end` always advances.
Field FieldAt(const WordList& list, int32_t index) {
  Field field{host::WordContentKind(list[index]), host::WordField(list[index]), index, index + 1};
  while (field.end < list.size() && host::WordField(list[field.end]) == field.number &&
         host::WordContentKind(list[field.end]) == field.kind) {
    ++field.end;
  }
  return field;
}

// As many of the field's words as fit, in the host's byte order.
std::u16string GrapAllRelatedWords(const WordList& list, const Field& field, size_t room) {
  // Only the first word may be cut to fit; later ones are taken whole or not at all. With room for
  // 10 units and unspaced words of 6, 3 and 4, the result has 9.
  std::u16string text(UnitsOf(list[field.begin]).substr(0, room));
  for (int32_t i = field.begin + 1; i < field.end; ++i) {
    const size_t blanks = IsFollowedByBlank(list[i - 1]) ? 1 : 0;
    const std::u16string_view word = UnitsOf(list[i]);
    if (text.size() + blanks + word.size() > room) break;
    text.append(blanks, u' ').append(word);
  }
  return text;
}

std::optional<HXInfoField> InfoFieldOf(SearchCriteriaType kind) {
  switch (kind) {
    case kCriterionAuthor: return kInfoAuthor;
    case kCriterionTitle: return kInfoTitle;
    case kCriterionKeywords: return kInfoKeywords;
    case kCriterionSubject: return kInfoSubject;
    default: return std::nullopt;
  }
}

bool HasName(const WordList& list, const Field& name, const _t_SearchCriteria& criterion) {
  const CHXText text = CHXText::FromUnits(GrapAllRelatedWords(list, name, kMaxFieldNameUnits));
  // The name is compared with kOperatorIs whatever the criterion's operator, so that "is not"
  // denies the value and not the name.
  return CompareCriteriaText(criterion.name, kOperatorIs, text.get());
}

bool HasDataType(const WordList& list, const Field& value, const _t_SearchCriteria& criterion) {
  // The two enumerations are compared by number, so their values must stay in step.
  return int32_t{host::WordValueKind(list[value.begin])} == int32_t{criterion.dataType};
}

// Visits the values of the criterion's field: of a document information field, or of each
// manifest field whose name contains the criterion's and whose value has its type.
template <typename Visit>
void VisitFieldValues(const WordList& list, const _t_SearchCriteria& criterion, Visit visit) {
  bool nameMatched = false;
  for (int32_t index = 0; index < list.size();) {
    const Field field = FieldAt(list, index);
    index = field.end;
    if (field.kind == kContentInfo) {
      // For a criterion that is not about an information field InfoFieldOf is empty, which equals
      // no field number.
      if (!field.IsName() && NamedFieldOf(field.number) == InfoFieldOf(criterion.kind)) {
        visit(field);
      }
    } else if (field.kind != kContentManifest) {
      continue;
    } else if (field.IsName()) {
      nameMatched = HasName(list, field, criterion);
    } else if (std::exchange(nameMatched, false) && HasDataType(list, field, criterion)) {
      // The exchange uses up the name's verdict even if the type then differs, so a second value
      // without a name of its own is not visited.
      visit(field);
    }
  }
}

}  // namespace

bool IsAboutOneField(const _t_SearchCriteria& criterion) {
  return InfoFieldOf(criterion.kind) || criterion.kind == kCriterionManifest;
}

// If no field qualifies, `words` is left empty and nothing can match.
void LoadFieldWords(const WordList& list, const _t_SearchCriteria& criterion, PageWords& words) {
  words.Clear();
  VisitFieldValues(list, criterion, [&](const Field& field) {
    for (int32_t i = field.begin; i < field.end; ++i) words.Append(list[i]);
  });
}

FieldValues CheckFieldValues(const WordList& list, const _t_SearchCriteria& criterion) {
  FieldValues values;
  VisitFieldValues(list, criterion, [&](const Field& field) {
    // Set before the comparison, so that a value that fails it still counts as held.
    values.isHeld = true;
    if (DoDateOrIntegerCriteriaCheck(GrapAllRelatedWords(list, field, kMaxValueUnits), criterion)) {
      values.hits.push_back({.kind = ManifestData_K, .field = field.number});
    }
  });
  return values;
}

}  // namespace quelvix
