#include "tests/cli/command_test.h"

namespace harness {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using EmbedCommand = CommandTest<>;

TEST_F(EmbedCommand, RefusesWithAReasonLeavesTheFileAloneAndGoesOn) {
  TestPdf({"word"}).FormField("name", "value").Write("form.pdf");
  TestPdf({"word"}).Encrypt("", false).Write("secured.pdf");
  std::filesystem::permissions(TestPdf({"word"}).Write("fixed.pdf"),
                               std::filesystem::perms::owner_read);
  WriteFile("text.pdf", "hello");
  const std::pair<std::string, std::string> kCases[] = {{"form.pdf", "forms data"},
                                                        {"secured.pdf", "security"},
                                                        {"fixed.pdf", "read-only"},
                                                        {"text.pdf", "not a PDF"},
                                                        {"gone.pdf", "No such file"}};
  for (const auto& [name, says] : kCases) {
    const std::string before = ReadFile(name);
    TestPdf({"word", name}).Write("good.pdf");
    const Outcome outcome = RunPlenavo({"embed", name, "good.pdf"});
    EXPECT_THAT(LinesOf(outcome.err), ElementsAre(AllOf(HasSubstr(name), HasSubstr(says))));
    EXPECT_EQ(outcome.out, "");
    EXPECT_EQ(outcome.status, 2);
    EXPECT_EQ(ReadFile(name), before);
    EXPECT_THAT(Search({"--json", "--boolean", "word", "good.pdf"}).out,
                HasSubstr(R"("source":"index")"));
  }
}

}  // namespace
}  // namespace harness
