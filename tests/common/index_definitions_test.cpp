/*
 * Checks how an index definition file is read and when the index behind it counts as searchable.
 * The fixture keeps one path, "books.pdx", and Define() rewrites the file there, so each check
 * sees the definition written last. Some properties are loaded into an object by set(), others are
 * asked for by path. For validity the index proper matters too, which lies beside the definition
 * in "books/index.idx".
 */
#include "common/registry/index_kinds.h"
#include "common/registry/index_paths.h"
#include "common/registry/index_properties.h"
#include "tests/common/common_test.h"

namespace quelvix {
namespace {

class IndexDefinitionsTest : public CommonTest {
 protected:
  // The file has no cross-reference table, which the host makes up for.
  const CHXPathName& Define(const std::string& definition, const std::string& header = "%PDX-3.2") {
    WriteFile("books.pdx", header + "\n1 0 obj\n<< /PDX " + definition +
                               " >>\nendobj\ntrailer\n<< /Root 1 0 R >>\n%%EOF\n");
    return path_;
  }

  // Turns the result around: nothing means that the index is valid, otherwise it is the reason
  // that IsIndexValid() gave.
  std::optional<StrIDS> Fault() const {
    StrIDS reason = IDS_OK;
    return IsIndexValid(path_, &reason) ? std::nullopt : std::optional(reason);
  }

  CHXPathName path_ = HostPath("books.pdx");
};

TEST_F(IndexDefinitionsTest, LoadsEveryEntry) {
  CIndexProperties properties;
  // The raw string leaves \303\274 for the PDF parser, which makes of these octal escapes the two
  // UTF-8 bytes of "ü".
  ASSERT_EQ(properties.set(Define(R"(<<
      /Title (B\303\274cher) /Description (All) /Created (never) /LastUpdated (D:20200131)
      /NumDocs 12 /NumDummyWords 40 /StemmingLocale (DEU) /WordyVersion 65534
      /Options << /PageLevel true /NoModifiedDocMsg true /Tags [(H1) (P)] /XMPFields [(dc)]
                  /CustomFields [<< /Name (Due) /Type /D >> << /Type /I >>
                                 << /Name (Size) /Type /I >> << /Name (Note) /Type /N >>] >> >>)")),
            CIndexProperties::kLoaded);
  EXPECT_EQ(properties.title.utf8(), "Bücher");
  EXPECT_EQ(properties.description.utf8(), "All");
  // "never" is no date and leaves the field empty, while a date without a time is accepted.
  EXPECT_TRUE(!properties.created && properties.lastUpdated);
  EXPECT_EQ(properties.documentCount, 12);
  // An absent count is -1, which differs from a count of 0.
  EXPECT_EQ(properties.attachmentCount, -1);

  _t_SearchTagInfo* tags = properties.GetTagInfo();
  ASSERT_EQ(tags->count, 2);
  EXPECT_EQ(CHXTextRef(tags->tags[1]).utf8(), "P");
  // The caller owns the list and has to free it with the matching function.
  FreeTagInfo(tags);

  _t_SearchCustomFieldInfo* info = properties.GetCustomFieldInfo();
  std::string fields;
  for (const SearchCustomField& field : std::span(info->fields, info->count)) {
    fields += CHXTextRef(field.name).utf8() + std::to_string(field.type) + " ";
  }
  // The custom fields come first and the XMP fields after them with type 0. The field without a
  // name is left out, so five entries give four.
  EXPECT_EQ(fields, "Due1 Size2 Note0 dc0 ");
  FreeCustomFieldInfo(info);

  EXPECT_TRUE(CIndexProperties::IsPageLevelIndex(path_));
  // The entry says that there is no message, so the answer is its opposite.
  EXPECT_FALSE(CIndexProperties::WarnForChangedDocs(path_));
  EXPECT_EQ(CIndexProperties::GetNumDummyWords(path_), 40);
  EXPECT_EQ(CIndexProperties::GetStemmingLocale(path_), "DEU");
  EXPECT_EQ(CIndexProperties::GetWordyVersion(path_), 65534);
}

TEST_F(IndexDefinitionsTest, WhatIsMissingOrOfTheWrongTypeReadsAsItsDefault) {
  CIndexProperties properties;
  // No file has been written yet.
  EXPECT_EQ(properties.set(path_), CIndexProperties::kMissing);
  EXPECT_TRUE(CIndexProperties::WarnForChangedDocs(path_));
  EXPECT_EQ(properties.set(Define("<< >>", "%PDF-1.7")), CIndexProperties::kNotADefinition);
  EXPECT_EQ(properties.set(Define("null")), CIndexProperties::kCorrupt);

  Define(
      "<< /Title 7 /NumDocs (7) /WordyVersion 65535 /Options << /Tags [1] /CustomFields 1 >> >>");
  // An entry of the wrong type does not make the load fail.
  EXPECT_EQ(properties.set(path_), CIndexProperties::kLoaded);
  EXPECT_TRUE(properties.tags.empty());
  EXPECT_EQ(properties.documentCount, -1);
  // 65535 reads as 0, whereas 65534 is taken as it stands.
  EXPECT_EQ(CIndexProperties::GetWordyVersion(path_), 0);
  EXPECT_EQ(GetIndexTitle(path_, false).utf8(), "");
  // With true, an index without a usable title is called by its path.
  EXPECT_EQ(GetIndexTitle(path_, true).utf8(), PathOf("books.pdx"));
}

TEST_F(IndexDefinitionsTest, TheHeaderSaysTheKind) {
  const struct {
    const char* contents;
    int major;
    IndexType type;
  } cases[] = {{"%PDX-3.2", 3, IndexType::kEngine},   {"%PDX-12.0", 12, IndexType::kEngine},
               {"%PDX-2.0", 2, IndexType::kLegacy},   {"%PDX-1.0", 1, IndexType::kUnusable},
               {"%PDF-3.2", 0, IndexType::kUnusable}, {"%PDX-3.", 0, IndexType::kUnusable}};
  // The header alone is enough here. The major number may have several digits, and without a minor
  // number, as in "%PDX-3.", it reads as 0. Version 1 is recognized and still unusable.
  for (const auto& test : cases) {
    WriteFile("books.pdx", test.contents);
    EXPECT_EQ(IndexGetMajorVersion(path_), test.major) << test.contents;
    EXPECT_EQ(GetIndexType(path_), test.type) << test.contents;
  }
  EXPECT_EQ(IndexGetMajorAndMinorVersions(Define("null")).value().minor, 2);
}

TEST_F(IndexDefinitionsTest, SaysWhyAnIndexCannotBeSearched) {
  // A missing definition gives the same reason as one of an old version.
  EXPECT_EQ(Fault(), IDS_INCORRECTVERSION);
  Define("<< >>", "%PDX-2.0");
  EXPECT_EQ(Fault(), IDS_INCORRECTVERSION);
  Define("<< >>");
  EXPECT_EQ(Fault(), IDS_INDEXMISSING);
  WriteFile("books/index.idx", "garbage");
  EXPECT_EQ(Fault(), IDS_SEARCHENGINERROR);

  // Called for what it leaves behind: a sound "test.idx", whose session is closed on return, so
  // that the file can be moved to where the definition expects it.
  StoredRecord(StoreFiller);
  std::filesystem::rename(PathOf("test.idx"), PathOf("books/index.idx"));
  EXPECT_EQ(Fault(), std::nullopt);
  EXPECT_EQ(GetMDFolderPath(GetIndexFolderPath(path_)), PathOf("books/").string());
  Define("<< >>", "%PDX-4.0");
  // The index itself is still sound, but validity is stricter than GetIndexType(), which takes
  // later major versions as the engine's.
  EXPECT_EQ(Fault(), IDS_INCORRECTVERSION);
  gZephrelExists = false;
  // This reason wins over the version, which is still 4.0.
  EXPECT_EQ(Fault(), IDS_PDXOPENFORREADFAILED);
}

TEST_F(IndexDefinitionsTest, TheWarningAboutAnotherApplicationCanBeTurnedOff) {
  // The second answer also carries true, which silences the third call, so three calls raise two
  // alerts.
  answers_ = {{1, false}, {1, true}};
  for (int i = 0; i < 3; ++i) WarnForOtherAppUsingIndexingServices();
  ASSERT_EQ(alerts_.size(), 2u);
  EXPECT_THAT(alerts_[0].message, testing::HasSubstr("another application"));
}

}  // namespace
}  // namespace quelvix
