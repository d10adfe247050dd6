/*
 * Compiles a regular expression with ICU and searches UTF-16 text with it under limits of time and
 * stack. Compile hands out the kept Pattern when source and flags repeat. The constructor records
 * a bad pattern as a fault, and Find then answers an empty match. Each usable Pattern has one
 * engine, whose current text and remaining allowance carry over from one Find to the next.
 */
#include "host/script/pattern.h"

#include <unicode/regex.h>
#include <unicode/utf16.h>

#include <algorithm>

#include "host/core/encodings.h"
#include "host/core/lasting.h"
#include "host/core/problems.h"

namespace plenavo {
namespace {

// ICU counts time in steps of ten thousand choices. A pattern that has used its allowance up gets
// less for each further attempt, so that thousands of pages still end within seconds.
constexpr int32_t kFirstAllowance = 10000;
// ICU takes a time limit of zero as no limit, so the allowance must stop above it.
constexpr int32_t kLeastAllowance = 5;
constexpr int32_t kAllowanceDivisor = 4;
constexpr int32_t kStackLimit = 32 << 20;

uint32_t OptionsOf(std::u16string_view flags) {
  uint32_t options = 0;
  if (flags.find(u'i') != flags.npos) options |= UREGEX_CASE_INSENSITIVE;
  if (flags.find(u'm') != flags.npos) options |= UREGEX_MULTILINE;
  return options;
}

const char* Explain(UErrorCode status) {
  switch (status) {
    case U_REGEX_MISMATCHED_PAREN: return "unbalanced parentheses";
    case U_REGEX_MISSING_CLOSE_BRACKET: return "a [ without its ]";
    case U_REGEX_BAD_ESCAPE_SEQUENCE: return "a bad escape";
    case U_REGEX_BAD_INTERVAL:
    case U_REGEX_MAX_LT_MIN:
    case U_REGEX_NUMBER_TOO_BIG: return "a bad repeat count";
    case U_REGEX_INVALID_RANGE: return "a range that runs backwards";
    case U_REGEX_INVALID_BACK_REF: return "a reference to a group that does not exist";
    case U_REGEX_LOOK_BEHIND_LIMIT: return "a look-behind of unbounded length";
    case U_REGEX_PROPERTY_SYNTAX:
    case U_ILLEGAL_ARGUMENT_ERROR: return "an unknown character property";
    case U_REGEX_PATTERN_TOO_BIG: return "too much complexity";
    default: return "a syntax error";
  }
}

}  // namespace

// The engine refers to the compiled pattern and to the view, so they have to live together.
// Members are destroyed in reverse order, which ends the engine before the pattern it uses.
struct Pattern::Matcher {
  std::unique_ptr<icu::RegexPattern> compiled;
  std::unique_ptr<icu::RegexMatcher> engine;
  // The text that the engine reads, and ICU's view of it.
  std::shared_ptr<const std::u16string> text;
  icu::UnicodeString view;
};

std::optional<std::string> CheckPattern(std::string_view pattern) {
  return Pattern(FromUtf8(pattern), u"i").Fault();
}

std::shared_ptr<Pattern> Pattern::Compile(std::u16string_view source, std::u16string_view flags) {
  auto& last = Lasting<std::shared_ptr<Pattern>>();
  // A kept pattern also keeps its reduced allowance, and its fault is reported only when it is
  // compiled.
  if (!last || last->source_ != source || last->flags_ != flags) {
    last = std::make_shared<Pattern>(source, flags);
    if (last->fault_) ReportProblem("", *last->fault_);
  }
  return last;
}

Pattern::Pattern(std::u16string_view source, std::u16string_view flags)
    : source_(source), flags_(flags), matcher_(std::make_unique<Matcher>()) {
  UErrorCode status = U_ZERO_ERROR;
  UParseError place{};
  const icu::UnicodeString pattern(source_.data(), static_cast<int32_t>(source_.size()));
  matcher_->compiled.reset(icu::RegexPattern::compile(pattern, OptionsOf(flags), place, status));
  // A failed compile leaves no engine, so Find has to check fault_ before it touches one.
  if (U_SUCCESS(status)) matcher_->engine.reset(matcher_->compiled->matcher(status));
  if (U_FAILURE(status)) {
    fault_ = std::string("the pattern has ") + Explain(status);
    if (place.offset > 0) *fault_ += " at character " + std::to_string(place.offset);
    return;
  }
  matcher_->engine->setTimeLimit(kFirstAllowance, status);
  matcher_->engine->setStackLimit(kStackLimit, status);
}

Pattern::~Pattern() = default;

std::optional<Pattern::Match> Pattern::Find(const std::shared_ptr<const std::u16string>& text,
                                            int32_t start) {
  const auto length = static_cast<int32_t>(text->size());
  if (fault_ || start < 0 || start > length) return Match();
  icu::RegexMatcher& engine = *matcher_->engine;
  // Compares pointers, not characters. Holding the pointer keeps the buffer alive under the view,
  // so its address cannot pass to another text meanwhile.
  if (matcher_->text != text) {
    matcher_->text = text;
    engine.reset(matcher_->view.setTo(false, text->data(), length));
  }

  // From the middle of a surrogate pair, ICU would step back and find the same match again.
  U16_SET_CP_LIMIT(text->data(), 0, start, length);
  UErrorCode status = U_ZERO_ERROR;
  const bool found = engine.find(start, status);
  if (U_FAILURE(status)) {
    GiveUp();
    return std::nullopt;
  }

  Match match;
  // groupCount leaves out group 0, the whole match, hence <=. For (a)(b)? on "a" the spans are 0
  // to 1, 0 to 1 and -1 to -1.
  for (int32_t group = 0; found && group <= engine.groupCount(); ++group) {
    match.push_back({engine.start(group, status), engine.end(group, status)});
  }
  return match;
}

void Pattern::GiveUp() {
  icu::RegexMatcher& engine = *matcher_->engine;
  UErrorCode status = U_ZERO_ERROR;
  // Successive failures allow 2500, 625, 156, 39, 9 and then 5 steps: 9 / 4 is 2, which the floor
  // raises to 5.
  engine.setTimeLimit(std::max(engine.getTimeLimit() / kAllowanceDivisor, kLeastAllowance), status);
  if (!hasGivenUp_) ReportProblem("", kPatternGivenUp);
  hasGivenUp_ = true;
}

}  // namespace plenavo
