/*
 * Checks the cabinet, which keeps typed values under keys, and the ini functions, which keep them
 * as text under a section and a key. The cabinet tests cover missing values, lists, paths and
 * encoded keys. The ini tests write values and read them back, with attention to defaults, key
 * length and buffers that are too small.
 */
#include <gmock/gmock.h>

#include "support/preferences/cabinet.h"
#include "support/preferences/ini.h"
#include "support/strings/dual_strings.h"
#include "support/strings/utf16.h"
#include "tests/harness/host_test.h"

namespace quelvix {
namespace {

using testing::ElementsAre;

using CabinetTest = harness::HostTest;
using IniTest = harness::HostTest;

TEST_F(CabinetTest, GettersFallBackAndSettersCreate) {
  // A cabinet without storage still answers with defaults. A setter creates the storage, but not
  // for a null key.
  CHXCab cab = CHXCab::Adopt(nullptr);
  EXPECT_EQ(cab.getInt32("n", 7), 7);
  EXPECT_EQ(cab.getType("n"), kCabMissing);
  cab.setInt32(nullptr, 1);
  EXPECT_TRUE(cab == nullptr);

  const uint8_t bytes[] = {1, 0, 2};
  cab.setBinData("bytes", bytes);
  cab.putCab(0, CHXCab().detach());
  cab.getCabRef(0).setString("name", "inner");
  // The number 0 and the string "0" are the same key. The copy keeps the inner cabinet alive after
  // its entry is removed.
  const CHXCab copy = cab.getCabRef("0");
  cab.remove(0);
  EXPECT_STREQ(copy.getString("name"), "inner");
  EXPECT_THAT(cab.getBinData("bytes"), ElementsAre(1, 0, 2));
  HXCabType type = kCabMissing;
  EXPECT_STREQ(cab.getNthEntry(0, &type), "bytes");
  EXPECT_EQ(type, kCabBinary);
  EXPECT_EQ(cab.getNthEntry(1), nullptr);
}

TEST_F(CabinetTest, AListEndsAtAGapOrAtItsLimit) {
  // Of 250 texts 199 come back, which is the limit. Later the empty third text ends the list at 2,
  // although texts follow it.
  miVector<CHXText> texts(250, CHXText('x'));
  CHXCab cab;
  cab.setTextList(texts);
  EXPECT_EQ(cab.getTextList(texts), 199);
  texts[2].makeEmpty();
  cab.setTextList(texts);
  EXPECT_EQ(cab.getTextList(texts), 2);
}

TEST_F(CabinetTest, PathsComeFromPathsStringsAndTexts) {
  const std::string name = WriteFile("é.pdx", "");
  const CHXPathName path(name.c_str(), true);
  // putPath empties the path it is given, so a copy is handed over and path stays usable for the
  // comparison.
  CHXPathName givenAway = path;
  CHXCab cab;
  cab.putPath(0, givenAway);
  cab.setString(1, name.c_str());
  cab.setText(2, CHXText::FromUtf8(name).get());
  // A value that is no path gives an empty path, so the later positions in the list do not shift.
  cab.setBool(3, true);
  EXPECT_FALSE(givenAway);

  miVector<CHXPathName> paths;
  cab.getPathList(paths);
  EXPECT_THAT(paths, ElementsAre(path, path, path, CHXPathName()));
}

TEST_F(CabinetTest, RectanglesAndEncodedKeys) {
  CHXCab cab;
  HXRect rect{1, 2, 3, 4};
  cab.setRect(&rect);
  // An edge of 0 has no entry: this must remove the 1 stored before, and getRect then gives 0 for
  // the missing key.
  rect = {0, 6, 7, 8};
  cab.setRect(&rect);
  cab.getRect(&rect);
  EXPECT_FALSE(cab.known("left"));
  EXPECT_THAT(rect, testing::FieldsAre(0, 6, 7, 8));

  std::string text = "old";
  CHXCab::keyEncode(text, "a/\xE9");
  EXPECT_EQ(text, "612FE9");
  // Lower-case digits are accepted, and a single digit at the end counts as the high half: 6
  // becomes 0x60.
  CHXCab::keyDecode(text, "612f6");
  EXPECT_EQ(text, "a/\x60");
}

TEST_F(IniTest, ValuesGoOutAndBackByFormat) {
  const std::unique_ptr<Ini> ini = Ini_New();
  // The number is added to the key, giving "Key3". The x value is in 1/65536ths: -0x18001 is
  // -98305, and divided by 65536 that is -1.500015259.
  EXPECT_TRUE(Ini_Printf(*ini, "Key", 3, "bdxs", {1, -12, -0x18001, "the rest, too"}));
  char text[64];
  Ini_ReadString("Quelvix", "Key3", nullptr, text);
  EXPECT_STREQ(text, "Y -12 -1.500015259 the rest, too");

  HXBool truth = false;
  int16_t number = 0;
  HXFixed fixed = 0;
  // Blanks in the format do not matter, and s takes the rest of the line with its comma and blank.
  EXPECT_TRUE(Ini_Scanf(*ini, "Key", 3, "b dzxs", {&truth, &number, &fixed, std::span(text)}));
  // A negative fixed-point number comes back as it went out.
  EXPECT_THAT(std::tuple(truth, number, fixed), testing::FieldsAre(1, -12, -0x18001));
  EXPECT_STREQ(text, "the rest, too");
}

TEST_F(IniTest, MissingEmptyAndOverlongKeysGiveTheDefault) {
  const std::string longest(31, 'k');
  // A null string leaves an empty value, which reads as the default just like a missing key.
  Ini_SaveString("S", "Empty", nullptr);
  EXPECT_TRUE(Ini_SaveInt("S", longest.c_str(), 5));
  // A longer key is refused rather than cut to another key.
  EXPECT_FALSE(Ini_SaveInt("S", (longest + "k").c_str(), 6));
  EXPECT_EQ(Ini_ReadInt("S", longest.c_str(), 9), 5);
  for (const std::string& key : {longest + "k", std::string("Empty"), std::string("Missing")}) {
    EXPECT_EQ(Ini_ReadInt("S", key.c_str(), 9), 9) << key;
  }
}

TEST_F(IniTest, WideStringsAreCutToWhatFits) {
  // The low byte of each of these units is 0, so code that stopped at a zero byte would lose text.
  const std::string wide = std::string(kWideMark) + BigEndianFromUnits(std::u16string(70, u'Ā'));
  // The added zero and the one from c_str together form the whole 0 unit that ends a wide string.
  const std::string terminated = wide + '\0';
  const char* const list[] = {nullptr, terminated.c_str()};
  Ini_SaveURL("Site", list);

  char text[256];
  EXPECT_EQ(Ini_ReadString("URL", "Site1", nullptr, text), 126U);
  char* const buffers[] = {nullptr, text};
  // Ten bytes hold the mark (2), three units (6) and the terminator (2), hence the first 8 bytes
  // of wide.
  Ini_RestoreURL("Site", buffers, 10);
  EXPECT_EQ(DualView(text), wide.substr(0, 8));
}

}  // namespace
}  // namespace quelvix
