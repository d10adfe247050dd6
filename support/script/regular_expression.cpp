#include "support/script/regular_expression.h"

#include "support/script/factories.h"
#include "support/script/proxy.h"

namespace quelvix {
namespace {

using Matches = std::optional<std::vector<RegExpMatch>>;

constexpr char kEverywhereInEitherCase[] = "ig";

CES::Val NewExpression(const CES::Context& context, HXText pattern) {
  const CES::Val arguments = CES::newArray(context);
  arguments[0] = pattern;
  arguments[1] = kEverywhereInEitherCase;
  return CES::newObject(context, "RegExp", arguments);
}

int32_t LengthOfText(const CES::Val& value) {
  const auto text = static_cast<CHX::SmartText>(value);
  return static_cast<int32_t>(std::u16string_view(host::TextUnits(text.get())).size());
}

Matches CollectMatches(const CES::Val& expression, const CES::Val& text) {
  std::vector<RegExpMatch> matches;
  const CES::Proxy exec = expression["exec"];
  CES::Proxy lastIndex = expression["lastIndex"];
  for (int32_t previousStart = -1;;) {
    // Its type tells a match from none, since a match may well read "null".
    const CES::Val match = exec(CES::kCallInEvent, text);
    if (match == kESNull) return matches;
    if (match != kESObject) return std::nullopt;
    const auto start = static_cast<int32_t>(match["index"]);
    if (start <= previousStart) return matches;
    previousStart = start;

    int32_t length = lastIndex.read() - start;
    if (length < 0) length = LengthOfText(match[0]);
    if (length > 0) {
      matches.push_back({start, length});
    } else {
      lastIndex = CES::Val(text.context(), start + 1);
    }
  }
}

}  // namespace

Matches FindRegExpMatches(HXText pattern, HXText text) {
  return GuardedOr(std::nullopt, [&]() -> Matches {
    const CES::Context context(host::CurrentScriptContext());
    if (CES::Val(context.get()) == kESNull) return std::nullopt;
    CES::Val subject = context.globalObject()["str"];
    subject = text;
    const CES::Val expression = NewExpression(context, pattern);
    if (expression != kESObject) return std::nullopt;
    return CollectMatches(expression, subject);
  });
}

}  // namespace quelvix
