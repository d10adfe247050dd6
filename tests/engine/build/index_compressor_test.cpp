/*
 * Checks the compressor at its two extremes: a session without words, which leaves a partition of
 * nothing but its header, and a leaf page that fills up, which sends lists to the word data. The
 * first test drives the compressor directly and the second goes through a whole index.
 */
#include "engine/build/compressor/index_compressor.h"

#include <gtest/gtest.h>

#include "engine/core/api/handles.h"
#include "tests/engine/support/test_index.h"

namespace zephrel {
namespace {

TEST(IndexCompressorTest, SessionThatStoredNothingIsOnlyAHeader) {
  const ScratchFolder folder;
  int32_t status = kIxOk;
  IndexCompressorT compressor;
  compressor.CompressIndex({.mergedRun = CreateTemporaryFile(),
                            .countFile = CreateTemporaryFile(),
                            .weightFile = CreateTemporaryFile(),
                            .recordCount = 3,
                            .options = {.indexType = kIxWordIndex}},
                           Status(&status));
  EXPECT_TRUE(compressor.EmptySession());
  // The three input files were handed over to the call, and they are gone while the compressor
  // still lives.
  EXPECT_TRUE(folder.TemporaryFiles().empty());

  const TemporaryFile file = CreateTemporaryFile();
  // The order matters: the blank header keeps the place that the full one fills in at the end, and
  // reading needs the file back at its start.
  ASSERT_TRUE(compressor.WriteBlankHeader(*file) &&
              compressor.CopyDataToDataFile(nullptr, 100, Status(&status)) &&
              compressor.WriteFullHeader() && file->SeekBeginning());
  const PartitionHeader header = PartitionHeader::Read(*file);
  EXPECT_EQ(header.length, 650);
  EXPECT_EQ(header.recordCount, 3);
  EXPECT_FALSE(header.hasWordLists || header.hasDocumentWeights);
}

// The lists have 195 bytes, so the first leaf takes twenty of them and then has room for six keys
// without their lists. The seventh opens the next leaf.
TEST(IndexCompressorTest, ListThatDoesNotFitItsLeafGoesToTheWordData) {
  const ScratchFolder folder;
  TestIndex index(folder, {.type = kIxRecordIndex});
  std::string letters;
  // Every record gets the same 28 letters, so all 28 lists are equally long and only the room on
  // the leaf decides where a list goes.
  for (char letter = 'A'; letter < 'A' + 28; ++letter) letters += {letter, ' '};
  index.Add(Records(630, letters));

  PartitionReaderT& reader = *index.Manager()->Readers()[0];
  std::string places;
  for (bool more = reader.FindNthKey(1); more; more = reader.NextKeyOfAnyType()) {
    places += reader.IsOnDisk() ? 'd' : 'i';
  }
  // The seventh d is the 27th key, whose list stays in the word data although it opens a new leaf.
  // The 28th list is back on the leaf.
  EXPECT_EQ(places, std::string(20, 'i') + "ddddddd" + "i");
}

}  // namespace
}  // namespace zephrel
