/*
 * Tests names and short texts after lower-casing both sides, so that case makes no difference.
 */
#include "common/documents/file_names.h"

#include "common/words/normalization.h"

namespace quelvix {

bool IsPDF(const CHXPathName& path) { return path.isPDF(false); }

std::optional<bool> SearchHXTextContainsPDFExt(HXText name) {
  const Word lower = LowerCased(WordOf(name));
  const size_t dot = lower.rfind(Flipped(u'.'));
  if (dot == Word::npos) return std::nullopt;
  // Only the last dot counts: "a.b.PDF" answers true and "a.pdf.txt" false.
  return lower.substr(dot + 1) == WordOf(u"pdf");
}

bool CompareCriteriaText(HXText criterion, SearchCriteriaOpType op, HXText text) {
  const Word wanted = LowerCased(WordOf(criterion));
  const Word held = LowerCased(WordOf(text));
  if (wanted.empty() || held.empty()) return true;
  if (op != kOperatorIs && op != kOperatorIsNot) return wanted != held;
  // kOperatorIs asks for containment, not equality: "port" matches "Report", and kOperatorIsNot
  // answers the opposite.
  const bool contains = held.find(wanted) != Word::npos;
  return contains == (op == kOperatorIs);
}

bool CompareCriteriaFileName(HXText criterion, SearchCriteriaOpType op, const CHXPathName& path) {
  return CompareCriteriaText(criterion, op, path.getText(CHXPathName::kItemName).get());
}

}  // namespace quelvix
