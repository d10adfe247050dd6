/*
 * Exercises the search functions offered to other plugins, and the points where the host consults
 * the plugin on opening a file and on quitting. Calls go through the search and host namespaces,
 * and the results show in the index list, the search window and the recorded alerts. The fixture
 * supplies one PDF and an index built over it.
 */
#include <gmock/gmock.h>

#include "host/core/idle.h"
#include "host/core/memory.h"
#include "host/core/text.h"
#include "host/files/path.h"
#include "host/viewer/interface.h"
#include "tests/harness/plugin_test.h"
#include "tests/harness/test_index.h"
#include "tests/harness/test_pdf.h"

namespace plenavo {
namespace {

using testing::HasSubstr;

class Tables : public harness::PluginTest {
 protected:
  Tables() { harness::MakeIndex(definition_, {document_}); }

  QVDoc Open(const std::filesystem::path& path) {
    return host::OpenInViewer(MakeLocalPath(path).get(), nullptr, nullptr, nullptr);
  }

  // Must stay ahead of definition_ and the constructor body, where the index is made from this
  // file.
  const std::filesystem::path document_ = harness::TestPdf({"word"}).Write(PathOf("a.pdf"));
  // The capital extension makes the tests cover a definition file that is not named in lower case.
  const std::filesystem::path definition_ = PathOf("lib.PDX");
};

TEST_F(Tables, OtherPluginsKeepTheListOfIndexes) {
  // Static, so that the callback can count without a capture.
  static int changes = 0;
  search::OnIndexListChange([] { ++changes; });
  SearchIndexList list = search::GetIndexList();
  // A PDF is no index definition: the call returns null and the listeners hear nothing.
  EXPECT_EQ(search::AddIndexEx(list, nullptr, MakeLocalPath(document_).get(), 0), nullptr);
  EXPECT_EQ(changes, 0);

  SearchIndex index = search::AddIndex(list, definition_.c_str(), kIndexChecked);
  ASSERT_NE(index, nullptr);
  EXPECT_GT(changes, 0);
  EXPECT_EQ(search::GetNthIndex(list, 0), index);
  EXPECT_EQ(search::GetNthIndex(list, 1), nullptr);
  EXPECT_EQ(search::GetIndexByPath(list, definition_.c_str()), index);
  EXPECT_EQ(Block<char>(search::GetIndexPath(index)).get(), definition_);
  EXPECT_EQ(search::GetIndexFlags(index), kIndexAvailable | kIndexChecked);
  // Clearing every flag still leaves kIndexAvailable, so a caller can take back kIndexChecked but
  // not the availability.
  EXPECT_EQ(search::SetIndexFlags(index, 0), kIndexAvailable);
  EXPECT_EQ(search::GetIndexFlags(nullptr), kIndexFlagsFailed);

  WriteFile("broken.pdx", "");
  // The path omits the extension of the file just written. The empty definition still gets an
  // entry in the list, but one without flags or title.
  SearchIndex broken = search::AddIndex(list, PathOf("broken").c_str(), 0);
  EXPECT_EQ(search::GetIndexFlags(broken), 0);
  EXPECT_EQ(search::GetIndexTitle(broken), nullptr);

  search::RemoveIndex(list, index);
  EXPECT_EQ(search::CountIndexList(list), 1);
  // Removing the first index moves the broken one from position 1 to 0.
  EXPECT_EQ(search::GetNthIndex(list, 0), broken);
}

TEST_F(Tables, AQueryOfAnotherPluginReachesTheSearchWindow) {
  std::string words;
  TheSearchWindow().submit = [&](const QVSearchRequest& request) {
    words = Utf8Of(request.words);
    // The handler returns true only for the expected options and a limit of 7, so the result of
    // ExecuteQuery checks both.
    return request.options == kOptionStemming && request.maxDocs == 7;
  };
  EXPECT_TRUE(search::ExecuteQuery("café", nullptr, nullptr, nullptr, nullptr, kOptionStemming,
                                   nullptr, false, 7, false));
  EXPECT_EQ(words, "café");
}

TEST_F(Tables, OpeningADefinitionFileSelectsItsIndex) {
  // Null means that no document came of it: the definition is taken over by the search window and
  // added to the list.
  EXPECT_EQ(Open(definition_), nullptr);
  EXPECT_TRUE(TheSearchWindow().isShown);
  EXPECT_EQ(TheSearchWindow().selectedIndex, definition_);
  EXPECT_EQ(search::CountIndexList(search::GetIndexList()), 1);

  EXPECT_EQ(Open(WriteFile("broken.pdx", "")), nullptr);
  ASSERT_EQ(alerts_.size(), 1);
  EXPECT_THAT(alerts_[0].message, HasSubstr("load the index (" + PathOf("broken.pdx").string()));

  // An ordinary PDF still opens as a document.
  EXPECT_NE(Open(document_), nullptr);
}

TEST_F(Tables, TheApplicationMayNotQuitWhileAnIndexIsEmbedded) {
  // Returning true lets the embedding continue. The lambda captures nothing, so it can be passed
  // as a plain callback.
  const auto goOn = [](float, SearchEIStatus, void*) -> HXBool { return true; };
  ASSERT_TRUE(search::EmbedIndex(host::DocumentOf(Open(document_)), goOn, nullptr));
  EXPECT_FALSE(host::MayQuit());
  ASSERT_EQ(alerts_.size(), 1);
  EXPECT_THAT(alerts_[0].message, HasSubstr("can not quit"));
  // Embedding finishes during idle time, and the ban on quitting ends with it.
  IdleUntilQuiet();
  EXPECT_TRUE(host::MayQuit());
}

}  // namespace
}  // namespace plenavo
