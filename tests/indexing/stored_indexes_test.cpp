// What plenavo leaves in PDFs and in the cache, as other programs and later searches see it.

#include "tests/indexing/command_test.h"

namespace quelvix {
namespace {

using harness::RunProgram;
using harness::TestPdf;
using testing::ElementsAre;
using testing::IsEmpty;

using StoredIndexesTest = CommandTest;

// The original file and the cache are deleted before the last searches, so an answer marked
// "index" can come from nothing but the index inside the copy. The copy lies under another name
// and in another folder, which shows that the index depends on neither.
TEST_F(StoredIndexesTest, AnEmbeddedIndexLeavesASoundPdfAndAnswersElsewhere) {
  const TestPdf plain =
      TestPdf({"tide", "moon", "tide"}).Attach("inner.pdf", TestPdf({"sun", "ebb tide"}).Bytes());
  for (const TestPdf& form : {plain, TestPdf(plain).CompressObjects(), TestPdf(plain).NoId()}) {
    const fs::path pdf = form.Write(PathOf("a.pdf"));
    // Taken before the embedding, so that the comparison below shows the page text unchanged.
    const std::string text = RunProgram({"pdftotext", pdf, "-"}).out;
    ASSERT_THAT(text, testing::HasSubstr("moon"));

    Embedded(pdf);
    const harness::Outcome check = RunProgram({"qpdf", "--check", pdf});
    EXPECT_EQ(check.status, 0) << check.out << check.err;
    EXPECT_EQ(RunProgram({"pdftotext", pdf, "-"}).out, text);

    const fs::path copy = WriteFile("elsewhere/b.pdf", harness::ReadFile(pdf));
    fs::remove(pdf);
    fs::remove_all(PathOf("cache"));
    EXPECT_THAT(Find({"tide", copy}), ElementsAre("1 index", "3 index"));
    // The number is the page within the attachment: "ebb" is on the second page of inner.pdf.
    EXPECT_THAT(Find({"--in=text,attachments", "ebb", copy}), ElementsAre("2 index"));
    EXPECT_THAT(harness::ListTree(PathOf("tmp")), IsEmpty());
  }
}

TEST_F(StoredIndexesTest, AnIndexIsIgnoredOnceAnotherProgramHasRewrittenThePdf) {
  const fs::path pdf = Embedded(TestPdf({"one", "two"}).Write(PathOf("a.pdf")));
  // The pages change places, so "two" moves from page 2 to page 1. An answer from the old index
  // would name page 2.
  ASSERT_EQ(RunProgram({"qpdf", pdf, "--pages", ".", "2,1", "--", PathOf("b.pdf")}).status, 0);
  EXPECT_THAT(Find({"two", PathOf("b.pdf")}), ElementsAre("1 pages"));
}

// "cat" is on page 1 of one file and page 2 of the other. A shared index would give one of them
// the wrong page in the second search.
TEST_F(StoredIndexesTest, DocumentsThatShareAnIdentifierDoNotShareACachedIndex) {
  TestPdf({"cat", "other"}).Id("same").Write(PathOf("docs/a.pdf"));
  TestPdf({"another", "cat"}).Id("same").Write(PathOf("docs/b.pdf"));
  EXPECT_THAT(Find({"cat", PathOf("docs")}), ElementsAre("1 pages", "2 pages"));
  EXPECT_THAT(Find({"cat", PathOf("docs")}), ElementsAre("1 cache", "2 cache"));
}

TEST_F(StoredIndexesTest, NothingOfASecuredDocumentStaysOnDisk) {
  const std::string inner = TestPdf({"secret"}).Bytes();
  const fs::path pdf =
      TestPdf({"", "secret"}).Attach("inner.pdf", inner).Encrypt().Write(PathOf("a.pdf"));
  const auto search = [&] {
    const std::vector<std::string> found = Find({"--in=text,attachments", "secret", pdf});
    // The boolean search is run for what it leaves behind; its answer is not looked at.
    harness::RunPlenavo({"search", "--boolean", "--in=text,attachments", "secret", pdf});
    EXPECT_THAT(CacheContents(), IsEmpty());
    EXPECT_THAT(harness::ListTree(PathOf("tmp")), IsEmpty());
    return found;
  };
  EXPECT_THAT(search(), testing::UnorderedElementsAre("2 pages", "1 pages"));
  Embedded(pdf);
  EXPECT_THAT(search(), ElementsAre("2 index", "1 index"));
}

}  // namespace
}  // namespace quelvix
