#include <gtest/gtest.h>

#include <map>
#include <random>

#include "engine/core/btree/btree_reader.h"
#include "engine/core/btree/btree_writer.h"
#include "engine/core/btree/key_compare.h"
#include "tests/engine/support/scratch_folder.h"

namespace zephrel {
namespace {

constexpr uint32_t kPageSize = 1024;

using Entries = std::map<std::string, std::string>;

class BTreeTest : public testing::Test {
 protected:
  // Leaves are filled as far as they go, or else hold one key each.
  Bytes Write(const Entries& entries, bool leafPerKey = false) {
    FileClassT target(path_);
    WriteBTreeT writer;
    writer.StartSession();
    writer.StartInsertions(kPageSize);
    EXPECT_TRUE(target.Open(OpenMode::kCreate) && writer.WriteBlankHeader(target));
    for (const auto& [key, value] : entries) {
      EXPECT_TRUE(writer.TreeInsert(key, AsBytes(value)) ||
                  (writer.NextPage() && writer.TreeInsert(key, AsBytes(value))));
      EXPECT_TRUE(!leafPerKey || writer.NextPage());
    }
    EXPECT_TRUE(writer.EndInsertions() && writer.CopyDataToDataFile() && writer.WriteFullHeader());
    return ReadFile(path_);
  }

  bool Load() {
    return file_.Close() && file_.Open(OpenMode::kReadOnly) && tree_.ReadHeader(file_) &&
           tree_.FastLoadTreeInfo();
  }

  Entries::value_type Current() const {
    return {std::string(cursor_.Key()), std::string(AsText(cursor_.Value()))};
  }

  ScratchFolder folder_;
  const std::string path_ = folder_.Path("tree");
  FileClassT file_{path_};
  ReadBTreeT tree_{10};
  ReadBTreeCursorT cursor_;
};

Bytes Slice(const Bytes& bytes, size_t start, size_t length) {
  return {&bytes.at(start), &bytes.at(start + length - 1) + 1};
}

// Keys of a few letters share long prefixes, and long ones make the tree tall.
Entries RandomEntries(size_t count) {
  std::mt19937 random(1);
  Entries entries;
  while (entries.size() < count) {
    std::string key(1 + random() % (random() % 2 == 0 ? 8 : 255), '\0');
    for (char& byte : key) byte = "\0a\xE9"[random() % 3];
    entries[key] = std::string(random() % 4 == 0 ? random() % 256 : 2, key.back());
  }
  return entries;
}

TEST_F(BTreeTest, StoresTheDocumentedBytes) {
  const std::string big(250, 'v');
  // The first leaf is filled to its last byte: 255 + 254 + 255 + 254 + 6.
  const Bytes bytes = Write({{"Ha", big},
                             {"Hab", big},
                             {"Haba", big + "v"},
                             {"Habb", big},
                             {"Habc", "12"},
                             {"Habd", ""}});
  ASSERT_EQ(bytes.size(), 40 + 3 * kPageSize + 4);
  EXPECT_EQ(Slice(bytes, 0, 40), Hex("05C7A3E0 0000000000000028 0000000000000C00 00000002 00000002"
                                     "00000400 00000001 00000006"));
  EXPECT_EQ(Slice(bytes, 40, 6), Hex("01 02 4861 FA 76"));
  EXPECT_EQ(Slice(bytes, 40 + 255, 4), Hex("03 02 62 FA"));
  EXPECT_EQ(Slice(bytes, 40 + kPageSize - 6, 14), Hex("04 03 63 02 3132  04 04 48616264 00 00"));
  EXPECT_EQ(Slice(bytes, 40 + 2 * kPageSize, 17),
            Hex("00 02 4861 00000000  04 02 6264 01000000 00"));
  EXPECT_EQ(Slice(bytes, 40 + 3 * kPageSize, 4), Hex("0005 0001"));

  ASSERT_TRUE(Load());
  EXPECT_TRUE(tree_.FindKey(cursor_, "Habd") && tree_.PreviousKey(cursor_));
  EXPECT_EQ(Current(), Entries::value_type("Habc", "12"));
}

TEST_F(BTreeTest, InteriorPageAfterOneThatEndedExactlyFullHasNoPreviousKey) {
  // 119 keys of 199 bytes, which differ from the one before in the last byte only. Their entries on
  // the first interior page take 2 + 199 + 4 bytes and then 2 + 1 + 4 each: 118 of them fill its
  // 1024 bytes exactly.
  Entries entries;
  for (char last = 1; last <= 119; ++last) entries[std::string(198, 'a') + last] = "";
  const Bytes bytes = Write(entries, true);
  // 119 leaves, two interior pages and the root, then the keys on each leaf.
  ASSERT_EQ(bytes.size(), 40 + 122 * kPageSize + 2 * 119);
  const size_t secondInterior = 40 + 120 * kPageSize;
  // The last entry of the full page: lengths 199 and 198, the byte 0x76, child 117. Then the next
  // page's separator, 1 as after an empty key, not 199, and its first key's length.
  EXPECT_EQ(Slice(bytes, secondInterior - 7, 9), Hex("C7 C6 76 75000000  01 C7"));
}

TEST_F(BTreeTest, EmptyTreeHasNoRoot) {
  EXPECT_EQ(Write({}), Hex("05C7A3E0 0000000000000028 0000000000000000 FFFFFFFF 00000000"
                           "00000400 00000001 00000000"));
  ASSERT_TRUE(Load());
  EXPECT_FALSE(tree_.FindKey(cursor_, "a") || tree_.NextKey(cursor_) ||
               tree_.PreviousKey(cursor_) || tree_.GetNthKey(cursor_, 1));
}

TEST_F(BTreeTest, TallTreeIsWalkedAndSearchedLikeAMap) {
  const Entries entries = RandomEntries(4000);
  EXPECT_GE(Write(entries)[35], 3) << "levels";
  EXPECT_TRUE(folder_.TemporaryFiles().empty());
  ASSERT_TRUE(Load());

  ReadBTreeCursorT other;
  uint32_t n = 0;
  EXPECT_FALSE(tree_.FindKey(cursor_, ""));
  for (const auto& entry : entries) {
    ASSERT_EQ(Current(), entry);
    ASSERT_TRUE(tree_.GetNthKey(other, ++n) && other.Key() == entry.first);
    ASSERT_EQ(tree_.NextKey(cursor_), n < entries.size());
  }
  EXPECT_FALSE(tree_.GetNthKey(other, 0) || tree_.GetNthKey(other, n + 1));
  for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
    ASSERT_EQ(Current(), *entry);
    ASSERT_EQ(tree_.PreviousKey(cursor_), --n > 0);
  }
  for (const auto& entry : entries) {
    const std::string& key = entry.first;
    for (const std::string& sought :
         {key, key + "b", key.substr(0, key.size() / 2), "\xFF" + key}) {
      ASSERT_EQ(tree_.FindKey(cursor_, sought), entries.contains(sought));
      const auto next = entries.lower_bound(sought);
      ASSERT_EQ(Current(), next == entries.end() ? *entries.rbegin() : *next);
    }
  }
}

TEST_F(BTreeTest, DamageIsRefused) {
  const Bytes sound = Write({{"a", "1"}, {"b", "2"}});
  const auto damage = [&](size_t offset, std::string_view digits) {
    Bytes bytes = sound;
    std::ranges::copy(Hex(digits), &bytes[offset]);
    WriteFile(path_, bytes);
  };
  // The start of the pages, the root, the leaves, the page size twice, and the levels.
  for (const auto& [offset, digits] : std::vector<std::pair<size_t, const char*>>{
           {8, "7F"}, {23, "09"}, {27, "02"}, {30, "03E8"}, {29, "020000"}, {32, "7F"}}) {
    damage(offset, digits);
    EXPECT_FALSE(Load()) << offset;
  }
  // A child that is its own parent, and a key that shares more than its length.
  for (const auto& [offset, digits] :
       std::vector<std::pair<size_t, const char*>>{{40 + kPageSize + 3, "01"}, {40 + 6, "05"}}) {
    damage(offset, digits);
    ASSERT_TRUE(Load());
    EXPECT_THROW(tree_.FindKey(cursor_, "b"), StatusError) << offset;
  }
}

TEST(KeyCompareTest, OrdersBytesUnsignedAndTextsWithoutCase) {
  EXPECT_EQ(pstrcmp(Hex("02 4861").data(), Hex("03 486162").data()), -1);
  EXPECT_EQ(pstrcmp(Hex("01 E9").data(), Hex("02 7A7A").data()), 0xE9 - 'z');
  EXPECT_EQ(MemICmp("abc", "ABD", 3), -1);
  EXPECT_EQ(MemICmp("abc", "ABC", 3), 0);
  EXPECT_EQ(StrICmp("a_", "AB"), 1);
  EXPECT_EQ(StrNICmp("abx", "ABy", 2), -1);
  char text[] = "AbC";
  EXPECT_EQ(StrLwr(text), text + 3);
  EXPECT_STREQ(text, "abc");
}

}  // namespace
}  // namespace zephrel
