/*
 * Checks which language the plug-in's texts and icons come from. The tests set the language of the
 * host or of the environment, run the initialization again and read the text that names the
 * language in use. The last one runs the real program instead, which takes its language from the
 * command line.
 */
#include "support/resources/language.h"

#include <cstdlib>

#include "host/viewer/interface.h"
#include "support/resources/named_data.h"
#include "support/text/text.h"
#include "tests/harness/host_test.h"
#include "tests/harness/process.h"
#include "tests/harness/test_pdf.h"

namespace quelvix {
namespace {

namespace fs = std::filesystem;

class LanguageTest : public harness::HostTest {
 protected:
  static std::string LanguageAfterInit() {
    EXPECT_TRUE(mdCommonInit());
    return CHXText(IDS_LANGUAGE).utf8();
  }
};

TEST_F(LanguageTest, TheLibraryOfTheHostsLanguageServesTextsAndIcons) {
  plenavo::SetInterfaceLanguage("DEU");
  ASSERT_EQ(LanguageAfterInit(), "DEU");
  EXPECT_EQ(CHXText(IDS_AVAILABLE).utf8(), "Verfügbar");
  EXPECT_EQ(CHXText(IDS_READY).utf8(), "");

  uint32_t size = 0;
  EXPECT_TRUE(mdGetDataFromName("C_ActiveChecked_Sm_N.png", size));
  EXPECT_FALSE(mdGetDataFromName("C_ActiveUnchecked_Sm_N.png", size));
}

TEST_F(LanguageTest, TheEnvironmentCountsOnlyWhenTheHostHasNoLanguage) {
  EXPECT_EQ(LanguageAfterInit(), "ENU");
  setenv("PLEN_LANG", "DEU", 1);
  // The variable stays set during the loop below, so ENU there shows that a language named by the
  // host wins even when no library serves it.
  EXPECT_EQ(LanguageAfterInit(), "DEU");
  // English, a language without a library, and a code that is no language.
  for (const char* code : {"ENU", "FRA", "XYZ"}) {
    plenavo::SetInterfaceLanguage(code);
    EXPECT_EQ(LanguageAfterInit(), "ENU") << code;
  }
}

TEST_F(LanguageTest, ACodeThatIsAPathLoadsNothing) {
  fs::current_path(PathOf(""));
  fs::create_directory("Quelvix.x");
  // A working library lies exactly where the code would lead if it were pasted into a file name.
  // ENU therefore means that the code was refused, not that no file was found.
  fs::copy_file(GERMAN_LIBRARY, "Quelvix.x/y");
  setenv("PLEN_LANG", "x/y", 1);
  EXPECT_EQ(LanguageAfterInit(), "ENU");
}

TEST_F(LanguageTest, TheRealPlugInReadsBooleanQueriesInThatLanguage) {
  const fs::path pdf = harness::TestPdf({"Sonne", "Mond"}).Write(PathOf("a.pdf"));
  const std::vector<std::string> search = {"search",    "--no-cache",       "--language", "DEU",
                                           "--boolean", "Sonne oder Stern", pdf};
  EXPECT_EQ(harness::RunPlenavo(search).status, 1);
  // The child process inherits the variable and can then find the German library, with which
  // "oder" joins the two words. Sonne alone is enough for a hit.
  setenv("LD_LIBRARY_PATH", fs::path(GERMAN_LIBRARY).parent_path().c_str(), 1);
  EXPECT_EQ(harness::RunPlenavo(search).status, 0);
}

}  // namespace
}  // namespace quelvix
