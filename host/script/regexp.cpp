/*
 * Gives scripts regular expression objects backed by a compiled pattern. MakeRegExp compiles its
 * first two arguments and makes an object only if the pattern has no fault. A script's "exec" then
 * passes through Call to Exec, which searches the input and leaves the array to ResultOf. The
 * search position is kept in the object's own "lastIndex" property, so with the flag "g" each call
 * depends on the one before.
 */
#include "host/script/regexp.h"

#include "host/script/array.h"
#include "host/script/context.h"
#include "host/script/pattern.h"

namespace plenavo {
namespace {

constexpr std::u16string_view kLastIndex = u"lastIndex";

ScriptString StringArgument(const std::vector<ScriptValue>& arguments, size_t index) {
  return index < arguments.size() ? ToString(arguments[index]) : ScriptString(u"");
}

class RegExp : public ESObjectRec {
 public:
  RegExp(ContextPtr owner, std::shared_ptr<Pattern> pattern)
      : ESObjectRec(std::move(owner), kRegExpClassName), pattern_(std::move(pattern)) {
    LastIndex() = 0.0;
  }

  std::optional<ScriptValue> Call(const char* method, ESObject arguments) override {
    if (std::string_view(method) != "exec") return ESObjectRec::Call(method, arguments);
    return Exec(StringArgument(ScriptArray::ElementsOf(arguments), 0));
  }

  std::u16string Describe() const override {
    return u'/' + pattern_->Source() + u'/' + pattern_->Flags();
  }

 private:
  ScriptValue& LastIndex() { return FindOrAdd(kLastIndex).value; }

  std::optional<ScriptValue> Exec(const ScriptString& input) {
    const bool isGlobal = pattern_->Flags().find(u'g') != std::u16string::npos;
    const auto start = static_cast<int32_t>(isGlobal ? ToUnsigned(LastIndex()) : 0);
    const std::optional<Pattern::Match> match = pattern_->Find(input.units, start);
    // No value means that the search gave up, which throws. An empty match means that nothing was
    // found, which is an ordinary null.
    if (!match) {
      context->Throw("InternalError", kPatternGivenUp);
      return std::nullopt;
    }
    // With "g", finding "ab" in "xxab" stores 4, the end of the match. The next call finds nothing
    // from there on and goes back to 0.
    if (isGlobal) LastIndex() = match->empty() ? 0.0 : match->front().end;
    if (match->empty()) return Null();
    return ResultOf(*match, input);
  }

  ObjectPtr ResultOf(const Pattern::Match& match, const ScriptString& input) const {
    const std::u16string_view text = *input.units;
    std::vector<ScriptValue> groups;
    for (const auto& [start, end] : match) {
      // A group with a negative start took no part in the match. It becomes undefined, so that the
      // groups after it keep their indexes.
      groups.push_back(start < 0 ? ScriptValue() : ScriptString(text.substr(start, end - start)));
    }
    auto result = std::make_shared<ScriptArray>(context, std::move(groups));
    result->Write(u"index", static_cast<double>(match.front().start));
    result->Write(u"input", input);
    return result;
  }

  std::shared_ptr<Pattern> pattern_;
};

}  // namespace

ObjectPtr MakeRegExp(const ContextPtr& context, const std::vector<ScriptValue>& arguments) {
  auto pattern =
      Pattern::Compile(*StringArgument(arguments, 0).units, *StringArgument(arguments, 1).units);
  // The pattern is moved away only on success, so its fault can still be read below.
  if (!pattern->Fault()) return std::make_shared<RegExp>(context, std::move(pattern));
  context->Throw("SyntaxError", *pattern->Fault());
  return nullptr;
}

}  // namespace plenavo
