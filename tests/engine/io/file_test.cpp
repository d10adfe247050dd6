/*
 * Exercises FileClassT on real files in a scratch folder: its number formats, buffering, shared
 * sub-files, creation rules, forced closing and block cache. Results are mostly checked by reading
 * the file by name with ReadFile, past the object under test, which is why a Close usually comes
 * first. The cache tests use the same trick the other way round and change the file behind the
 * object's back.
 */
#include "engine/core/io/file.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include "engine/core/io/temporary_file.h"
#include "tests/engine/support/scratch_folder.h"

namespace zephrel {
namespace {

namespace fs = std::filesystem;

class FileTest : public testing::Test {
 protected:
  // A file whose every page is filled with the page's number.
  FileClassT& PagedFile(uint32_t pages) {
    // The fill value is cut to a byte, so pages can be told apart only up to 256 of them.
    for (uint32_t page = 0; page < pages; ++page) file_->Write(Bytes(kPage, page));
    return *file_;
  }

  static constexpr uint32_t kPage = 1024;
  // Declared before file_, so that it is set up first and destroyed last.
  ScratchFolder folder_;
  TemporaryFile file_ = CreateTemporaryFile();
};

TEST_F(FileTest, StoresNumbersBigEndian) {
  ASSERT_TRUE(file_->WriteLong(0x01020304) && file_->WriteShort(0x0506) &&
              file_->WriteFloat(1.5f) && file_->WriteOffset(0x12345678) &&
              file_->Write(Hex("FFFFFFFF 00000005")) && file_->PutCh(9) && file_->Close());
  EXPECT_EQ(ReadFile(file_->Name()),
            Hex("01020304 0506 3FC00000 0000000012345678 FFFFFFFF00000005 09"));

  uint32_t number = 0;
  uint16_t small = 0;
  float real = 0;
  uint8_t byte = 0;
  ASSERT_TRUE(file_->Open(OpenMode::kReadOnly));
  EXPECT_TRUE(file_->ReadLong(number) && number == 0x01020304);
  EXPECT_TRUE(file_->ReadShort(small) && small == 0x0506);
  EXPECT_TRUE(file_->ReadFloat(real) && real == 1.5f);
  // The second offset starts at 4 + 2 + 4 + 8 = 18. Its upper half is FFFFFFFF, and ReadOffset
  // still succeeds and gives only the lower half, 5.
  EXPECT_TRUE(file_->Seek(18) && file_->ReadOffset(number) && number == 5);
  EXPECT_EQ(file_->GetCh(byte), FileClassT::CharResult::kRead);
  EXPECT_EQ(file_->GetCh(byte), FileClassT::CharResult::kEnd);
  EXPECT_FALSE(file_->PutCh(0));
}

TEST_F(FileTest, BehavesLikeAnArrayUnderRandomReadsWritesAndSeeks) {
  // The fixed seed repeats the same steps in each run, so a failure can be reproduced.
  std::mt19937 random(1);
  Bytes model;
  ASSERT_TRUE(file_->SetBuff(16));
  for (int step = 0; step < 5000; ++step) {
    // The end of the file is a valid target, and the + 1 also avoids a division by zero while the
    // model is empty. Two steps in three do not seek, so reads and writes follow each other
    // directly at the position the last one left.
    if (random() % 3 == 0) file_->Seek(random() % (model.size() + 1));
    const size_t at = file_->GetPosition();
    // Up to 23 bytes, so some transfers are empty and some are larger than the buffer of 16.
    Bytes bytes(random() % 24, step);
    if (random() % 2 == 0) {
      ASSERT_TRUE(file_->Write(bytes));
      model.resize(std::max(model.size(), at + bytes.size()));
      std::ranges::copy(bytes, model.data() + at);
    } else {
      // The subtraction cannot wrap, because the position never passes the end: seeks stop there
      // and writes extend the model.
      const size_t expected = std::min(bytes.size(), model.size() - at);
      // Shrinking to the count that was read lets the next comparison check both the count and the
      // contents, and gives the position check below the distance really moved.
      bytes.resize(file_->ReadN(bytes.data(), 1, bytes.size()));
      ASSERT_EQ(bytes, Bytes(model.data() + at, model.data() + at + expected));
    }
    ASSERT_EQ(file_->GetPosition(), at + bytes.size());
    ASSERT_EQ(file_->GetLength(), model.size());
  }
}

TEST_F(FileTest, SubFilesKeepTheirPositionsAcrossClosingAndOutliveTheirParent) {
  auto parent = std::make_unique<FileClassT>(folder_.Path("shared"));
  ASSERT_TRUE(parent->Open(OpenMode::kCreate) && parent->Write(AsBytes("abcdef")));
  FileClassT sub(*parent, 4);
  // A sub-file starts at its parent's position, here after the six letters, but moves on its own
  // from then on.
  EXPECT_EQ(sub.GetPosition(), 6);
  ASSERT_TRUE(sub.Seek(1) && sub.PutCh('X') && parent->Close());
  EXPECT_FALSE(sub.IsOpen());
  // Opening the sub-file opens the parent again too. The parent is still at 6 and appends g, which
  // gives aXcdefg.
  ASSERT_TRUE(sub.Open(OpenMode::kUpdate) && parent->PutCh('g'));
  parent.reset();
  // The sub-file is still at 2, so Y replaces c. Copy then takes the one byte at offset 6, the g,
  // and writes it at 3 over the d.
  ASSERT_TRUE(sub.PutCh('Y') && sub.Copy(sub, 6, 1) && sub.Close());
  EXPECT_EQ(AsText(ReadFile(sub.Name())), "aXYgefg");
}

TEST_F(FileTest, TemporaryFilesArePrivateAndNeverTakeOverAnotherFile) {
  FileClassT late;
  const std::string contested = late.Name();
  EXPECT_THAT(contested, testing::MatchesRegex(".*/temporary/T[0-9]+\\.tmp"));
  WriteFile(contested, {1});
  // The name is only proposed until the file is created, so a file that someone else put there
  // must not be deleted.
  EXPECT_FALSE(late.Delete());
  // Creation has to move on to another name, which is why Name() is asked again below.
  ASSERT_TRUE(late.Open(OpenMode::kCreate));
  EXPECT_EQ(fs::status(late.Name()).permissions(), fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_TRUE(late.Delete());
  EXPECT_EQ(ReadFile(contested), Bytes{1});
}

TEST_F(FileTest, ANamedFileIsMadePrivateAndAnewAndNeverWrittenThroughALink) {
  const std::string victim = folder_.Path("victim");
  const std::string name = folder_.Path("index.idx");
  WriteFile(victim, {1});
  fs::create_symlink(victim, name);

  FileClassT updated(name);
  // Updating refuses the link, while creating below replaces the link itself with a new file and
  // leaves its target alone.
  EXPECT_FALSE(updated.Open(OpenMode::kUpdate));
  FileClassT created(name);
  ASSERT_TRUE(created.Open(OpenMode::kCreate) && created.WriteLong(7) && created.Close());

  EXPECT_EQ(ReadFile(victim), Bytes{1});
  EXPECT_FALSE(fs::is_symlink(name));
  EXPECT_EQ(fs::status(name).permissions(), fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(ReadFile(name), Hex("00000007"));
}

TEST_F(FileTest, RefusesToGrowPastThirtyTwoBits) {
  // The first number ends at 0xFFFFFFFD. Another four bytes would end at 0x100000001, which 32
  // bits cannot hold.
  ASSERT_TRUE(file_->Seek(0xFFFFFFFF - 6) && file_->WriteLong(1));
  EXPECT_FALSE(file_->WriteLong(2));
}

TEST_F(FileTest, FailsCleanlyAfterAForcedClose) {
  FileClassT named(folder_.Path("named"));
  ASSERT_TRUE(named.Open(OpenMode::kCreate) && file_->WriteLong(1));
  FileClassT_ForceCloseOfAllTemporaryFiles();
  const TemporaryFile heir = CreateTemporaryFile();  // It gets the freed descriptor.
  // The old object must not use its stale descriptor, or it would write into the heir or close it.
  // The checks on the heir below show that it did neither.
  EXPECT_FALSE(file_->WriteLong(2));
  EXPECT_FALSE(file_->Close());
  EXPECT_TRUE(heir->IsOpen());
  EXPECT_EQ(heir->GetLength(), 0);

  // Resetting the tables makes them forget the files that are open, so the forced close passes
  // named by. Opening it again enters it anew, and the next forced close reaches it.
  FileClassT_ResetOpenFileTables(1);
  FileClassT_ForceCloseOfAllOpenFiles();
  EXPECT_TRUE(named.WriteLong(3) && named.Close());
  ASSERT_TRUE(named.Open(OpenMode::kUpdate));
  FileClassT_ForceCloseOfAllOpenFiles();
  EXPECT_FALSE(named.IsOpen());
}

TEST_F(FileTest, CacheDropsTheLeastRecentlyUsedBlock) {
  FileClassT& file = PagedFile(16);
  file.AddBuffers(1);  // The budget is at least 15.
  for (uint32_t page = 0; page < 15; ++page)
    ASSERT_NE(file.GetBuffer(page * kPage, kPage), nullptr);
  // Using page 0 again leaves page 1 as the oldest, so page 1 is the one that makes room for page
  // 15.
  file.GetBuffer(0, kPage);
  file.GetBuffer(15 * kPage, kPage);
  // From here on a 99 shows that a page came from the file, and its own number that it came from
  // the cache. Page 1 is asked for last, since loading it would drop page 2.
  WriteFile(file.Name(), Bytes(16 * kPage, 99));
  EXPECT_EQ(*file.GetBuffer(0, kPage), 0);
  EXPECT_EQ(*file.GetBuffer(2 * kPage, kPage), 2);
  EXPECT_EQ(*file.GetBuffer(kPage, kPage), 99);
  EXPECT_EQ(file.GetBuffer(16 * kPage, kPage), nullptr);
}

TEST_F(FileTest, CacheReadsAheadWithinTheRegionAndForgetsWhatIsOverwritten) {
  FileClassT& file = PagedFile(8);
  file.AddBuffers(64);
  uint32_t readAhead = 8;
  // The region ends with page 5, so a read-ahead of 8 from page 3 is cut to the three pages 3, 4
  // and 5.
  EXPECT_EQ(*file.GetBuffer(kPage, 5, readAhead, 3 * kPage, kPage), 3);
  EXPECT_EQ(readAhead, 3);
  EXPECT_EQ(*file.GetBuffer(kPage, 5, readAhead, 5 * kPage, kPage), 5);
  // Page 5 was loaded with page 3. A new read there would have cut the count to 1, so an unchanged
  // 3 shows that the cache answered.
  EXPECT_EQ(readAhead, 3);
  ASSERT_TRUE(file.Seek(5 * kPage) && file.PutCh(42));
  EXPECT_EQ(*file.GetBuffer(5 * kPage, kPage), 42);
}

}  // namespace
}  // namespace zephrel
