/*
 * Tests strings that carry their own encoding: PDFDoc, UTF-16 or Shift-JIS. Make builds one from
 * UTF-8 in a chosen encoding, the functions under test change or inspect it, and Shown turns the
 * result back into UTF-8 so that expectations read the same for each encoding. Several tests run
 * the same steps in a one-byte and a two-byte encoding, because positions count characters and not
 * bytes.
 */
#include <gmock/gmock.h>

#include "host/core/memory.h"
#include "support/encoded/comparison.h"
#include "support/encoded/content.h"
#include "support/encoded/conversion.h"
#include "support/encoded/editing.h"
#include "support/encoded/host_values.h"
#include "support/encoded/searching.h"
#include "support/errors.h"
#include "tests/harness/host_test.h"

namespace quelvix {
namespace {

// Expected results of EStrHash, fixed here so that a change of the hash function is noticed.
constexpr uint32_t kHashOfNothing = 0x7198C640;
constexpr uint32_t kHashOfTwoBlocks = 0x96810EAD;

using namespace std::string_literals;
using testing::ElementsAre;

using EncodedStringTest = harness::HostTest;

// Characters that the target cannot hold are replaced on the way, so with the default PDFDoc
// encoding the text may differ from the argument.
OwnedEStr Make(const char* utf8, ESEncoding encoding = kESEPdfDoc) {
  return EStrCopySetEncodingImpl(EStrNewImpl(utf8, kESEDefault).get(), encoding);
}

std::string Shown(const EStr& string) { return HXTextFromEStr(&string).utf8(); }

std::vector<std::string> Shown(const EStrList& list) {
  std::vector<std::string> texts;
  for (int16_t i = 0; i < list.size(); ++i) texts.push_back(Shown(list[i]));
  return texts;
}

TEST_F(EncodedStringTest, TheMarkDecidesTheEncodingAndTheLanguageEscapeIsTakenOut) {
  const OwnedEStr string = EStrNewImpl(nullptr, kESEUtf16);
  EXPECT_TRUE(EStrIsNull(*string));
  // Even an empty UTF-16 string keeps its byte order mark, followed by a terminator of two zero
  // bytes.
  EXPECT_EQ(std::string(string->bytes, 4), "\xFE\xFF\0\0"s);

  // The bytes lack a mark, so the string becomes PDFDoc although UTF-16 was asked for.
  EStrSetBytes(*string, "plain", kESEUtf16);
  EXPECT_EQ(string->encoding, kESEPdfDoc);

  // After the mark comes an escape holding "enUS" between two ESC characters, then the letter x.
  // The written zero and the one that ends the literal together form the two-byte terminator.
  EStrSetBytes(*string, "\xFE\xFF\0\033enUS\0\033\0x\0", kESEPdfString);
  EXPECT_EQ(AllBytes(*string), "\xFE\xFF\0x"s);
  // The two letters of each code are packed into one number: 0x65 is e and 0x6E is n.
  EXPECT_EQ(string->language, 0x656E);
  EXPECT_EQ(string->country, 0x5553);
}

TEST_F(EncodedStringTest, ConversionsKeepWhatTheTargetCanHold) {
  // kESEPdfString leaves the choice open: PDFDoc when each character fits, UTF-16 when one does
  // not, such as Ж.
  EXPECT_EQ(Make("é€", kESEPdfString)->encoding, kESEPdfDoc);
  EXPECT_EQ(Make("éЖ", kESEPdfString)->encoding, kESEUtf16);
  // Each Ж has no place in PDFDoc and becomes a bullet.
  EXPECT_EQ(Shown(*Make("aЖéЖЖ\uFF9Bz")), "a•é••€z");
  EXPECT_STREQ(Make("あ", kESEShiftJis)->bytes, "\x82\xA0");
  EXPECT_EQ(EStrCharAt(*Make("€"), 0), u'€');
  EXPECT_EQ(EStrGetBestESEEncoding(*Make("é", kESEUtf16)), kESEPdfDoc);
  // The preferred encoding wins here because it can hold both characters.
  EXPECT_EQ(EStrGetBestEncodingWithPref(*Make("aあ", kESEUtf16), kESEShiftJis), kESEShiftJis);
}

TEST_F(EncodedStringTest, EditingCountsCharactersInEitherWidth) {
  for (const ESEncoding encoding : {kESEPdfDoc, kESEUtf16}) {
    const OwnedEStr string = Make("  abcd ", encoding);
    // Stripping leaves "abcd", removing at 1 gives "acd", and the dash makes it "a-cd".
    EStrStrip(*string);
    EStrRemoveCharAt(*string, 1);
    EStrInsertChar(*string, u'-', 1);
    // Inserting beyond the end appends, while replacing beyond the end changes nothing.
    EStrInsertChar(*string, u'!', 99);
    EStrReplaceChar(*string, u'?', 99);
    EStrCatEStr(*string, {Make("é", kESEUtf16).get(), Make("-xyz").get()});
    EXPECT_EQ(Shown(*string), "a-cd!é-xyz");
    // Doubling the dashes gives "a--cd!é--xyz", and the inserted dashes are not matched again. An
    // empty search text replaces nothing. Positions 3 up to but not including 6 are "cd!", which
    // become the underscore.
    EStrReplace(*string, *Make("-"), *Make("--"));
    EStrReplace(*string, *Make(""), *Make("never"));
    EStrReplaceByIndex(*string, *Make("_"), 3, 6);
    EXPECT_EQ(Shown(*string), "a--_é--xyz");
    // Without dashes the text is "a_éxyz". Dropping one character in front and keeping three
    // leaves "_éx".
    EStrStripChar(*string, u'-');
    EStrTruncFront(*string, 1);
    EStrTrunc(*string, 3);
    EXPECT_EQ(Shown(*string), "_éx");
    EStrPrintf(*string, "%d%s", 19, "th");
    // Checked before the digits are replaced, since PDFDoc has no room for the Arabic digits
    // starting at 0x660.
    EXPECT_EQ(string->encoding, encoding);
    EStrReplaceDigits(*string, 0x660);
    EXPECT_EQ(Shown(*string), "\u0661\u0669th");
  }
  const OwnedEStr markup = Make("<a/&é>");
  // The slash and the accented letter have no short name in the output and are written by number.
  EStrIffyCharsToCharEntities(*markup);
  EXPECT_STREQ(markup->bytes, "&lt;a&#47;&amp;&#233;&gt;");
}

TEST_F(EncodedStringTest, SearchingAndSplitting) {
  for (const ESEncoding encoding : {kESEPdfDoc, kESEUtf16}) {
    // The match that starts at 0 fails on its third character, so the search has to resume at 1
    // and not after the characters already compared.
    EXPECT_EQ(EStrFindStr(*Make("aaab", encoding), *Make("aab"), 0), 1);
    EXPECT_EQ(EStrFindStr(*Make("xaa", encoding), *Make("aab"), 0), -1);
    // With false the search runs from the end and finds the last euro sign.
    EXPECT_EQ(EStrIndexOf(*Make("€a€", encoding), u'€', false), 2);

    const OwnedEStr list = Make("a,,b,c", encoding);
    EXPECT_THAT(Shown(EStrSplit(*list, *Make(","))), ElementsAre("a", "", "b", "c"));
    EXPECT_THAT(Shown(EStrSplit(*list, *Make(",,"))), ElementsAre("a", "b"));
    // The last part takes the rest of the text uncut, delimiters included. When no delimiter is
    // found, the list is filled up with an empty string.
    EXPECT_THAT(Shown(EStrSplitNum(*list, *Make(","), 2)), ElementsAre("a", ",b,c"));
    EXPECT_THAT(Shown(EStrSplitNum(*list, *Make(";"), 2)), ElementsAre("a,,b,c", ""));
    EXPECT_THAT(Shown(EStrSplitKeep(*list, *Make(","))), ElementsAre("a,", ",", "b,", "c"));

    const OwnedEStr text = Make("(a)(bc", encoding);
    const OwnedEStr part = Make("");
    // The result is the position just after the closing delimiter, ready to be the start of the
    // next call.
    EXPECT_EQ(EStrSnarf(*text, Make("(").get(), Make(")").get(), 0, *part), 3);
    EXPECT_EQ(Shown(*part), "a");
    // Without its closing delimiter the text runs to the end, keeping its last character.
    EXPECT_EQ(EStrSnarf(*text, Make("(").get(), Make(")").get(), 3, *part), 6);
    EXPECT_EQ(Shown(*part), "bc");
  }
}

TEST_F(EncodedStringTest, ComparingAndHashing) {
  EXPECT_EQ(EStrCmp(*Make("é"), *Make("é", kESEUtf16)), 0);
  EXPECT_EQ(EStrICmp(*Make("aB"), *Make("Ab", kESEUtf16)), 0);
  // The strict comparison puts the encoding before the characters, so "z" comes first here.
  EXPECT_EQ(EStrCmpStrict(*Make("z", kESEShiftJis), *Make("a", kESEUtf16)), -1);

  const OwnedEStr string = Make("");
  EXPECT_EQ(EStrHash(*string), kHashOfNothing);
  // Appends 23 bytes as they stand, two of them above 0x7F, to the same string that was hashed
  // empty.
  EStrCat(*string, "twenty-three bytes: \xE9\xE8!");
  EXPECT_EQ(EStrHash(*string), kHashOfTwoBlocks);
}

TEST_F(EncodedStringTest, AFailedGrowthKeepsTheString) {
  const OwnedEStr string = Make("kept");
  EXPECT_EQ(string->capacity, 64);
  EXPECT_EQ(Guarded([&] { EStrSetSize(*string, -1, true); }), kErrorBadParameter);
  // A size this large would overflow once more space is added, so it is refused before any
  // allocation.
  EXPECT_EQ(Guarded([&] { EStrSetSize(*string, INT32_MAX, true); }), kErrorSizeOverflow);
  const std::string tail(500, 'x');
  plenavo::RefuseAllocationAfter(0);
  // 504 characters do not fit a capacity of 64, so the string must allocate, and that request is
  // refused.
  EXPECT_EQ(Guarded([&] { EStrCat(*string, tail.c_str()); }), kErrorOutOfMemory);
  EXPECT_EQ(AllBytes(*string), "kept");

  // The same append now succeeds. Cutting the text to five characters afterwards also brings the
  // capacity back to 64.
  EStrCat(*string, tail.c_str());
  EStrTrunc(*string, 5);
  EXPECT_STREQ(string->bytes, "keptx");
  EXPECT_EQ(string->capacity, 64);
}

}  // namespace
}  // namespace quelvix
