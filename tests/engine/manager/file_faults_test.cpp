#include "tests/engine/support/file_faults.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "tests/engine/support/index_contents.h"

namespace zephrel {
namespace {

enum class Fault {
  kOnce,      // One operation fails.
  kFullDisk,  // From then on nothing can be written.
  kDeath,     // From then on nothing works, as if the process were gone.
};

// Makes a change to an index, and answers the first status that is negative.
using Change = std::function<int32_t(TestIndex&, const ScratchFolder&)>;

bool Fails(Fault fault, int sinceFirst, std::string_view call) {
  if (sinceFirst < 0) return false;
  return sinceFirst == 0 || fault == Fault::kDeath ||
         (fault == Fault::kFullDisk && call == "pwrite");
}

int32_t AddPartition(TestIndex& index, const ScratchFolder& folder) {
  int32_t status = kIxOk;
  ::IndexerT* indexer = ixStartIndexingSession(index.Manager(), &status);
  if (status < 0) return status;
  // What fails while the session is fed must fail its end too, so only that is checked.
  ixSetFinalIndexDataFileNameAndPosition(indexer, folder.Path().c_str(), "added", &status);
  ixStoreRecordData(indexer, Bytes(70000, 'd').data(), 70000, &status);
  for (int i = 0; i < 9000; ++i) {
    WordTypeT word = Word(i % 1000 == 0 ? "rare" : "common");
    ixIndexWord(indexer, &word, &status);
  }
  ixFinalProcessIndex(index.Manager(), indexer, nullptr, 100, &status);
  if (status < 0) {
    ixAbortIndexingSession(indexer);
    return status;
  }
  // A failed activation destroys the indexer, and its temporary files with it.
  return StatusOf(ixMakeIndexActive, index.Manager(), indexer, nullptr, 100);
}

int32_t CloseWithDeletions(TestIndex& index, const ScratchFolder&) {
  Call(ixUnDeleteRecordNum, index.Manager(), 2);
  index.Delete({1, 3, 4});
  return StatusOf(ixCloseIndex, index.Manager());
}

int32_t Optimize(TestIndex& index, const ScratchFolder& folder) {
  const int32_t status = StatusOf(ixOptimizeIndex, index.Manager(), 2);
  if (status < 0) return status;
  return StatusOf(ixEndOptimization, index.Manager(), folder.Path("merged").c_str(),
                  kIxDeleteMergedPartitions);
}

class FileFaultsTest : public testing::TestWithParam<std::tuple<uint32_t, Fault>> {
 protected:
  struct Outcome {
    bool faulted = false;
    int32_t status = kIxOk;
    std::string contents;
  };

  // Makes the change to a fresh index, with a fault at the given file operation.
  Outcome Run(const Change& change, int faultAt) {
    const uint32_t storage = std::get<0>(GetParam());
    const Fault fault = std::get<1>(GetParam());
    const ScratchFolder folder;
    TestIndex index(folder, {.params = {storage, kIxParamVariableRecordData}});
    for (const char* word : {"a", "b", "c"}) index.Add({word, "all"});
    index.Delete({2, 5});
    index.Reopen();

    Outcome outcome;
    bool filesMayStay = false;
    {
      int operation = 0;
      const FileFaults faults([&](std::string_view call) {
        const bool fails = Fails(fault, operation++ - faultAt, call);
        outcome.faulted |= fails;
        filesMayStay |= fails && call == "unlink";
        return fails;
      });
      outcome.status = change(index, folder);
    }
    index.ReopenAbandoned();
    outcome.contents = Contents(index);
    if (!filesMayStay) {
      EXPECT_THAT(folder.TemporaryFiles(), testing::IsEmpty());
      EXPECT_THAT(folder.Files(), testing::Each(testing::Not(testing::EndsWith(".tmp"))));
    }
    index.Add({"later"});
    EXPECT_NE(HitsOf(index, "later"), "");
    return outcome;
  }

  // Fails the first operation, then the second, and so on until none fails. A call may succeed in
  // spite of a fault, since a write is tried twice, but then only with the whole of its change.
  void FailEachOperation(const Change& change) {
    constexpr int kNever = 1'000'000;
    const std::string before = Run([](auto&, auto&) { return kIxOk; }, kNever).contents;
    const std::string after = Run(change, kNever).contents;
    ASSERT_NE(before, after);
    int failures = 0;
    for (int faultAt = 0;; ++faultAt) {
      SCOPED_TRACE(faultAt);
      const Outcome outcome = Run(change, faultAt);
      ASSERT_TRUE(outcome.contents == after || (outcome.status < 0 && outcome.contents == before));
      if (!outcome.faulted) break;
      failures += outcome.status < 0;
    }
    EXPECT_GT(failures, 0);
  }
};

TEST_P(FileFaultsTest, AddingAPartition) { FailEachOperation(AddPartition); }

TEST_P(FileFaultsTest, ClosingWithDeletions) { FailEachOperation(CloseWithDeletions); }

TEST_P(FileFaultsTest, Optimizing) { FailEachOperation(Optimize); }

INSTANTIATE_TEST_SUITE_P(, FileFaultsTest,
                         testing::Combine(testing::Values(kIxParamSingleFile, kIxParamDistributed),
                                          testing::Values(Fault::kOnce, Fault::kFullDisk,
                                                          Fault::kDeath)));

}  // namespace
}  // namespace zephrel
