// Compares Zephrel with SQLite's FTS5 and with Xapian on one text, and prints Markdown tables.

#include <cstdio>
#include <exception>
#include <stdexcept>
#include <string_view>

#include "bench/engine.h"
#include "bench/measure.h"

namespace bench {
namespace {

constexpr const char* kUsage =
    "usage: engine_bench [--cpu-time] [--alone] TEXT\n"
    "  TEXT        pages that end in form feeds, as pdftotext writes them\n"
    "  --cpu-time  measure processor time, on a busy machine\n"
    "  --alone     run only Zephrel, to profile it\n";

constexpr int kRounds = 5;
constexpr size_t kQueriesOfEachKind = 300;
constexpr int kLargeCopies = 10;
constexpr double kMega = 1e6;

// One figure for each engine, Zephrel's first.
using Row = std::vector<double>;

// The engine is declared last and so destroyed first, which lets it close its files before the
// folder is deleted. The folder stays null until the first round of building.
struct Contestant {
  std::unique_ptr<WorkFolder> folder;
  std::unique_ptr<Engine> engine;
};

class Benchmark {
 public:
  // Zephrel must come first: the ratios divide by the first figure of a row, and the answers of
  // the first engine are the ones the others are held against. Run alone, it gives rows of one
  // figure and no ratios.
  Benchmark(Corpus corpus, Stopwatch stopwatch, bool alone)
      : corpus_(std::move(corpus)), stopwatch_(stopwatch) {
    contestants_.push_back({.engine = NewZephrel()});
    if (alone) return;
    contestants_.push_back({.engine = NewFts5()});
    contestants_.push_back({.engine = NewXapian()});
  }

  // The order matters, because the queries run on the indexes that the last round of building left
  // behind.
  void Run() {
    std::printf("%zu pages, %zu words. Medians of %d rounds, and of %zu queries of each kind.\n\n",
                corpus_.size(), CountWords(corpus_), kRounds, kQueriesOfEachKind);
    PrintHead();
    CompareBuilding();
    CompareQueries();
    ShowGrowth();
  }

 private:
  // Three engines give six columns: the work, three figures and two ratios. PrintRow must write as
  // many cells.
  void PrintHead() const {
    std::string names, ratios, rule = "|---|";
    for (const Contestant& contestant : contestants_) {
      names += " " + contestant.engine->Name() + " |";
      rule += "--:|";
      if (&contestant == &contestants_.front()) continue;
      ratios += " " + contestant.engine->Name() + " / Zephrel |";
      rule += "--:|";
    }
    std::printf("| work |%s%s\n%s\n", names.c_str(), ratios.c_str(), rule.c_str());
  }

  // The scale affects only the printed figures. With a scale of 1000, times of 0.002 and 0.003
  // seconds give 2.0 ms, 3.0 ms and a ratio of 1.50.
  static void PrintRow(std::string_view work, const Row& row, double scale, const char* unit) {
    std::printf("| %s |", std::string(work).c_str());
    for (const double figure : row) std::printf(" %.1f %s |", figure * scale, unit);
    for (size_t i = 1; i < row.size(); ++i) std::printf(" %.2f |", row[i] / row.front());
    std::printf("\n");
  }

  // The engines take turns, so that a passing load on the machine falls on them all.
  template <typename Measure>
  Row MedianOfRounds(Measure measure) {
    // One list for each engine, which gains one figure a round.
    std::vector<std::vector<double>> figures(contestants_.size());
    for (int round = 0; round < kRounds; ++round) {
      for (size_t i = 0; i < figures.size(); ++i) figures[i].push_back(measure(contestants_[i]));
    }
    Row row;
    for (const std::vector<double>& rounds : figures) row.push_back(Median(rounds));
    return row;
  }

  void CompareBuilding() {
    const Row times = MedianOfRounds([&](Contestant& contestant) {
      // Build wants an empty folder, so each round makes a new one, outside the timed part, and
      // thereby deletes that of the round before. The last one stays for the sizes and the
      // queries.
      contestant.folder = std::make_unique<WorkFolder>();
      return stopwatch_.Seconds(
          [&] { contestant.engine->Build(corpus_, 1, contestant.folder->Path()); });
    });
    Row sizes;
    for (const Contestant& contestant : contestants_) sizes.push_back(contestant.folder->Bytes());
    PrintRow("building", times, 1000, "ms");
    PrintRow("index size", sizes, 1 / kMega, "MB");
  }

  void CompareQueries() {
    for (Contestant& contestant : contestants_) contestant.engine->Open(contestant.folder->Path());
    std::vector<std::vector<double>> timesOf(contestants_.size());
    Row pagesFound;
    // The cast relies on kQueryKindNames listing the kinds in the order of the enum.
    for (size_t kind = 0; kind < kQueryKindNames.size(); ++kind) {
      const auto queries = DrawQueries(corpus_, static_cast<QueryKind>(kind), kQueriesOfEachKind);
      size_t pages = 0;
      // This also runs each query on each engine before the timing starts, so the timed rounds do
      // not include a query's first run.
      for (const Query& query : queries) pages += CheckAgreement(query);
      pagesFound.push_back(static_cast<double>(pages) / static_cast<double>(queries.size()));
      const Row times =
          MedianOfRounds([&](Contestant& contestant) { return Time(*contestant.engine, queries); });
      PrintRow(kQueryKindNames[kind], times, kMega, "µs");
      // Turned round from a row for each kind to a list for each engine, over which the means are
      // taken.
      for (size_t i = 0; i < times.size(); ++i) timesOf[i].push_back(times[i]);
    }
    Row means;
    // A geometric mean keeps the slow kinds from drowning the quick ones: 10 and 1000 µs give 100
    // µs, where the plain mean would be 505.
    for (const std::vector<double>& times : timesOf) means.push_back(GeometricMean(times));
    PrintRow("queries, geometric mean", means, kMega, "µs");
    std::printf("\nAll engines found the same pages for each query. Pages found, on average:");
    for (size_t kind = 0; kind < pagesFound.size(); ++kind) {
      std::printf("%s %s %.1f", kind == 0 ? "" : ",", std::string(kQueryKindNames[kind]).c_str(),
                  pagesFound[kind]);
    }
    std::printf(".\n");
  }

  // Returns how many pages the engines found.
  size_t CheckAgreement(const Query& query) {
    std::vector<uint32_t> expected;
    contestants_.front().engine->Search(query, expected);
    for (const Contestant& contestant : contestants_) {
      std::vector<uint32_t> pages;
      contestant.engine->Search(query, pages);
      // The vectors are compared element by element, so the same pages in another order would
      // count as a disagreement too.
      if (pages == expected) continue;
      throw std::runtime_error(contestant.engine->Name() + " finds other pages for " + query.first +
                               " " + query.second);
    }
    return expected.size();
  }

  // Gives the median over the queries of one round; MedianOfRounds then takes the median of these
  // over the rounds. The vector is emptied outside the timed part and keeps its capacity, so its
  // growth weighs little on later queries.
  double Time(Engine& engine, const std::vector<Query>& queries) const {
    std::vector<double> times;
    std::vector<uint32_t> pages;
    for (const Query& query : queries) {
      pages.clear();
      times.push_back(stopwatch_.Seconds([&] { engine.Search(query, pages); }));
    }
    return Median(times);
  }

  // Each round uses a new folder and a new engine, whose creation and destruction are part of the
  // time. The memory is one peak over all rounds of a size, while the size on disk is that of the
  // last round and must be read before its folder goes.
  void ShowGrowth() const {
    std::printf("\n| Zephrel | building | index size | peak memory |\n|---|--:|--:|--:|\n");
    for (const int copies : {1, kLargeCopies}) {
      std::vector<double> times;
      double bytes = 0;
      const double memory = PeakMemoryRise([&] {
        for (int round = 0; round < kRounds; ++round) {
          const WorkFolder folder;
          times.push_back(
              stopwatch_.Seconds([&] { NewZephrel()->Build(corpus_, copies, folder.Path()); }));
          bytes = folder.Bytes();
        }
      });
      std::printf("| %d × the text | %.1f ms | %.1f MB | %.1f MB |\n", copies, Median(times) * 1000,
                  bytes / kMega, memory / kMega);
    }
  }

  Corpus corpus_;
  Stopwatch stopwatch_;
  std::vector<Contestant> contestants_;
};

}  // namespace
}  // namespace bench

// The handler spans the whole function, so a failure in reading, building or searching ends as one
// line on stderr and status 1. Wrong usage gives 2.
int main(int argc, char** argv) try {
  bench::Stopwatch stopwatch;
  bool alone = false;
  int next = 1;
  // The last argument is the text and is never taken for an option. For "--alone book.txt" the
  // loop stops at 2, which is argc - 1. An unknown option stops it earlier, and a call without
  // arguments has 1 against 0, so both lead to the usage text.
  for (; next < argc - 1; ++next) {
    if (argv[next] == std::string_view("--cpu-time")) {
      stopwatch.clock = CLOCK_PROCESS_CPUTIME_ID;
    } else if (argv[next] == std::string_view("--alone")) {
      alone = true;
    } else {
      break;
    }
  }
  if (next != argc - 1) {
    std::fputs(bench::kUsage, stderr);
    return 2;
  }
  bench::Benchmark(bench::ReadCorpus(argv[next]), stopwatch, alone).Run();
  return 0;
} catch (const std::exception& error) {
  std::fprintf(stderr, "engine_bench: %s\n", error.what());
  return 1;
}
