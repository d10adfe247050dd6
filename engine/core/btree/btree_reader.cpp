/*
 * Opens a stored tree and finds keys in it. ReadHeader checks the header and ties the reader to
 * its file, then LoadTree or FastLoadTreeInfo brings the root page into memory, which a search
 * needs first. A search goes down from the root through interior pages, fetched from the file's
 * cache, to a leaf that the cursor copies. Leaves are numbered from 0 and the root is the last
 * page, so stepping to a neighbouring leaf only changes the page number and never goes back up the
 * tree.
 */
#include "engine/core/btree/btree_reader.h"

#include <algorithm>

namespace zephrel {
namespace {

constexpr uint32_t kPageSizeUnit = 1024;
constexpr uint32_t kMaxPageSize = 65536;
constexpr uint32_t kMaxLevels = 32;
constexpr uint32_t kPreloadedPages = 16;

// `room` is the number of bytes from the header's first to the end of the file.
bool IsSound(const BTreeHeader& header, uint64_t room) {
  // Applies to empty trees too, which may have a page size of 0. A tree with a root may not.
  if (header.pageSize % kPageSizeUnit != 0 || header.pageSize > kMaxPageSize) return false;
  if (header.root == kNoRootPage) return true;
  // The root is the last page, so its number plus one is the page count. With root 4 and 1024-byte
  // pages the pages take 5120 bytes, and the key counts must start exactly there. The sum is done
  // in 64 bits so that a large root number cannot wrap round.
  const uint64_t pageBytes = (uint64_t{header.root} + 1) * header.pageSize;
  return header.pageSize != 0 && header.levels >= 1 && header.levels <= kMaxLevels &&
         header.leafPages >= 1 && header.leafPages <= header.root &&
         header.keyCountsStart == pageBytes &&
         header.pagesStart + pageBytes + uint64_t{header.leafPages} * kShortSize <= room;
}

}  // namespace

bool ReadBTreeT::ReadHeader(FileClassT& file) {
  const uint32_t start = file.GetPosition();
  uint32_t magic = 0;  // Taken on trust.
  BTreeHeader header;
  const bool read = file.ReadLong(magic) && file.ReadOffset(header.pagesStart) &&
                    file.ReadOffset(header.keyCountsStart) && file.ReadLong(header.root) &&
                    file.ReadLong(header.leafPages) && file.ReadLong(header.pageSize) &&
                    file.ReadLong(header.levels) && file.ReadLong(header.keys);
  // Taking the larger of the two keeps the unsigned difference from wrapping when the position
  // lies past the end of the file.
  if (!read || !IsSound(header, std::max(file.GetLength(), start) - start)) return false;
  header_ = header;
  // An empty tree's counts are not checked above, so they are cleared rather than believed.
  if (IsEmpty()) header_.keys = header_.leafPages = 0;
  pagesStart_ = start + header.pagesStart;
  file_ = &file;
  file.AddBuffers(static_cast<int>(buffers_));
  return true;
}

bool ReadBTreeT::LoadTree() {
  if (IsEmpty()) return true;
  std::vector<uint8_t> root(header_.pageSize);
  // root_ is set only after a complete read, because FindLeaf takes an empty root_ to mean that no
  // tree is loaded.
  if (file_->ReadAt(PageOffset(header_.root), root) != root.size()) return false;
  root_ = std::move(root);
  return true;
}

bool ReadBTreeT::FastLoadTreeInfo() {
  if (IsEmpty()) return true;
  // Upper levels have the highest page numbers, so the pages just below the root are the ones most
  // searches pass through. Root 40 warms pages 24 to 39. Root 5 warms 0 to 4, the minimum keeping
  // the start from going below 0.
  for (uint32_t page = header_.root - std::min(header_.root, kPreloadedPages); page < header_.root;
       ++page) {
    if (TryFetchPage(page) == nullptr) return false;
  }
  return LoadTree();
}

const uint8_t* ReadBTreeT::TryFetchPage(uint32_t page) {
  return file_->GetBuffer(pagesStart_, header_.root + 1, readAhead_, PageOffset(page),
                          header_.pageSize);
}

ByteView ReadBTreeT::FetchPage(uint32_t page) {
  // Child numbers come from page contents, so they are checked here. The root itself is refused as
  // well, since it is held in root_ and no page points to it.
  const uint8_t* bytes = page < header_.root ? TryFetchPage(page) : nullptr;
  Require(bytes != nullptr, kIxGeneralError);
  return {bytes, header_.pageSize};
}

uint32_t ReadBTreeT::FindLeaf(std::string_view key) {
  Require(!root_.empty(), kIxGeneralError);
  uint32_t child = 0;
  // The root counts as one of the levels. With two levels the root gives an interior page, and
  // that page gives the leaf.
  for (uint32_t level = 0; level < header_.levels; ++level) {
    const PageSearch search =
        SearchPage<PageKind::kInterior>(level == 0 ? root_ : FetchPage(child), key);
    // An entry's child holds the keys from the entry's own key upwards, so the child wanted is the
    // one before the first greater entry. With entries d for page 0 and m for page 1, "f" stops at
    // m and takes page 0, "m" takes page 1, and "z" passes both and takes page 1. "a" has nothing
    // before it and takes the first entry's page 0.
    const bool takeEntry = search.equal || search.payloadBefore.empty();
    child = CharToLong(takeEntry ? search.entry->payload : search.payloadBefore);
  }
  Require(child < header_.leafPages, kIxGeneralError);
  return child;
}

bool ReadBTreeT::FindKey(ReadBTreeCursorT& cursor, std::string_view key) {
  if (IsEmpty()) return false;
  const uint32_t leaf = FindLeaf(key);
  cursor.Enter(leaf, FetchPage(leaf));
  const PageSearch search = SearchPage<PageKind::kLeaf>(cursor.page_, key);
  if (search.entry) {
    // SearchPage rebuilds no keys, so the cursor lacks the bytes that this entry shares with the
    // one before. They equal the start of the sought key. Seeking "car" among "cap" and "cat"
    // stops at "cat" with two shared bytes: "ca" comes from the sought key and Take adds the "t".
    std::copy_n(key.begin(), search.entry->shared, cursor.key_.begin());
    // When the leaf holds only smaller keys, the next greater one opens the following leaf. On the
    // last leaf NextLeaf changes nothing, and the cursor walks this page to its last key.
    cursor.Take(*search.entry, search.index);
  } else if (!NextLeaf(cursor)) {
    cursor.LastInPage();
  }
  return search.equal;
}

bool ReadBTreeT::NextLeaf(ReadBTreeCursorT& cursor) {
  const uint32_t leaf = cursor.pageNumber_ + 1;
  // A cursor that was never placed also has page number 0, so without the first test it would move
  // to leaf 1.
  if (cursor.page_.empty() || leaf >= header_.leafPages) return false;
  cursor.Enter(leaf, FetchPage(leaf));
  cursor.FirstInPage();
  return true;
}

bool ReadBTreeT::PreviousKey(ReadBTreeCursorT& cursor) {
  // A key can only be rebuilt from those before it, so a step back walks the page again from its
  // first key.
  if (cursor.keyIndex_ != 0) return cursor.GetNthKeyInPage(cursor.keyIndex_ - 1);
  if (cursor.pageNumber_ == 0) return false;
  const uint32_t leaf = cursor.pageNumber_ - 1;
  cursor.Enter(leaf, FetchPage(leaf));
  cursor.LastInPage();
  return true;
}

bool ReadBTreeT::GetNthKey(ReadBTreeCursorT& cursor, uint32_t n) {
  if (n == 0 || IsEmpty()) return false;
  if (keysThroughLeaf_.empty()) LoadKeyCounts();
  // Finds the first leaf whose running total reaches n. With 3 and 5 keys on two leaves the totals
  // are 3 and 8: n = 3 is index 2 on leaf 0, n = 4 is index 0 on leaf 1, and n = 9 is past the
  // end.
  const auto through = std::ranges::lower_bound(keysThroughLeaf_, n);
  if (through == keysThroughLeaf_.end()) return false;
  const auto leaf = static_cast<uint32_t>(through - keysThroughLeaf_.begin());
  const uint64_t keysBefore = leaf == 0 ? 0 : through[-1];
  cursor.Enter(leaf, FetchPage(leaf));
  return cursor.GetNthKeyInPage(static_cast<uint32_t>(n - keysBefore - 1));
}

void ReadBTreeT::LoadKeyCounts() {
  std::vector<uint8_t> table(size_t{header_.leafPages} * kShortSize);
  // A short read throws before anything is stored, so the totals stay empty and the next call
  // reads them again.
  Require(file_->ReadAt(pagesStart_ + header_.keyCountsStart, table) == table.size(),
          kIxGeneralError);
  keysThroughLeaf_.reserve(header_.leafPages);
  uint64_t keys = 0;
  for (size_t at = 0; at < table.size(); at += kShortSize) {
    keysThroughLeaf_.push_back(keys += LoadBigEndian<uint16_t>(&table[at]));
  }
}

void ReadBTreeT::CurrentKey(const ReadBTreeCursorT& cursor, uint8_t* bytes, uint32_t& length) {
  std::ranges::copy(AsBytes(cursor.Key()), bytes);
  length = static_cast<uint32_t>(cursor.Key().size());
}

bool ReadBTreeT::NextKey(ReadBTreeCursorT& cursor, uint8_t* bytes, uint32_t& length) {
  const bool moved = NextKey(cursor);
  // Runs even when the move failed, and then copies out the key on which the cursor stayed.
  CurrentKey(cursor, bytes + 1, length);
  return moved;
}

bool ReadBTreeT::PreviousKey(ReadBTreeCursorT& cursor, uint8_t* bytes, uint32_t& length) {
  const bool moved = PreviousKey(cursor);
  CurrentKey(cursor, bytes + 1, length);
  return moved;
}

bool ReadBTreeT::AddBuffers(uint32_t count) {
  if (file_ == nullptr) return false;
  file_->AddBuffers(static_cast<int>(count));
  buffers_ += count;
  return true;
}

bool ReadBTreeT::ReduceBuffers(uint32_t count) {
  if (file_ == nullptr) return false;
  // Never gives back more than the tree holds, or buffers_ would wrap round.
  count = std::min(count, buffers_);
  file_->ReduceBuffers(count);
  buffers_ -= count;
  return true;
}

bool ReadBTreeT::SetNumBuffers(uint32_t count) {
  return count >= buffers_ ? AddBuffers(count - buffers_) : ReduceBuffers(buffers_ - count);
}

}  // namespace zephrel
