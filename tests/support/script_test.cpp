/*
 * Checks the C++ wrappers around script values, objects, calls and contexts. Val holds a value,
 * Object and the proxies from its brackets read and write properties, and procedures let C++
 * functions serve script calls. The tests follow values in both directions, then turn to failures,
 * which give undefined values or defaults, and to the lifetime of shared contexts and texts. The
 * fixture supplies one context for the values of a test.
 */
#include "support/script/script.h"

#include <gmock/gmock.h>

#include "host/core/problems.h"
#include "host/script/context.h"
#include "support/script/factories.h"
#include "support/script/object.h"
#include "support/script/value_iterator.h"
#include "support/text/text.h"
#include "tests/harness/host_test.h"

namespace quelvix::CES {
namespace {

using testing::ElementsAre;

class ScriptTest : public harness::HostTest {
 protected:
  static std::string Shown(const Val& value) { return static_cast<std::string>(value); }

  // Lists what iteration yields, so a property that is not enumerable does not appear.
  static std::vector<std::string> Entries(const Val& container) {
    std::vector<std::string> entries;
    for (const auto& [key, value] : container) entries.push_back(Shown(key) + '=' + Shown(value));
    return entries;
  }

  Val Name(const char* name) const { return {context_, name}; }

  const Context context_{false, false, false};
};

TEST_F(ScriptTest, ValuesConvertAsInAScript) {
  EXPECT_EQ(Shown(Val(context_, 1e6)), "1000000");
  EXPECT_EQ(Shown(Val(context_, -0.25)), "-0.25");
  EXPECT_EQ(Shown(Val(context_, true)), "true");
  // The blanks are skipped and the fraction is cut toward zero. On the next line the unsigned
  // value wraps, as script conversion to 32 bits does.
  EXPECT_EQ(static_cast<int32_t>(Val(context_, " -12.7 ")), -12);
  EXPECT_EQ(static_cast<int32_t>(Val(context_, 0xFFFFFFFFU)), -1);
  EXPECT_FALSE(static_cast<bool>(Val(context_, "")));
  // The view points into a temporary buffer, which lives just to the end of this statement.
  EXPECT_EQ(std::u16string_view(Val(context_, "é").getUCBuffer().get<char16_t>()), u"é");
  EXPECT_EQ(Val(context_, "text").len(), 0);
}

TEST_F(ScriptTest, PropertiesAreReadWrittenAndListed) {
  const Val value = newObject(context_, "Object");
  Object object(value);
  object["list"] = newArray(context_);
  // Writing index 1 of an empty array makes its length 2. Entry 0 is undefined, which is listed as
  // such but is empty in the joined text ",b".
  object["list"][1] = "b";
  object["name"] = "a";
  object["name"] += "z";
  object["hidden"] = object["name"];
  object.setEnumerable(Name("hidden"), false);
  object.setReadOnly(Name("name"), true);
  // Writing to a read-only property does nothing and raises no error, so "az" stays.
  object["name"] = "ignored";

  EXPECT_THAT(Entries(value), ElementsAre("list=,b", "name=az"));
  EXPECT_THAT(Entries(object["list"]), ElementsAre("0=undefined", "1=b"));
  EXPECT_TRUE(object["hidden"].Known());
  EXPECT_TRUE(object.DeleteProperty(Name("hidden")));
  EXPECT_FALSE(object["hidden"].Known());
}

TEST_F(ScriptTest, ProceduresServeCallsAndSeeTheEnd) {
  // The procedures are plain function pointers, so their lambdas cannot capture and the counter
  // must be static.
  static int destroyed = 0;
  {
    Object prototype(context_);
    // The arguments arrive as one list object, and the result goes out through the last parameter,
    // not as the return value.
    prototype.setCallProc(Name("last"), [](ESObject, const char*, ESObject list, ESVal out) {
      const ObjectRef arguments(list);
      ValRef{out} = arguments[arguments.len() - 1].read();
      return HXBool{true};
    });
    prototype.setDestructProc([](ESObject) { ++destroyed; });
    // derived has no "last" of its own and finds the procedure through its prototype.
    const Object derived("Derived", context_, prototype.get());
    const Proxy last = derived["last"];
    EXPECT_EQ(Shown(last(kCallInEvent, Name("a"), Name("b"))), "b");

    // This time the arguments come as one script array instead of one by one.
    const Val list = newArray(context_);
    list[0] = "only";
    EXPECT_EQ(Shown(last(list, kCallDirectly, true)), "only");
    EXPECT_EQ(destroyed, 0);
  }
  // The wrappers are gone at the end of the block, and the procedure has run exactly once,
  // although two objects were involved.
  EXPECT_EQ(destroyed, 1);
}

TEST_F(ScriptTest, FailuresGiveDefaults) {
  const Val object = newObject(context_, "Object");
  // Calling a property that does not exist gives undefined and leaves no exception behind.
  EXPECT_EQ(object["missing"](kCallInEvent).type(), kESUndefined);
  EXPECT_FALSE(context_.hasException());
  EXPECT_EQ(object["missing"]["deeper"].read().type(), kESUndefined);
  EXPECT_EQ(GetPlenavoErrorCodeFromVal(Name("no object")), kErrorGeneral);

  Val result(context_.get());
  EXPECT_FALSE(Script(context_, "1 + 1", "sum", 1).execute(result, nullptr, false));

  plenavo::SetProblemListener([](std::string_view, std::string_view) {});
  const Val pattern = newArray(context_);
  pattern[0] = "(";
  // A parenthesis that is never closed gives undefined too, but here an exception stays in the
  // context until popException takes it.
  EXPECT_EQ(newObject(context_, "RegExp", pattern).type(), kESUndefined);
  ASSERT_TRUE(context_.hasException());
  EXPECT_EQ(Shown(context_.popException()["name"]), "SyntaxError");
}

TEST_F(ScriptTest, WrappersOfOneContextShareItsHandler) {
  ESContext current = host::CurrentScriptContext();
  std::optional<Context> first(current);
  std::optional<Context> second(current);
  // Both wrappers rely on one listener in the context, so it must stay while the second wrapper is
  // there. Assigning another context to that one then removes it.
  first.reset();
  EXPECT_EQ(current->errorListeners.size(), 1U);
  *second = context_;
  EXPECT_EQ(current->errorListeners.size(), 0U);
}

TEST_F(ScriptTest, ASharedTextLastsUntilItsLastPointerGoes) {
  HXText text = CHXText('a').detach();
  std::optional<CHX::SmartText> first(std::in_place, text, true);
  const CHX::SmartText second(text, false);
  first.reset();
  // Comparing pointers would succeed even for a freed text; reading it on the next line shows that
  // it is still there.
  EXPECT_EQ(second.get(), text);
  EXPECT_EQ(CHXTextRef(text).utf8(), "a");
}

}  // namespace
}  // namespace quelvix::CES
