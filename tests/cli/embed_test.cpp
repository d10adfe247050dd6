/*
 * Runs embed on a file that it must refuse, followed by one that it must accept, for each reason
 * to refuse. The first file has to keep its bytes and be named in the only line of complaint,
 * while the second has to gain an index that a search then uses. Status 2 reports the refusal even
 * though the other file succeeded.
 */
#include "tests/cli/command_test.h"

namespace harness {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using EmbedCommand = CommandTest<>;

// An index would break a certification, whatever changes it allows, and a damaged file could only
// be written anew, without another program's revision and the signatures over it. Approval
// signatures alone hold, for the index is appended.
TEST_F(EmbedCommand, RefusesWithAReasonLeavesTheFileAloneAndGoesOn) {
  TestPdf({"word"}).FormField("name", "value").Write("form.pdf");
  TestPdf({"word"}).Encrypt("", false).Write("secured.pdf");
  TestPdf({"word"}).Certification(1).Write("unchangeable.pdf");
  TestPdf({"word"}).Certification(2).Write("for-signing.pdf");
  TestPdf({"word"}).Certification(2).Encrypt().Write("certified-and-encrypted.pdf");
  const std::string plain = TestPdf({"late word"}).Bytes();
  WriteFile("late.pdf", WithALateEntry(plain, "late word"));
  WriteFile("revised-late.pdf", WithALateEntry(UpdatedElsewhere(plain), "late word"));
  WriteFile("misnumbered.pdf", WithAnEntryOfAnotherGeneration(plain, "/Catalog"));
  std::filesystem::permissions(TestPdf({"word"}).Write("fixed.pdf"),
                               std::filesystem::perms::owner_read);
  WriteFile("text.pdf", "hello");
  const std::pair<std::string, std::string> kCases[] = {
      {"form.pdf", "forms data"},
      {"secured.pdf", "security"},
      {"unchangeable.pdf", "is certified"},
      {"for-signing.pdf", "is certified"},
      {"certified-and-encrypted.pdf", "is certified"},
      {"late.pdf", "the file is damaged"},
      {"revised-late.pdf", "the file is damaged"},
      {"misnumbered.pdf", "the file is damaged"},
      {"fixed.pdf", "read-only"},
      {"text.pdf", "not a PDF"},
      {"gone.pdf", "No such file"}};
  for (const auto& [name, says] : kCases) {
    const std::string before = ReadFile(name);
    // The name on the second page makes good.pdf different in every round, and writing it anew
    // removes the index that the round before embedded.
    const std::string signed_ = TestPdf({"word", name}).Signature("Ripley").Bytes();
    WriteFile("good.pdf", signed_);
    const Outcome outcome = RunPlenavo({"embed", name, "good.pdf"});
    // Exactly one line is allowed, so a complaint about good.pdf would fail here too.
    EXPECT_THAT(LinesOf(outcome.err), ElementsAre(AllOf(HasSubstr(name), HasSubstr(says))));
    EXPECT_EQ(outcome.out, "");
    EXPECT_EQ(outcome.status, 2);
    EXPECT_EQ(ReadFile(name), before);
    // The signed bytes must still be there unmoved, with the index behind them.
    EXPECT_TRUE(ReadFile("good.pdf").starts_with(signed_));
    // The source shows that the embedded index gave the answer; finding the word alone would not
    // prove that.
    EXPECT_THAT(Search({"--json", "--boolean", "word", "good.pdf"}).out,
                HasSubstr(R"("source":"index")"));
  }
}

}  // namespace
}  // namespace harness
