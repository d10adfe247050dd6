/*
 * Runs the indexes command and searches through index definitions, starting each test from
 * lib/all.pdx, an index of two small PDFs. A search reaches an index either because its definition
 * is named or, when no path is given, through the list of enabled ones. That list is kept in the
 * preferences, so within a test each command builds on what the earlier ones left there. Refusals
 * are checked by status 2 and by the line on the error output.
 */
#include <sys/stat.h>

#include <functional>

#include "tests/cli/command_test.h"
#include "tests/harness/plugin_test.h"
#include "tests/harness/test_index.h"

namespace harness {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

class IndexesCommand : public CommandTest<PluginTest> {
 protected:
  // "word" is in both documents and "b" only in the second, so queries can tell them apart. The
  // empty first page of a.pdf puts its hit on page 2.
  IndexesCommand() {
    MakeIndex(PathOf("lib/all.pdx"), {TestPdf({"", "a word"}).Write(PathOf("lib/a.pdf")),
                                      TestPdf({"word b"}).Write(PathOf("lib/b.pdf"))});
  }

  static std::string Listing() { return RunPlenavo({"indexes"}).out; }
};

TEST_F(IndexesCommand, SearchesAnIndexByNameOrWhileItIsEnabled) {
  EXPECT_EQ(Search({"word", "lib/all.pdx"}).out, "lib/a.pdf:2:a word\nlib/b.pdf:1:word b\n");
  EXPECT_THAT(Search({"--json", "word", "lib/all.pdx"}).out, HasSubstr(R"("source":"index")"));
  EXPECT_THAT(Search({"-E", "word", "lib/all.pdx"}).err, HasSubstr("--regex is ignored"));
  // With no path and no enabled index there is nothing to search, which is an error and not a
  // search without hits.
  EXPECT_EQ(Search({"word"}).status, 2);

  const std::string definition = PathOf("lib/all.pdx");
  EXPECT_EQ(RunPlenavo({"indexes", "add", "lib/all.pdx"}).status, 0);
  EXPECT_THAT(Listing(), StartsWith("enabled\t" + definition + "\t"));
  // Hits from a listed index carry full paths, while those above, from an index named by a
  // relative path, carry relative ones.
  EXPECT_EQ(Search({"-l", "--boolean", "word and not b"}).out, PathOf("lib/a.pdf").string() + "\n");

  EXPECT_EQ(RunPlenavo({"indexes", "disable", definition}).status, 0);
  EXPECT_THAT(Listing(), StartsWith("disabled\t"));
  EXPECT_EQ(Search({"word"}).status, 2);
  EXPECT_EQ(RunPlenavo({"indexes", "enable", definition}).status, 0);
  EXPECT_EQ(Search({"word"}).status, 0);

  EXPECT_EQ(RunPlenavo({"indexes", "remove", definition}).status, 0);
  EXPECT_EQ(Listing(), "");
  EXPECT_EQ(RunPlenavo({"indexes", "remove", definition}).status, 2);
}

TEST_F(IndexesCommand, TellsApartWhatCanBeWrongWithAnIndex) {
  WriteFile("old.pdx", "%PDX-2.0\n");
  WriteFile("new.pdx", "%PDX-9.0\n");
  WriteFile("text.pdx", "hello");
  // Only the definition is copied, without the folder of index data that belongs to it, so the
  // copy can be read but its index cannot be opened.
  fs::copy_file("lib/all.pdx", "alone.pdx");
  // The definition stays intact here; the damage is in the data it leads to.
  WriteFile("lib/all/index.idx", std::string(5000, 'x'));
  const std::pair<std::string, std::string> kCases[] = {
      {"gone.pdx", "No such file"}, {"old.pdx", "older format"},  {"new.pdx", "unknown version"},
      {"text.pdx", "not an index"}, {"alone.pdx", "cannot open"}, {"lib/all.pdx", "damaged"}};
  for (const auto& [name, says] : kCases) {
    // Searching and adding must give the same diagnosis.
    for (const Outcome& outcome : {Search({"word", name}), RunPlenavo({"indexes", "add", name})}) {
      EXPECT_THAT(LinesOf(outcome.err), ElementsAre(AllOf(HasSubstr(name), HasSubstr(says))));
      EXPECT_EQ(outcome.status, 2);
    }
  }
  EXPECT_EQ(Listing(), "");
}

// An index that has gone bad since it was enabled is named, with what is wrong with it.
TEST_F(IndexesCommand, NamesAnEnabledIndexThatCannotBeReadAndWhy) {
  const std::string definition = PathOf("lib/all.pdx");
  // A spare to restore the definition from after each round. The index data in lib/all is never
  // touched, so the definition is all that needs to come back.
  fs::copy_file(definition, "sound.pdx");
  ASSERT_EQ(RunPlenavo({"indexes", "add", definition}).status, 0);
  const std::pair<std::function<void()>, std::string> kCases[] = {
      {[this] { WriteFile("lib/all.pdx", "hello"); }, "not an index definition"},
      {[] { fs::remove("lib/all.pdx"); }, "No such file or directory"},
      {[] {
         fs::remove("lib/all.pdx");
         // Opening a FIFO for reading normally waits for a writer, so a search that didn't look at
         // the file's type would hang here.
         ASSERT_EQ(mkfifo("lib/all.pdx", 0600), 0);
       },
       "not a regular file"},
  };
  for (const auto& [spoil, says] : kCases) {
    SCOPED_TRACE(says);
    spoil();
    const Outcome outcome = Search({"word"});
    EXPECT_THAT(LinesOf(outcome.err), ElementsAre("plenavo: " + definition + ": " + says));
    EXPECT_EQ(outcome.status, 2);
    fs::remove(definition);
    fs::copy_file("sound.pdx", definition);
    // The restored index works without being enabled again, so the failed search has not dropped
    // it from the list.
    EXPECT_EQ(Search({"word"}).status, 0);
  }
}

// No term of the engine holds so long a word, and one that held its beginning would find others.
TEST_F(IndexesCommand, RefusesAWordTooLongToBeLookedUp) {
  // The two words have 61 letters and differ only in the last, so cutting them to 60 would make
  // them the same word.
  const std::string shared(60, 'z');
  MakeIndex(
      PathOf("lib/long.pdx"),
      {TestPdf({"first " + shared + "a", "second " + shared + "b"}).Write(PathOf("lib/c.pdf"))});
  const Arguments kQueries[] = {
      {"-w", shared + "a"}, {"first " + shared + "a"}, {"--all", "-w", shared + "a first"}};
  for (Arguments arguments : kQueries) {
    arguments.emplace_back("lib/long.pdx");
    const Outcome outcome = Search(arguments);
    EXPECT_EQ(outcome.out, "");
    EXPECT_THAT(LinesOf(outcome.err), ElementsAre(HasSubstr("too long for an index")));
    EXPECT_EQ(outcome.status, 2);
  }
}

// A condition applies to the whole of a boolean query, as it does in a search of documents.
TEST_F(IndexesCommand, RefusesWhatNoRoadCanSearch) {
  // Put between two pairs of parentheses, the first query would become "((word)) or ((word))",
  // which is well formed. It has to be judged as it was given, before anything is joined to it.
  const struct {
    Arguments arguments;
    std::string says;
  } kCases[] = {
      {{"--boolean", "--where", "author=nobody", "word)) or ((word"}, "malformed"},
      {{"--boolean", "(word"}, "malformed"},
      {{"wo\\u0000rd"}, "U+0000"},
  };
  for (auto [arguments, says] : kCases) {
    arguments.emplace_back("lib/all.pdx");
    const Outcome outcome = Search(arguments);
    EXPECT_EQ(outcome.out, "") << arguments.back();
    EXPECT_THAT(LinesOf(outcome.err), ElementsAre(HasSubstr(says)));
    EXPECT_EQ(outcome.status, 2);
  }
}

TEST_F(IndexesCommand, StillReportsTheHitsOfADocumentThatIsGone) {
  fs::remove("lib/a.pdf");
  const Outcome outcome = Search({"word", "lib/all.pdx"});
  // The index still supplies the file and page of the hit, but the context after the second colon
  // is empty.
  EXPECT_EQ(outcome.out, "lib/a.pdf:2:\nlib/b.pdf:1:word b\n");
  EXPECT_THAT(LinesOf(outcome.err), ElementsAre(HasSubstr("lib/a.pdf")));
  EXPECT_EQ(outcome.status, 2);
}

// They may hold the user's list, which a list of the one index added must not replace.
TEST_F(IndexesCommand, LeavesPreferencesThatCannotBeReadAsTheyAre) {
  // This index is sound, so adding it can fail only because of the preferences.
  MakeIndex(PathOf("other.pdx"), {TestPdf({"word c"}).Write(PathOf("c.pdf"))});
  ASSERT_EQ(RunPlenavo({"indexes", "add", "lib/all.pdx"}).status, 0);
  const fs::path stored = PathOf("config/plenavo/preferences");
  const std::string before = ReadFile(stored);
  fs::permissions(stored, fs::perms::none);

  for (const Arguments& command :
       {Arguments{"indexes"}, Arguments{"indexes", "add", "other.pdx"}}) {
    // The superuser may read a file whatever its mode, so the commands have to run without those
    // rights.
    const Outcome outcome = Process(Plenavo(command), DropPrivileges).Wait();
    EXPECT_EQ(outcome.out, "");
    EXPECT_THAT(LinesOf(outcome.err),
                ElementsAre(HasSubstr(stored.string() + ": Permission denied; ")));
    EXPECT_EQ(outcome.status, 2);
  }
  // The mode must come back before the checks below, which read the file themselves and through
  // the command.
  fs::permissions(stored, fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(ReadFile(stored), before);
  EXPECT_THAT(Listing(), StartsWith("enabled\t" + PathOf("lib/all.pdx").string() + "\t"));
}

}  // namespace
}  // namespace harness
