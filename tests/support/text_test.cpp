/*
 * Checks the text class: its conversion to and from byte forms, its ownership rules, editing, and
 * cutting parts out. Most tests build texts from UTF-8 and compare them as UTF-8 again. A null
 * text and an empty one are distinct values with different results, and a CHXTextRef borrows a
 * text that another object owns.
 */
#include "support/text/text.h"

#include <gmock/gmock.h>

#include "tests/harness/host_test.h"

namespace quelvix {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;

using TextTest = harness::HostTest;

CHXText Text(std::string_view utf8) { return CHXText::FromUtf8(utf8); }

TEST_F(TextTest, EveryByteFormGoesOutAndBack) {
  // A PDF string uses one byte per character where it can, as for é and •. Ж has no such byte, so
  // the whole text becomes marked big-endian UTF-16.
  const struct {
    const char* text;
    CHXText::encodingType form;
    CHXText::OptionalFormat format;
    std::string bytes;
  } cases[] = {
      {"é•", CHXText::kPdfString, {}, "\xE9\x80"},
      {"aЖ", CHXText::kPdfString, {}, "\xFE\xFF\0a\x04\x16"s},
      {"あ", CHXText::kScriptBytes, kScriptJapanese, "\x82\xA0"},
      {"é", CHXText::kEncodedBytes, kEncodingPdfDoc, "\xE9"},
      {"é", CHXText::kEncodedBytes, {}, "é"},
      {"é", CHXText::kDocumentBytes, {}, "é"},
      {"aЖ", CHXText::kUnicode, {}, "a\0\x16\x04"s},
      {"aЖ", CHXText::kUnicode, kUtf16BigEndian, "\0a\x04\x16"s},
      {"aЖ", CHXText::kUnicode, kUtf8, "aЖ"},
  };
  for (const auto& [text, form, format, bytes] : cases) {
    EXPECT_EQ(Text(text).bytes(form, format), bytes);
    EXPECT_EQ(CHXText(bytes, form, format).utf8(), text);
    // The form without a length needs a terminator. With the zero from c_str the added one makes a
    // whole 0 unit for the wide forms.
    EXPECT_EQ(CHXText((bytes + '\0').c_str(), form, format).utf8(), text);
  }

  int32_t length = 0;
  const CHXTextCopy marked = Text("ab").getStringCopy(&length, CHXText::kMarkedUnicode);
  // The length is 6, the mark and two units. Reading two bytes more shows the 0 unit that it does
  // not count.
  EXPECT_EQ(std::string(marked.get(), length + 2), "\xFE\xFF\0a\0b\0\0"s);
}

// The sanitizers see a block that is freed too early, or never.
TEST_F(TextTest, LentPdfStringsLastAsLongAsTheText) {
  CHXText text = Text("one");
  const char* first = text.getString(nullptr, CHXText::kPdfString);
  text += " two";
  EXPECT_STREQ(text.getString(nullptr, CHXText::kPdfString), "one two");
  // The first string was lent before the text changed, and it must keep both its address and its
  // content.
  EXPECT_STREQ(first, "one");
}

TEST_F(TextTest, ABorrowedTextSurvivesItsBorrowers) {
  const CHXText owner = Text("kept");
  {
    std::vector<CHXText> moved;
    moved.push_back(CHXTextRef(owner.get()));
    // A borrowed text that moves into a vector becomes a copy; otherwise the vector would free
    // what owner still holds. Setting a borrowed text on the next line also leaves owner as it
    // was.
    EXPECT_NE(moved[0].get(), owner.get());
    CHXTextRef(owner.get()).set(5);
  }
  EXPECT_EQ(owner.utf8(), "kept");
}

TEST_F(TextTest, NoTextIsNotTheSameAsAnEmptyOne) {
  CHXText none = CHXText::Adopt(nullptr);
  const CHXText empty(static_cast<const char*>(nullptr), CHXText::kPdfString);
  // Adding an empty text to none still leaves none. None sorts before empty, and it is never
  // found, while an empty text is found at 0.
  none += empty;
  EXPECT_EQ(none.get(), nullptr);
  EXPECT_EQ(none.compare(nullptr), 0);
  EXPECT_EQ(none.compare(empty.get()), -1);
  EXPECT_EQ(Text("ab").find(empty.get()), 0);
  EXPECT_EQ(Text("ab").find(none.get()), -1);
  EXPECT_EQ(empty.getHXAtom(), kNullAtom);
  EXPECT_EQ(empty.getString(nullptr, CHXText::kInterfaceBytes), nullptr);
}

TEST_F(TextTest, Editing) {
  CHXText text = Text("\u3000 %1:\r\n\n\r\r\r19 ");
  text.replace("%1", CHXText(IDS_FULL_NAME));
  text.stripSpaces(false);
  // Six end-of-line characters come out as four, as when \r\n and \n\r each count as one and two
  // lone \r remain.
  text.normalizeEndOfLineFast();
  text.replaceDigits(u'0', 0x660);
  // No digits start at 'a', so this call changes nothing and the Arabic digits stay.
  text.replaceDigits(0x660, u'a');
  text.appendUns32(0xFFFFFFFF, 10);
  text.appendUns32(0xFFFFFFFF, 16);
  EXPECT_EQ(text.utf8(), "Search:\n\n\n\n\u0661\u06694294967295-1");
}

TEST_F(TextTest, CuttingOutCountsBytes) {
  const CHXText text = Text("a<<b>>c<<d");
  CHXText part;
  // Offsets are bytes of two-byte units: the part ends after unit 6, so at 12. Without a closing
  // mark the rest is taken, up to 20. Without an opening mark the result is 0.
  EXPECT_EQ(text.snarf(0, Text("<<"), Text(">>"), part), 12);
  EXPECT_EQ(part.utf8(), "b");
  EXPECT_EQ(text.snarf(12, Text("<<"), Text(">>"), part), 20);
  EXPECT_EQ(part.utf8(), "d");
  EXPECT_EQ(text.snarf(0, Text("["), Text(">>"), part), 0);

  const CHXText list = Text(" one ,\"t,wo\", three");
  std::vector<std::string> entries;
  for (uint32_t offset = 0; list.snarfEntry(offset, part);) entries.push_back(part.utf8());
  EXPECT_THAT(entries, ElementsAre("one", "t,wo", "three"));
}

}  // namespace
}  // namespace quelvix
