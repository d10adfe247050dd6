// Killed processes, full disks and company.

#include <sys/resource.h>

#include <chrono>
#include <csignal>
#include <functional>
#include <list>
#include <optional>
#include <thread>
#include <tuple>

#include "indexing/cache/cache_files.h"
#include "tests/indexing/command_test.h"

namespace quelvix {
namespace {

using harness::Outcome;
using harness::Plenavo;
using harness::Process;
using harness::ReadFile;
using testing::AnyOf;
using testing::ElementsAre;
using testing::IsEmpty;
using Clock = std::chrono::steady_clock;

// Runs the command as a process of its own, so that a kill or a file limit strikes that process
// and not the test.
class InterruptionsTest : public CommandTest {
 protected:
  // Kills the command at moments spread over its whole run. `check` follows each run, and has to
  // leave things as they were before it.
  static void KillAtManyMoments(const std::vector<std::string>& arguments,
                                const std::function<void()>& check) {
    constexpr int kMoments = 20;
    const Clock::time_point start = Clock::now();
    harness::RunPlenavo(arguments);
    const Clock::duration wholeRun = Clock::now() - start;
    // The undisturbed run changes things too, so they are put back before the first kill.
    check();

    for (int moment = 1; moment <= kMoments; ++moment) {
      SCOPED_TRACE(moment);
      Process process(Plenavo(arguments));
      // Multiplied before it is divided, to lose no precision. If the whole run took 400 ms, the
      // kills come after 20, 40 and so on up to 400 ms; the last ones may find the command already
      // done.
      std::this_thread::sleep_for(wholeRun * moment / kMoments);
      process.Signal(SIGKILL);
      // The check must not read files while the process can still write them.
      process.Wait();
      check();
    }
  }

  static Outcome RunWithFilesUpTo(rlim_t bytes, const std::vector<std::string>& arguments) {
    const rlimit limit = {bytes, bytes};
    // Set in the child before the command runs, with the hard limit as low as the soft one. The
    // test itself can go on writing files of any size.
    return Process(Plenavo(arguments), [&] { setrlimit(RLIMIT_FSIZE, &limit); }).Wait();
  }

  // Runs the command until it has made a whole index for a query of its own, and kills it then.
  // Answers the index that it left.
  std::optional<fs::path> KillOnceATemporaryIndexIsWhole(
      const std::vector<std::string>& arguments) const {
    // Looks for an index that is complete at this moment. A .tmp file anywhere in the folder means
    // that one is still being written, and an index no larger than an empty one does not count.
    const auto wholeIndex = [this]() -> std::optional<fs::path> {
      std::optional<fs::path> found;
      for (const fs::directory_entry& entry :
           fs::recursive_directory_iterator(PathOf("tmp"), ec_)) {
        const std::string name = entry.path().filename();
        if (name.ends_with(".tmp")) return std::nullopt;
        if (name.starts_with(kTemporaryKeyPrefix) && name.ends_with(".idx") &&
            entry.file_size(ec_) > kEmptyIndexSize) {
          found = entry.path();
        }
      }
      return found;
    };
    constexpr int kTries = 20;
    // The command may finish between two looks without its index being seen, so it gets several
    // runs.
    for (int run = 0; run < kTries; ++run) {
      Process process(Plenavo(arguments));
      while (!process.HasEnded()) {
        const std::optional<fs::path> index = wholeIndex();
        if (!index) continue;
        process.Signal(SIGKILL);
        // 128 + 9 = 137 tells that the kill ended the process. With another status it ended by
        // itself first, and what it left is not what the test needs.
        if (process.Wait().status != 128 + SIGKILL) return std::nullopt;
        return index;
      }
    }
    return std::nullopt;
  }

  // The word needle is on pages 3 and 30; the source tells whether the answer came from the pages,
  // the cache or the embedded index.
  static auto FoundIn(const std::string& source) {
    return ElementsAre("3 " + source, "30 " + source);
  }

  const fs::path pdf_ = harness::TestPdf(ManyPages(30)).Write(PathOf("docs/a.pdf"));
  const std::string original_ = ReadFile(pdf_);
  mutable std::error_code ec_;  // The folder changes while it is read.
};

TEST_F(InterruptionsTest, AKilledEmbeddingLeavesTheOldFileOrAValidNewOne) {
  KillAtManyMoments({"embed", pdf_}, [&] {
    // The kill came before the file was replaced, so there is nothing to check or put back.
    if (ReadFile(pdf_) == original_) return;
    EXPECT_EQ(harness::RunProgram({"qpdf", "--check", pdf_}).status, 0);
    EXPECT_THAT(Find({"needle", pdf_}), FoundIn("index"));
    // The next run must again start from a file without an index.
    WriteFile("docs/a.pdf", original_);
  });
}

TEST_F(InterruptionsTest, AKilledUpdateLeavesTheOldIndexOrOneNewOne) {
  harness::RunPlenavo({"embed", pdf_});
  const std::string embedded = ReadFile(pdf_);
  const size_t indexSize = embedded.size() - original_.size();
  KillAtManyMoments({"embed", pdf_}, [&] {
    // Asked before the bytes are compared, as an index must answer whether the old file or a new
    // one is in place.
    EXPECT_THAT(Find({"needle", pdf_}), FoundIn("index"));
    if (ReadFile(pdf_) == embedded) return;
    EXPECT_EQ(harness::RunProgram({"qpdf", "--check", pdf_}).status, 0);
    // Rules out a second index beside the first. With 10000 bytes of PDF and an index of 4000, the
    // limit is 16000, while two indexes would take about 18000.
    EXPECT_LT(ReadFile(pdf_).size(), embedded.size() + indexSize / 2);
    WriteFile("docs/a.pdf", embedded);
  });
}

TEST_F(InterruptionsTest, TheCacheHealsAfterAKilledSearch) {
  KillAtManyMoments({"search", "needle", pdf_}, [&] {
    // The kill decides whether a usable cache file exists, so this search may have to read the
    // pages. It then writes the file that the next search must find.
    EXPECT_THAT(Find({"needle", pdf_}), AnyOf(FoundIn("pages"), FoundIn("cache")));
    EXPECT_THAT(Find({"needle", pdf_}), FoundIn("cache"));
    // One file means that nothing half-written was left beside the good one.
    EXPECT_EQ(CacheContents().size(), 1);
    fs::remove_all(cache_);
  });
}

// A query builds an index of its own for a document without an identifier, in the process's own
// temporary folder. Earlier versions built it in the cache, under one name for all documents.
TEST_F(InterruptionsTest, AnIndexThatAKilledSearchBuiltForItselfAnswersForNoOtherDocument) {
  // With many hits the index lies whole for a while before its search is done with it.
  std::string page;
  for (int line = 0; line < 40; ++line) page += "spline interpolation\n";
  const fs::path big =
      harness::TestPdf(std::vector(2000, page)).NoId().Write(PathOf("docs/big.pdf"));
  const fs::path small =
      harness::TestPdf({"moon and tide", "", "tide"}).NoId().Write(PathOf("small.pdf"));

  const std::optional<fs::path> left = KillOnceATemporaryIndexIsWhole(
      {"search", "--boolean", "-c", "interpolation and spline", big});
  ASSERT_TRUE(left);
  EXPECT_THAT(CacheContents(), IsEmpty());
  const fs::path earlier = cache_ / (std::string(kTemporaryKeyPrefix) + "SearchIndex.idx");
  // Plants the big document's index under the old common name. A search of the small document that
  // trusted it would find the words of the big one.
  fs::copy_file(*left, earlier);

  const auto expectRightAnswers = [&](const std::function<void()>& inChild) {
    // The first query has hits only in the big document, so for the small one it must print
    // nothing and end with 1. The second must find the small document's own words.
    for (const auto& [words, out, status] :
         {std::tuple{"interpolation and spline", std::string(), 1},
          std::tuple{"moon and tide", small.string() + ":2\n", 0}}) {
      SCOPED_TRACE(words);
      const Outcome outcome =
          Process(Plenavo({"search", "--boolean", "-c", words, small}), inChild).Wait();
      EXPECT_EQ(outcome.out, out);
      EXPECT_EQ(outcome.err, "");
      EXPECT_EQ(outcome.status, status);
    }
  };
  {
    SCOPED_TRACE("a cache that cannot be written");
    // In a folder without write permission the planted file cannot be deleted, so the answers have
    // to be right while it lies there.
    fs::permissions(cache_, fs::perms::owner_read | fs::perms::owner_exec);
    // Root is not held back by permission bits, so the child has to give up its privileges for the
    // folder to be closed to it.
    expectRightAnswers(harness::DropPrivileges);
    fs::permissions(cache_, fs::perms::owner_all);
    EXPECT_TRUE(fs::exists(earlier));
  }
  // Its temporary folder goes too, once it cannot be one that a process is only just making.
  const fs::path killedFolder = left->parent_path();
  // Still there after the searches above, so its going below is due to its age.
  EXPECT_TRUE(fs::exists(killedFolder));
  // Makes the folder look two minutes old without waiting.
  fs::last_write_time(killedFolder, fs::file_time_type::clock::now() - std::chrono::minutes(2));
  expectRightAnswers({});
  EXPECT_THAT(CacheContents(), IsEmpty());
  EXPECT_FALSE(fs::exists(killedFolder));
}

TEST_F(InterruptionsTest, AFullDiskFailsAnEmbeddingPlainlyAndLeavesThePdf) {
  Outcome outcome;
  // The limit grows by half each time, 256, 384, 576 and so on, so that writes fail at many
  // different points until the embedding fits.
  for (rlim_t bytes = 256; (outcome = RunWithFilesUpTo(bytes, {"embed", pdf_})).status != 0;
       bytes += bytes / 2) {
    SCOPED_TRACE(bytes);
    ASSERT_EQ(outcome.status, 2);
    // The whole of the error output has to match, and no part of the pattern but the end takes a
    // line break, so the message is a single line.
    EXPECT_THAT(outcome.err, testing::MatchesRegex("plenavo: [^\n]*a.pdf: [^\n]*(Disk space full|"
                                                   "for writing|File too large)[^\n]*\n"));
    ASSERT_TRUE(ReadFile(pdf_) == original_);
    EXPECT_THAT(harness::ListTree(PathOf("docs")), ElementsAre("a.pdf"));
    EXPECT_THAT(harness::ListTree(PathOf("tmp")), IsEmpty());
  }
  EXPECT_THAT(Find({"needle", pdf_}), FoundIn("index"));
}

TEST_F(InterruptionsTest, AFullDiskCostsASearchOnlyItsCacheFile) {
  // Runs until the limit is large enough for the cache file to be kept. Up to then each search
  // must still answer in full.
  for (rlim_t bytes = 256; CacheContents().empty(); bytes += bytes / 2) {
    const Outcome outcome = RunWithFilesUpTo(bytes, {"search", "-c", "needle", pdf_});
    ASSERT_EQ(outcome.status, 0) << bytes << outcome.err;
    ASSERT_EQ(outcome.out, pdf_.string() + ":2\n");
  }
  EXPECT_EQ(CacheContents().size(), 1);
  EXPECT_THAT(Find({"needle", pdf_}), FoundIn("cache"));
}

TEST_F(InterruptionsTest, AFullDiskLeavesNoPartOfAnEmbeddedIndexToAnswerLater) {
  Embedded(pdf_);
  for (rlim_t bytes = 256;; bytes += bytes / 2) {
    SCOPED_TRACE(bytes);
    // Each round starts without a cache, so that an earlier round cannot answer for it.
    fs::remove_all(cache_);
    const Outcome outcome = RunWithFilesUpTo(bytes, {"search", "--json", "needle", pdf_});
    ASSERT_EQ(outcome.status, 0) << outcome.err;
    ASSERT_THAT(outcome.out, testing::ContainsRegex(R"("page":3,.*\n.*"page":30,)"));
    EXPECT_THAT(harness::ListTree(PathOf("tmp")), IsEmpty());
    // The limit now leaves room to take the index out of the PDF. In the rounds before, the search
    // answered from another source.
    if (outcome.out.find(R"("source":"index")") != std::string::npos) break;
    // Without a limit, the search must take the index from the PDF again and not use a part left
    // by the failed attempt.
    EXPECT_THAT(Find({"needle", pdf_}), FoundIn("index"));
  }
}

TEST_F(InterruptionsTest, EightSearchesAtOnceAllAnswer) {
  const std::string plainLine = pdf_.string() + ":2\n";
  const std::string embeddedLine = Embedded(WriteFile("docs/b.pdf", original_)).string() + ":2\n";
  for (int round = 0; round < 3; ++round) {
    // All eight are started before the first is waited for, so they meet in the same cache.
    std::list<Process> searches;
    for (int i = 0; i < 8; ++i) {
      searches.emplace_back(
          Plenavo({"search", "-c", i % 2 ? "--all" : "--boolean", "needle", PathOf("docs")}));
    }
    for (Process& search : searches) {
      const Outcome outcome = search.Wait();
      EXPECT_EQ(outcome.status, 0) << outcome.err;
      // The two documents may come in either order, but each line has to be whole and appear once.
      EXPECT_THAT(outcome.out, AnyOf(plainLine + embeddedLine, embeddedLine + plainLine));
    }
  }
  // The cache file must still be usable after 24 searches that shared it.
  EXPECT_THAT(Find({"needle", pdf_}), FoundIn("cache"));
}

}  // namespace
}  // namespace quelvix
