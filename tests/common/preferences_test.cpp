/*
 * Checks the settings that are kept in the host's preferences: search options, the list of known
 * indexes, and the places that the user trusts. The tests write through the setters and read back
 * through getters, a copy of the stored cabinet or a newly built object, so that they see what was
 * stored. The index list is keyed by path, and its files need not exist.
 */
#include "common/registry/cab_calls.h"
#include "common/registry/index_trust.h"
#include "common/registry/preference_store.h"
#include "tests/common/common_test.h"

namespace quelvix {
namespace {

using testing::ElementsAre;

class PreferencesTest : public CommonTest {
 protected:
  // The path lies in the test's folder, but no file is made there.
  void Add(const std::string& name, IndexFlags flags = {true, true}) {
    CCabCalls::AddIndexToIndexInfo(CHXText::FromUtf8(name), HostPath(name + ".pdx"), flags);
  }

  static std::vector<std::string> ListedFiles() {
    std::vector<std::string> names;
    for (const CHXPathName& path : CCabCalls::GetIndexPaths()) names.push_back(path.getFilename());
    return names;
  }
};

TEST_F(PreferencesTest, OptionsHaveDefaultsAndKeepEachOther) {
  EXPECT_TRUE(CCabCalls::GetBGIndexingEnabled() && CCabCalls::GetSearchingEmbeddedIndexEnabled());
  EXPECT_TRUE(GetIgnoreDiacMode() && GetDisplayTitleMode());
  EXPECT_FALSE(GetIgnoreFHMode() || GetAlwaysAdvancedMode() || GetEnableSearchHighlights());
  EXPECT_EQ(CCabCalls::GetBGCacheSize(), 100);

  SetMaxDocsShowMode(7);
  SetIgnoreDiacMode(false);
  CCabCalls::SetBGCacheSize(5);
  // The host hands out a copy, which Adopt() takes over.
  const CHXCab stored = CHXCab::Adopt(host::CopyPreferenceCab("Search", "Options"));
  EXPECT_EQ(stored.getInt32("MaxDocs", 0), 7);
  EXPECT_EQ(stored.getInt32("CacheSize", 0), 5);
  // The fallback is the opposite of what was set, so this shows that the value was stored.
  EXPECT_FALSE(stored.getBool("IgnoreDiac", true));
  EXPECT_EQ(GetProximityRangeShowMode(), 900);
}

TEST_F(PreferencesTest, TheIndexListIsEditedByPath) {
  // Static, so that the lambda can count without a capture.
  static int changes = 0;
  gpIndexListChanged = [] { ++changes; };
  Add("a");
  Add("b", {.available = true, .checked = false});
  Add("c");
  CCabCalls::RemoveIndexFromIndexInfo(HostPath("a.pdx"));
  EXPECT_TRUE(CCabCalls::SetIndexFlags(HostPath("b.pdx"), {.available = false, .checked = true}));
  // Paths are compared with regard to case, so "B.pdx" is not in the list.
  EXPECT_FALSE(CCabCalls::SetIndexFlags(HostPath("B.pdx"), {}));
  CCabCalls::RemoveIndexFromIndexInfo(HostPath("a.pdx"));

  // Three additions, one removal and one change of flags; the two calls for paths that are not
  // listed report nothing.
  EXPECT_EQ(changes, 5);
  EXPECT_THAT(ListedFiles(), ElementsAre("b.pdx", "c.pdx"));
  const IndexFlags flags = CCabCalls::GetIndexFlags(HostPath("b.pdx")).value();
  // `checked` was taken over, while `available` is still true although false was passed.
  EXPECT_TRUE(flags.available && flags.checked);
  EXPECT_FALSE(CCabCalls::GetIndexFlags(HostPath("a.pdx")));
}

TEST_F(PreferencesTest, AnUnevenListIsStartedAfresh) {
  Add("a");
  // The entry with an empty name leaves the stored list inconsistent, and the next addition drops
  // everything before it.
  Add("");
  EXPECT_FALSE(CCabCalls::GetIndexInfo().IsConsistent());
  Add("c");
  EXPECT_THAT(ListedFiles(), ElementsAre("c.pdx"));
}

TEST_F(PreferencesTest, ReadsUpTo199PathsInAnyForm) {
  CHXCab column;
  // One more than is read: the last of the 200 is left out.
  for (int32_t i = 0; i < 200; ++i) column.setString(i, "/nowhere/a.pdx");
  column.setText(1, CHXText::FromUtf8("/nowhere/b.pdx").get());
  column.setInt32(2, 0);
  const miVector<CHXPathName> paths = CCabCalls::GetPathListEvenIfTheyDoNotExist(column);
  ASSERT_EQ(paths.size(), 199u);
  EXPECT_EQ(paths[0].diPath(), "/nowhere/a.pdx");
  EXPECT_EQ(paths[1].diPath(), "/nowhere/b.pdx");
  // An entry that is no path gives an empty one, so the later paths keep their positions.
  EXPECT_FALSE(paths[2]);
}

TEST_F(PreferencesTest, TrustLastsWhileTheHostRemembersTheAnswer) {
  using enum IndexLocationLists::Trust;
  const CHXText good = CHXText::FromUtf8("/good.pdx");
  const CHXText both = CHXText::FromUtf8("/both.pdx");
  IndexLocationLists lists;
  lists.Add(good, true);
  lists.Add(both, true);
  lists.Add(both, false);
  lists.Store();
  EXPECT_EQ(IndexLocationLists().TrustOf(good), kTrusted);
  // A place that is in both lists is distrusted.
  EXPECT_EQ(IndexLocationLists().TrustOf(both), kDistrusted);
  // The whole path has to match, not just its beginning.
  EXPECT_EQ(IndexLocationLists().TrustOf(CHXText::FromUtf8("/good.pd")), kUnknown);

  host::RememberAnswer(kLoadAssociatedIndexKey, 0);
  // With the remembered answer set to 0, storing gives up the lists that were read.
  IndexLocationLists().Store();
  EXPECT_EQ(IndexLocationLists().TrustOf(good), kUnknown);
}

}  // namespace
}  // namespace quelvix
