#include "common/words/key_writer.h"

#include "common/words/field_values.h"
#include "tests/common/common_test.h"

namespace quelvix {
namespace {

using testing::UnorderedElementsAre;
using testing::UnorderedElementsAreArray;
using Target = KeyWriter::Target;

// "TO:word" as the bytes of that key.
std::string Key(std::string_view text) {
  const size_t head = text.find(':') + 1;
  const Word word = W(text.substr(head));
  return std::string(text.substr(0, head))
      .append(reinterpret_cast<const char*>(word.data()), word.size() * sizeof(char16_t));
}

class KeyWriterTest : public CommonTest {
 protected:
  // The keys that `write` gives the word after a page marker, each of which must lie there.
  template <typename Write>
  std::vector<std::string> KeysOf(Target target, Write write) {
    const RetrievalSession session = BuildIndex([&](IndexerT* indexer) {
      CStemmer stemmer("ENU");
      KeyWriter writer(indexer, stemmer, target);
      writer.IndexPageMarker();
      writer.StartWord();
      write(writer);
      writer.FinishWord();
      EXPECT_EQ(writer.Status(), kIxOk);
      StoreFiller(indexer);
    });
    std::vector<std::string> keys;
    DictionaryCursorT cursor = {};
    uint8_t key[kIxKeyBufferSize] = {1, 1};
    BooleanT found = 0;
    uint32_t unused = 0;
    int32_t status = kIxOk;
    ixFindKey(session.Manager(), &cursor, key, &found, &unused, &unused, &status);
    ixCurrentKey(session.Manager(), &cursor, key, &unused, &unused, &status);
    for (; status >= 0; ixNextKey(session.Manager(), &cursor, key, &unused, &unused, &status)) {
      const std::string text(key + 1, key + 1 + key[0]);
      const ResultVector hits(ixGetCurrentQueryVector(session.Manager(), &cursor, &status));
      EXPECT_EQ(HitsOf(hits.get()).at(0).position, text == kPageMarker ? 1u : 2u) << text;
      if (text != kPageMarker) keys.push_back(text);
    }
    return keys;
  }

  std::vector<std::string> KeysOfWord(Target target, std::string_view word,
                                      const KeyPrefixes& prefixes = {},
                                      bool isFollowedByBlank = true) {
    return KeysOf(target, [&](KeyWriter& writer) {
      writer.IndexForms(W(word), isFollowedByBlank, prefixes);
    });
  }
};

TEST_F(KeyWriterTest, WritesEachFormAndVariantThatDiffers) {
  const struct {
    const char* word;
    std::vector<const char*> keys;
    bool isFollowedByBlank = true;
  } cases[] = {
      {"cat", {"TO:cat"}},
      {"Cats", {"TO:Cats", "TL:cats", "TS:cat"}},
      // So are brackets that the word does not pair, or that enclose it.
      {"(Dog)", {"TO:Dog", "TL:dog"}},
      {"(C/", {"TO:C", "TL:c", "TFO:C/", "TFL:c/", "TNO:/"}, false},
      {"f()", {"TO:f", "TFO:f()"}},
      // Quotation marks and commas are no part of a word, nor what stands beyond them.
      {"Dog,", {"TO:Dog", "TL:dog"}},
      {"\u201CC++\u201D.", {"TO:C", "TL:c", "TFO:C++", "TFL:c++"}},
      // A full stop ends a word with punctuation of its own, and may belong to another, as to
      // the last of the words that the host makes of "e.g.,".
      {"C++.", {"TO:C", "TL:c", "TFO:C++", "TFL:c++"}},
      {"g.,", {"TO:g", "TFO:g."}},
      // Unless the next word follows straight away, and then the marks are also a key of their own.
      {"don'", {"TO:don", "TFO:don'", "TNO:'"}, false},
      // Without its diacritics a word is a variant, never a spelling of its own, which a search
      // that keeps them would find.
      {"\u017Den", {"TO:Z\u030Cen", "TI:Zen", "TL:z\u030Cen", "Ti:zen"}},
      {"\uFF58\uFF01", {"TO:\uFF58", "TFO:\uFF58\uFF01", "TDO:x", "THO:x!"}},
  };
  for (const auto& test : cases) {
    std::vector<std::string> expected;
    for (const char* key : test.keys) expected.push_back(Key(key));
    EXPECT_THAT(KeysOfWord(Target::kDocumentIndex, test.word, {}, test.isFollowedByBlank),
                UnorderedElementsAreArray(expected))
        << test.word;
    EXPECT_THAT(KeysOfWord(Target::kCachedIndex, test.word, {}, test.isFollowedByBlank),
                UnorderedElementsAreArray(expected))
        << test.word;
  }
}

TEST_F(KeyWriterTest, TagsGetTheSameKeysButAStructureTagNoHForm) {
  EXPECT_THAT(
      KeysOfWord(Target::kDocumentIndex, "\uFF01", {'D', "Field", "TAG_P"}),
      UnorderedElementsAre("DO:ZORL_XXXDUMMY_", "FieldO:ZORL_XXXDUMMY_", "TAG_PO:ZORL_XXXDUMMY_",
                           Key("DFO:\uFF01"), Key("FieldFO:\uFF01"), Key("TAG_PFO:\uFF01"),
                           Key("DHO:!"), Key("FieldHO:!")));
}

TEST_F(KeyWriterTest, KeepsKeysWithinTheEnginesLimit) {
  const std::string tag(240, 't');
  EXPECT_THAT(KeysOfWord(Target::kCachedIndex, "0123456789", {'T', tag}),
              UnorderedElementsAre(Key("TO:0123456789"), Key(tag + "O:012345")));
  EXPECT_THAT(KeysOfWord(Target::kCachedIndex, "1", {'T', std::string(252, 't')}),
              UnorderedElementsAre(Key("TO:1")));
  EXPECT_THAT(KeysOfWord(Target::kCachedIndex, std::string(200, '7')),
              testing::Contains(Key("TO:" + std::string(125, '7'))));
  EXPECT_THAT(KeysOf(Target::kCachedIndex,
                     [&](KeyWriter& writer) {
                       writer.IndexMarkerKey({'P', tag});
                     }),
              testing::Contains(tag.substr(0, 236) + "O:ZORL_XXXDUMMY_"));
}

TEST_F(KeyWriterTest, AWordWithoutKeysBecomesTheSkipWord) {
  const auto overlongNumber = [](KeyWriter& writer) {
    writer.IndexNumber(std::string(300, 'n'), 1);
  };
  EXPECT_THAT(KeysOf(Target::kDocumentIndex, overlongNumber), UnorderedElementsAre(kSkipWord));
}

TEST_F(KeyWriterTest, AFileNameIsOneKeyAndItsLowerCase) {
  EXPECT_THAT(
      KeysOf(Target::kDocumentIndex,
             [](KeyWriter& writer) { writer.IndexFileName(W("My Notes.pdf")); }),
      UnorderedElementsAre(Key("ZORL_FilenameO:My Notes.pdf"), Key("ZORL_FilenameL:my notes.pdf")));
}

TEST_F(KeyWriterTest, DayNumbersIgnoreTheTimeAndTheZone) {
  EXPECT_EQ(GetDateDiff(W("D:20000101235959-11'00'")), 10957);
  EXPECT_EQ(GetDateDiff(W("D:19691230")), -2);
  EXPECT_EQ(GetDateDiff(W("yesterday")), 0);
  EXPECT_EQ(GetNumDaysFromBase({.year = 1965, .month = 3, .day = 1}), 1);
  EXPECT_EQ(GetNumDaysFromBase({.year = 2000, .month = 13, .day = 1}), 0);
}

}  // namespace
}  // namespace quelvix
