/*
 * Checks how single UTF-16 characters are folded to plain letters, both directly and through a
 * table filled in advance.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/zephrel.h"

namespace {

std::u16string Fold(std::u16string_view text, BooleanT small) {
  std::u16string folded;
  for (uint16_t character : text) {
    ucNormalizeChar(&character, small);
    folded.push_back(character);
  }
  return folded;
}

TEST(Normalize, FoldsDecoratedLettersToEitherCase) {
  const std::u16string_view text = u"AzÅřðŁǢœάϱβϖϲϯ";
  EXPECT_EQ(Fold(text, 1), u"azardlæœαρβωσϯ");
  EXPECT_EQ(Fold(text, 0), u"AZARDLÆŒΑΡΒΩΣϮ");
  // Only 1 selects small letters; 2 gives capitals just as 0 does.
  EXPECT_EQ(Fold(text, 2), Fold(text, 0));

  const std::u16string_view unlisted = u"@1ßØøıŐςϳЖ\uffff";
  EXPECT_EQ(Fold(unlisted, 1), unlisted);
  EXPECT_EQ(Fold(unlisted, 0), unlisted);
}

TEST(Normalize, ATableFoldsOnlyWhatItCovers) {
  // The length is the code of É, 201, so the entries run from 0 to 200. È is the last one covered,
  // and É comes back unchanged.
  std::vector<uint16_t> table(u'É');
  ucInitializeNormalizationTable(table.data(), table.size(), 1);
  uint16_t last = u'È';
  uint16_t beyond = u'É';
  EXPECT_EQ(ucTableNormalizeChar(table.data(), &last, table.size()), u'e');
  EXPECT_EQ(last, u'e');
  EXPECT_EQ(ucTableNormalizeChar(table.data(), &beyond, table.size()), u'É');
}

}  // namespace
