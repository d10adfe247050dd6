// What both builders make of the same words.

#include "common/documents/attachments.h"
#include "host/core/idle.h"
#include "indexing/background/background_indexer.h"
#include "tests/harness/test_index.h"
#include "tests/indexing/index_reader.h"
#include "tests/indexing/indexing_test.h"

namespace quelvix {
namespace {

enum class Builder { kDocument, kBackground };

// Runs each test once per builder, so the expected keys and positions hold for both unless a test
// branches on IsBackground().
class WordsTest : public IndexingTest, public testing::WithParamInterface<Builder> {
 protected:
  bool IsBackground() const { return GetParam() == Builder::kBackground; }

  // The words of `pdf` are in record 1.
  IndexReader IndexOf(const CHXPathName& pdf) {
    if (IsBackground()) {
      // The indexer works in idle time, so the index can be read only after the idling has come to
      // rest.
      gpBackGroundIndexCreator->AddToStack(pdf);
      plenavo::IdleUntilQuiet();
      return IndexReader(miHXPNGetIndexPath(pdf).path);
    }
    // This builder writes to a folder of its own, apart from the cache path that the background
    // branch reads.
    fs::create_directory(PathOf("index"));
    CIndex builder;
    builder.OpenIndex(HostPath(PathOf("index")), 1);
    builder.AddToFileList(pdf, false);
    harness::RunBuild(builder);
    return IndexReader(PathOf("index"));
  }
  IndexReader IndexOf(const TestPdf& pdf) { return IndexOf(HostPath(pdf.Write(PathOf("a.pdf")))); }
};

TEST_P(WordsTest, EachWordTakesOnePositionWithAllItsKeys) {
  const IndexReader index = IndexOf(TestPdf({"Cafés ... " + std::string(200, 'x') + " 1–2"}));
  // One word is stored as written, without accents, in lower case, and with both changes. All four
  // keys share position 3, and é is spelt as e followed by the combining accent.
  for (const char* key : {"TO:Cafe\u0301s", "TI:Cafes", "TL:cafe\u0301s", "Ti:cafes"}) {
    EXPECT_THAT(index.Positions(key), ElementsAre(3)) << key;
  }
  EXPECT_THAT(index.BytePositions("TO:" + std::string(kPageMarker)), ElementsAre(4));
  // The word of 200 letters is expected under a key of 125.
  EXPECT_TRUE(index.HasKey("TO:" + std::string(125, 'x')));
  // Cafés is at 3, and the dots and the long word take 4 and 5, which puts the range at 6. Its en
  // dash is a plain hyphen in the key.
  EXPECT_THAT(index.Positions("TFO:1-"), ElementsAre(6));
}

// The positions run: a 3, wonderful 4, ful 6, day 7, not 9, con 10. One is left free at each page
// boundary. The second half of the joined word keeps its own entry, and "con-" stands alone
// because no page follows it.
TEST_P(WordsTest, JoinsAWordThatThePageEndBreaks) {
  const IndexReader index = IndexOf(TestPdf({"a wonder-", "ful day", "not con-"}));
  EXPECT_THAT(index.Positions("TO:wonderful"), ElementsAre(4));
  EXPECT_THAT(index.Positions("TO:ful"), ElementsAre(6));
  EXPECT_THAT(index.Positions("TO:con"), ElementsAre(10));
}

TEST_P(WordsTest, IndexesInformationUnderTagsAndDatesAsDays) {
  const IndexReader index = IndexOf(TestPdf({"page"})
                                        .Info("Author", "Ripley")
                                        .Info("CreationDate", "D:20000101120000+01'00'")
                                        .Info("ModDate", "sometime")
                                        .Info("Trapped", "Unknown"));
  // The background indexer keeps a position for the name of each field.
  const uint32_t author = IsBackground() ? 3 : 2;
  EXPECT_THAT(index.Positions("DO:Ripley"), ElementsAre(author));
  // The date is stored as days since 1 January 1970: 30 years of 365 days and 7 leap days make
  // 10957.
  EXPECT_THAT(index.Positions("ZORL_AuthorL:ripley"), ElementsAre(author));
  EXPECT_THAT(index.NumberPositions("ZORL_CreationDate", 10957),
              ElementsAre(IsBackground() ? 5 : 3));
  // A date that cannot be read is kept as a plain word, but not under the tag of its field.
  EXPECT_EQ(index.Positions("DO:sometime").size(), 1);
  for (const char* key : {"DO:Author", "DO:Unknown", "DO:00", "ZORL_ModDateO:sometime"}) {
    EXPECT_THAT(index.Positions(key), IsEmpty()) << key;
  }
}

TEST_P(WordsTest, IndexesTheFieldsOfACollectionMemberByTheirKinds) {
  using Field = TestPdf::Field;
  const fs::path collection = TestPdf({"cover"})
                                  .Attach("member.pdf", TestPdf({"page"}).Bytes(),
                                          {{"Ship Name", "Nostromo"},
                                           {"Depth", "-12", Field::kNumber},
                                           {"Due", "D:20000101", Field::kDate}})
                                  .Collection()
                                  .Write(PathOf("collection.pdf"));
  CHXPathName member;
  // The assignment inside the callback is what carries the member's path out to the test.
  ProcessAttachments(TryOpenDocument(HostPath(collection)).get(), kAllAttachments,
                     [&](const CHXPathName& path) { return !(member = path); });

  const IndexReader index = IndexOf(member);
  EXPECT_EQ(index.Positions("Ship NameO:Nostromo").size(), 1);
  EXPECT_EQ(index.NumberPositions("Due", 10957).size(), 1);
  // Numbers are stored with kNumberBias added, so -12 becomes kNumberBias - 12, while a date is
  // the bare count of days. The digits are also a word, without the sign, at the same position.
  const std::vector<uint32_t> depth = index.NumberPositions("Depth", kNumberBias - 12);
  EXPECT_EQ(depth.size(), 1);
  EXPECT_EQ(index.Positions("PO:12"), depth);
}

// The empty first argument leaves the names of the tests without a prefix.
INSTANTIATE_TEST_SUITE_P(, WordsTest, testing::Values(Builder::kDocument, Builder::kBackground));

}  // namespace
}  // namespace quelvix
