/*
 * Tests indexes that keep each partition in a file of its own, while the main file holds only the
 * names. BuildApart writes such a partition without an index, Append hands it to the index under
 * test, and Locations reaches the stored names directly to inspect or change them. Changes made
 * through Locations take effect when the partitions are next loaded, so those tests reload a
 * partition or start a new session.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/api/handles.h"
#include "tests/engine/support/index_contents.h"

namespace zephrel {
namespace {

using testing::ElementsAre;

class DistributedTest : public testing::Test {
 protected:
  // Writes a partition of one word without any index, and answers its path.
  std::string BuildApart(const std::string& name, const std::string& text) {
    ::IndexCreationParametersT params;
    // The partition takes over the options of the index, so that the two agree when it is
    // appended.
    params.options = index_.Manager()->Index().mainFile.Header().options;
    ::IndexerT* indexer = Call(ixStartDistributedIndexingSession, &params);
    Call(ixSetFinalIndexDataFileNameAndPosition, indexer, folder_.Path().c_str(), name.c_str());
    WordTypeT word = Word(text);
    Call(ixIndexWord, indexer, &word);
    Call(ixEndDistributedIndexingSession, indexer, nullptr, 100);
    return folder_.Path(name);
  }

  // Answers the status, so that tests can check refusals as well as success.
  int32_t Append(const std::string& path) {
    return StatusOf(ixAppendDistributedDataToIndex, index_.Manager(), path.c_str());
  }

  PartitionLocations& Locations() { return index_.Manager()->Index().locations; }

  ScratchFolder folder_;
  TestIndex index_{folder_, {.params = {kIxParamDistributed}}};
};

TEST_F(DistributedTest, MainFileHoldsOneRecordForEachPartitionInEitherFormat) {
  for (const auto& [magic, size] : {std::pair("D8BE8174", 256), std::pair("ADEAFCAB", 2048)}) {
    TestIndex index(folder_, {.params = {kIxParamDistributed}}, "other");
    Bytes file = ReadFile(index.Path());
    // The magic is replaced while the index has no partitions, so no name record of the other size
    // exists yet. Reopening then makes the index use the format of that magic.
    std::ranges::copy(Hex(magic), &file[4096]);
    WriteFile(index.Path(), file);
    index.Reopen();
    index.Add({"a", "b"});
    index.Add({"a"});
    index.Reopen();
    // The first partition holds records 1 and 2, so the only record of the second becomes 3.
    EXPECT_EQ(HitsOf(index, "a"), "1.1 3.1");

    // The names are padded with zeros to the record size, and the empty deleted list follows
    // directly. Comparing up to the end of the file also shows that nothing comes after it.
    std::string body(2 * size, '\0');
    body.replace(0, 2, "p1").replace(size, 2, "p2");
    body += AsText(Hex("AB12CD34 00000001 00000000"));
    EXPECT_EQ(AsText(ReadFile(index.Path())).substr(4580), body);
  }
}

TEST_F(DistributedTest, PartitionBuiltApartJoinsARunningSession) {
  index_.Add({"a"});
  EXPECT_EQ(Append(BuildApart("apart", "a")), kIxOk);
  // The running session sees the partition without a reload, and its record 1 is counted on as
  // record 2.
  EXPECT_EQ(HitsOf(index_, "a"), "1.1 2.1");
  EXPECT_THAT(Locations().ReadNames(), ElementsAre("p1", "apart"));
  EXPECT_THAT(folder_.TemporaryFiles(), ElementsAre());
}

TEST_F(DistributedTest, WhatCouldNotBeLoadedAgainIsNotAppended) {
  WriteFile(folder_.Path("junk"), Bytes(1000, 0xFF));
  std::filesystem::create_directory(folder_.Path(std::string(200, 'd')));
  EXPECT_EQ(Append(folder_.Path("junk")), kIxCorrupt);
  EXPECT_EQ(Append(folder_.Path("missing")), kIxCannotOpen);
  // The name has 200 + 1 + 55 = 256 characters and would fill a whole record without a zero to end
  // it. It is split between a folder and a file because common file systems take at most 255 bytes
  // for one name.
  EXPECT_EQ(Append(BuildApart(std::string(200, 'd') + "/" + std::string(55, 'n'), "a")),
            kIxBadKeyLength);
  // None of the refused partitions may be counted.
  EXPECT_EQ(index_.Manager()->NumPartitions(), 0);
}

TEST_F(DistributedTest, FullIndexRefusesAnotherPartition) {
  const std::string path = BuildApart("apart", "a");
  Call(ixEndRetrievalSession, index_.Manager());
  // The same file can be appended again and again, which spares building 2048 partitions.
  for (int i = 0; i < 2048; ++i) ASSERT_EQ(Append(path), kIxOk);
  EXPECT_EQ(Append(path), kIxGeneralError);
  // The count is read back from the file, to show that the refused partition left no trace in it.
  Call(ixReloadIndex, index_.Manager());
  EXPECT_EQ(index_.Manager()->NumPartitions(), 2048);
}

TEST_F(DistributedTest, NameThatLeadsOutOfTheBaseDirectoryIsRefused) {
  index_.Add({"a"});
  // The base is a folder below the one that holds p1, so each of these names leads to a file that
  // exists. The refusal is therefore due to the path and not to a missing file.
  const std::string inner = folder_.Path("temporary/");
  for (const std::string& name :
       {std::string("../p1"), std::string("./../p1"), folder_.Path("p1")}) {
    Locations().WritePartitionLocation(0, name);
    // The session has to end first, because the names are resolved when the next one starts.
    Call(ixEndRetrievalSession, index_.Manager());
    Call(ixSetBaseDistributedIndexDirectory, index_.Manager(), inner.c_str());
    EXPECT_EQ(StatusOf(ixStartRetrievalSession, index_.Manager()), kIxCannotOpen) << name;
  }
}

TEST_F(DistributedTest, NullBaseDirectoryIsNone) {
  const char* const none = nullptr;
  EXPECT_EQ(StatusOf(ixSetBaseDistributedIndexDirectory, index_.Manager(), none), kIxOk);
}

TEST_F(DistributedTest, PartitionCanBeMovedToAnotherFile) {
  index_.Add({"a", "a"});
  index_.Add({"b"});
  BuildApart("new", "c");
  // There is no partition p3 to replace.
  EXPECT_THROW(Locations().ChangePartitionLocation("new", "p3"), StatusError);
  // A name longer than its record is an error, not a move that silently did not happen.
  EXPECT_THROW(Locations().ChangePartitionLocation(std::string(2048, 'n'), "p1"), StatusError);
  // The answer is the place of the replaced partition, counted from 0, which the reload below
  // needs.
  EXPECT_EQ(Locations().ChangePartitionLocation("new", "p1"), 0);
  index_.Manager()->Index().partitions.ReloadDistributedPartition(0);
  // The new first partition has one record instead of two, so the record of b moves from 3 to 2.
  EXPECT_EQ(Contents(index_), "b 1 1: 2.1\nc 1 1: 1.1\n1\n2\n");
}

TEST_F(DistributedTest, SingleFileIndexTakesInAPartitionFileAndDeletesIt) {
  TestIndex single(folder_, {.params = {kIxParamSingleFile}}, "single");
  int32_t status = kIxOk;
  single.Manager()->Index().AddPartitionToIndex(BuildApart("apart", "a"), Status(&status));
  EXPECT_EQ(HitsOf(single, "a"), "1.1");
  // The partition now lives inside the single file, so its own file must be gone.
  EXPECT_THAT(folder_.Files(), ElementsAre("index", "single"));
}

}  // namespace
}  // namespace zephrel
