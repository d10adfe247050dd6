/*
 * Works the preferences window as a user would and checks what is stored, what a later search does
 * with it and what other plug-ins are told. Drive opens the window and runs a script against it.
 * Finds then searches in a new process, so an option has an effect there only if it was really
 * stored. The cache, the engine flag and the provider callback are set up by the tests that need
 * them, after LoadPlugin.
 */
#include "common/plugin_state.h"
#include "common/registry/cab_calls.h"
#include "common/registry/search_options.h"
#include "host/api/search.h"
#include "host/ui/windows/preferences_window.h"
#include "indexing/cache/cache_manager.h"
#include "tests/dialogs/support/dialog_test.h"
#include "tests/harness/test_pdf.h"

namespace quelvix {
namespace {

using harness::RunPlenavo;
using harness::TestPdf;
using plenavo::RunPreferencesWindow;
using testing::ElementsAre;

// Global because the callbacks that fill it capture nothing.
std::vector<int32_t> gHeard;

class PreferencesTest : public harness::DialogTest {
 protected:
  // The key moves the focus to the field, and ctrl+a selects the old number so that typing
  // replaces it.
  void Enter(const std::string& key, const std::string& number) const {
    user_.Press({key, "ctrl+a"});
    user_.Type(number);
  }

  // The documents in which another process finds the words.
  static std::string Finds(std::vector<std::string> query) {
    query.insert(query.begin(), {"search", "-l", "--no-cache"});
    query.emplace_back("pdfs");
    return RunPlenavo(query).out;
  }

  std::vector<std::string> Cached() const { return harness::ListTree(gpCacheDir->diPath()); }

  const harness::User user_{"Preferences"};
};

TEST_F(PreferencesTest, EachOptionIsStoredAndChangesTheNextSearch) {
  LoadPlugin();
  search::OnAlwaysAdvancedChange([](HXBool value) { gHeard.push_back(value); });
  TestPdf({"résumé ＡＢＣ one two three four tide"}).Write(PathOf("pdfs/a.pdf"));
  TestPdf({"tide"}).Write(PathOf("pdfs/b.pdf"));
  // Only the first search finds the file: diacritics are ignored by default, but the width of
  // Asian letters is not.
  EXPECT_EQ(Finds({"resume"}) + Finds({"abc"}), "pdfs/a.pdf\n");
  EXPECT_EQ(Finds({"--near", "one tide"}), "pdfs/a.pdf\n");
  EXPECT_EQ(Finds({"tide"}), "pdfs/a.pdf\npdfs/b.pdf\n");

  Drive(RunPreferencesWindow, [&] {
    user_.Sees({"Search*", "[ ] Ignore Asian…", "[x] Ignore Diacritics…", "[ ] Always…",
                "[x] Show…", "[ ] Enable search…", "<500>", "<900>",
                "Fast Find makes future searches…", "[x] Enable fast find", "<100>", "MB"});
    EXPECT_FALSE(user_.CanSee("Search provider…"));
    user_.Click("[ ] Ignore Asian…");
    user_.Press({"alt+d", "alt+a", "alt+t", "alt+h"});
    Enter("alt+r", "0");
    Enter("alt+w", "2");
    Enter("alt+c", "7654321");
    // Unticking this disables the cache size, so that number has to be typed first.
    user_.Click("[x] Enable fast find");
    // Numbers out of range are moved to the nearest limit: 0 becomes 1, and 7654321 becomes
    // 100000.
    user_.Sees({"<1>", "<2>", "(100000)"});
    user_.Click("[OK]");
  });
  EXPECT_THAT(gHeard, ElementsAre(1));
  EXPECT_EQ(Finds({"resume"}), "");
  EXPECT_EQ(Finds({"abc"}), "pdfs/a.pdf\n");
  // The words "one" and "tide" are four apart, beyond the new range of 2.
  EXPECT_EQ(Finds({"--near", "one tide"}), "");
  // Two files match, but the limit of documents is now 1.
  EXPECT_EQ(Finds({"tide"}), "pdfs/a.pdf\n");

  Drive(RunPreferencesWindow, [&] {
    user_.Sees({"[x] Ignore Asian…", "[ ] Ignore Diacritics…", "[x] Always…", "[ ] Show…",
                "[x] Enable search…", "<1>", "<2>", "[ ] Enable fast find", "(100000)"});
    Enter("alt+r", "99999");
    // Return closes the window while the field still has the focus, so the number must be limited
    // on this path too: 99999 is stored as 10000.
    user_.Press({"Return"});
  });
  EXPECT_EQ(GetMaxDocsShowMode(), 10000);
  // Still a single call, as the second session did not touch that option.
  EXPECT_THAT(gHeard, ElementsAre(1));
}

TEST_F(PreferencesTest, PurgeEmptiesTheCacheAndCancelStoresNothing) {
  for (const char* word : {"tide", "moon"}) {
    const auto pdf =
        TestPdf(std::vector<std::string>(3, word)).Write(PathOf(word + std::string(".pdf")));
    ASSERT_EQ(RunPlenavo({"search", word, pdf}).status, 0);
  }
  LoadPlugin();
  // An assertion, since front() below needs a file to be there.
  ASSERT_EQ(Cached().size(), 2);
  const std::string inUse = Cached().front();
  // A cache file's name without its extension is the key of its lock. While the lock is held,
  // purging has to spare this file and say so.
  std::optional<CacheLock> lock(std::filesystem::path(inUse).stem().string());

  Drive(RunPreferencesWindow, [&] {
    user_.Click("[Purge Cache Contents]");
    Dismiss("Some files could not be deleted.…");
    EXPECT_THAT(Cached(), ElementsAre(inUse));
    harness::OnGtkThread([&] { lock.reset(); });
    user_.Click("[Purge Cache Contents]");
    user_.Click("[x] Enable fast find");
    user_.Sees({"(100)"});
    // The close box drops the unticked option, but the purge took effect at once and is not
    // undone.
    user_.HitCloseBox();
  });
  EXPECT_THAT(Cached(), ElementsAre());
  EXPECT_TRUE(CCabCalls::GetBGIndexingEnabled());
}

TEST_F(PreferencesTest, WithoutTheEngineTheCacheOptionsAreHiddenAndKept) {
  LoadPlugin();
  gZephrelExists = false;
  CCabCalls::SetBGCacheSize(42);
  Drive(RunPreferencesWindow, [&] {
    user_.Sees({"<500>"});
    EXPECT_FALSE(user_.CanSee("Range of words…"));
    EXPECT_FALSE(user_.CanSee("Fast Find makes…"));
    // OK must not write the hidden options, or the 42 set above would be lost.
    user_.Click("[OK]");
  });
  EXPECT_TRUE(CCabCalls::GetBGIndexingEnabled());
  EXPECT_EQ(CCabCalls::GetBGCacheSize(), 42);
}

TEST_F(PreferencesTest, AnotherPlugInOffersProvidersAndHearsOfTheChoice) {
  LoadPlugin();
  search::SetProviderCallback([](SearchProviderRequest request, int32_t index, void*) {
    if (request == kProviderChosen) gHeard.push_back(index);
    // The loop runs for a request for the list and is skipped for others. Provider 1 is offered as
    // the current one.
    for (int32_t n = 0; request == kProvidersList && n < 25; ++n) {
      search::AppendProvider(CHXText(n).get(), n == 1);
    }
    return 1;
  });

  Drive(RunPreferencesWindow, [&] {
    user_.Sees({"Search provider…", "<1>"});
    user_.Click("[OK]");
  });
  // OK without a new choice does not call the provider back.
  EXPECT_THAT(gHeard, ElementsAre());

  Drive(RunPreferencesWindow, [&] {
    user_.Press({"alt+s", "End"});
    // Of the 25 providers offered, the list keeps 0 to 18, so End lands on 18.
    user_.Sees({"<18>"});
    user_.Click("[OK]");
  });
  EXPECT_THAT(gHeard, ElementsAre(18));
  EXPECT_EQ(search::SelectedProvider(), 18);
}

}  // namespace
}  // namespace quelvix
