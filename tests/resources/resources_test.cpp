/*
 * Checks the lookups of texts, icons and raw resources, from the string table up to the calls that
 * fill buffers, text objects and streams. The fixture initializes the plug-in's resources before
 * each test, and the lookups then read from that shared state. Missing names and damaged data are
 * tried beside the good ones, since each kind of lookup reports a failure in its own way.
 */
#include "host/viewer/resources.h"

#include <gmock/gmock.h>

#include "host/api/cabinets.h"
#include "host/viewer/preferences.h"
#include "host/viewer/string_table.h"
#include "resources/directory.h"
#include "support/resources/named_data.h"
#include "support/resources/strings.h"
#include "support/text/text.h"
#include "tests/harness/host_test.h"

namespace quelvix {
namespace {

using namespace std::string_literals;

class ResourcesTest : public harness::HostTest {
 protected:
  ResourcesTest() { mdCommonInit(); }
};

TEST_F(ResourcesTest, EveryIdHasAText) {
  for (uint32_t id = IDS_LANGUAGE; id <= IDS_ERROR_CANT_EMBED_CERTIFIED; ++id) {
    EXPECT_FALSE(CHXText(StrIDS{id}).isEmpty()) << KeyOfString(StrIDS{id});
  }
  // Plain numbers tie the ids to their texts, so a change in the order of the ids shows here.
  EXPECT_EQ(CHXText(StrIDS{3}).utf8(), "Search");
  EXPECT_EQ(CHXText(StrIDS{40}).utf8(), " of ");
  EXPECT_EQ(CHXText(StrIDS{93}).utf8(), "&Don't ask me again for this index.");
}

TEST_F(ResourcesTest, LookupsCutLongTextsAndTellOfMissingOnes) {
  constexpr StrIDS kBeyondTheLast{IDS_ERROR_CANT_EMBED_CERTIFIED + 1};
  // Room for four characters and the closing zero, hence "Unti".
  char buffer[5];
  EXPECT_STREQ(mdGetString(IDS_UNTITLED, buffer, sizeof buffer), "Unti");
  EXPECT_EQ(mdGetString(kBeyondTheLast, buffer, sizeof buffer), nullptr);
  EXPECT_EQ(miGetZStringFromStrID("/Mine", buffer, sizeof buffer), nullptr);
  miAddZString("/Mine", "new");
  EXPECT_STREQ(miGetZStringFromStrID("/Mine", buffer, sizeof buffer), "new");

  const CHXText text(IDS_OK);
  // The two calls treat a missing text differently: an unknown id leaves the old content, while an
  // unknown name empties it.
  miGetZStringEx(kBeyondTheLast, text.get());
  EXPECT_EQ(text.utf8(), "OK");
  miGetZStringExFromStrID("/Nobody's", text.get());
  EXPECT_EQ(text.utf8(), "");
}

TEST_F(ResourcesTest, APreferenceMarksEveryText) {
  plenavo::OverridePreference(kViewerSection, kStringFilterKey, int32_t{kFilterReverse});
  EXPECT_EQ(CHXText(IDS_OK).utf8(), "KO");
}

TEST_F(ResourcesTest, ATableIsStoredExactlyAndADamagedOneHoldsNothing) {
  const std::string table(*plenavo::ResourceBytes(gHandle, 10000, "ZDCT"));
  // The s suffix keeps the whole literal, which a conversion from a plain C string would cut at
  // the first zero byte.
  EXPECT_EQ(table,
            "ZString Binary Format\2\5\0\0\5\0\0\0en_US\0\0\0\0\x59"
            "\1\0\0\0\1\0\0\0\1\0\0\0\x19\0\0\0\x0C\0\0\0"
            "\0\0\0\0\x19\0\0\0\0\0\x0C\0"
            "IDS_FULL_NAME_LOCALIZABLES\0e\0a\0r\0c\0h\0\0\0\xFF\xFF"s);
  // Each shorter piece, from no bytes to all but the last, has to be turned down without a result.
  for (size_t size = 0; size < table.size(); ++size) {
    EXPECT_FALSE(plenavo::FindInStringTable(table.substr(0, size), "IDS_FULL_NAME_LOCALIZABLE"));
  }
  // Only the last two bytes change. The lookup has to come to an end and find nothing, not go
  // round for ever.
  const std::string circular = table.substr(0, table.size() - 2) + "\0\0"s;
  EXPECT_FALSE(plenavo::FindInStringTable(circular, "IDS_OK"));
}

TEST_F(ResourcesTest, TheCallbacksServeTheDirectory) {
  EXPECT_STREQ(_localFindResource(nullptr, 10000, nullptr, nullptr)->type, "ZDCT");
  // Finding ignores the case of the type, while the enumeration below does not: "pngi" reaches no
  // callback and gives 0.
  EXPECT_STREQ(_localLoadResource(nullptr, _localFindResource(nullptr, 10000, "exvw", "")),
               "_RefValue0000000f");
  EXPECT_EQ(_localFindResource(nullptr, 10000, "EXVW", "other"), nullptr);

  std::vector<uint32_t> ids;
  const auto collect = [](void*, const char*, uint32_t id, void* data) {
    static_cast<std::vector<uint32_t>*>(data)->push_back(id);
    // A result other than zero does not stop the enumeration; all four ids still arrive, and 7 is
    // handed back.
    return 7;
  };
  EXPECT_EQ(_enumResourcesInType(nullptr, "pngi", collect, &ids), 0);
  EXPECT_EQ(_enumResourcesInType(nullptr, "PNGI", collect, &ids), 7);
  EXPECT_THAT(ids, testing::ElementsAre(0x67F8E2DE, 0x84C3F6F7, 0x036EDF43, 0x1AAC6E1C));
}

TEST_F(ResourcesTest, AnIconComesAsABlockOrAsAStream) {
  constexpr char kName[] = "C_InactiveChecked_Sm_N.png";
  uint32_t size = 0;
  const HostBlock<char> block = mdGetDataFromName(kName, size);
  // The size is needed because a PNG holds zero bytes.
  const std::string bytes(block.get(), size);
  EXPECT_THAT(bytes, testing::StartsWith("\x89PNG"));

  const OwnedStream stream = mdGetIconDataFromName(kName);
  std::string streamed;
  char piece[50];
  // The icon is gathered in pieces of at most 50 bytes until a read gives none, which covers reads
  // that start in the middle.
  while (const int32_t count = host::ReadStream(piece, 1, sizeof piece, stream.get())) {
    streamed.append(piece, static_cast<size_t>(count));
  }
  EXPECT_EQ(streamed, bytes);

  // A name has to match in its case and with its extension.
  for (const char* other : {"C_InactiveChecked_Sm_N.PNG", "C_InactiveChecked_Sm_N", "a.bundle"}) {
    EXPECT_FALSE(mdGetIconDataFromName(other)) << other;
  }
}

}  // namespace
}  // namespace quelvix
