/*
 * Builds a tree from the leaves upwards. Finished pages are appended to one sequence, in memory
 * and then in a temporary file, and the first key of each is kept. EndInsertions turns those keys
 * into interior levels until one page is left, the root. CopyDataToDataFile then writes the pages
 * and the key count of each leaf to the target, and WriteFullHeader goes back to fill the reserved
 * place.
 */
#include "engine/core/btree/btree_writer.h"

#include <algorithm>
#include <array>
#include <utility>

namespace zephrel {
namespace {

constexpr size_t kMaxBytesInMemory = 256 * 1024;

}  // namespace

void WriteBTreeT::StartInsertions(uint32_t pageSize) {
  header_.pageSize = pageSize;
  leaf_ = PageBuilder(pageSize);
}

bool WriteBTreeT::WriteBlankHeader(FileClassT& target) {
  target_ = &target;
  headerPosition_ = target.GetPosition();
  return target.Write(std::array<uint8_t, kBTreeHeaderSize>{});
}

bool WriteBTreeT::TreeInsert(std::string_view key, ByteView value) {
  // The extra byte holds the value's length. The counters below rise only once the entry has
  // fitted, so a retry after NextPage counts the key once.
  uint8_t* payload = leaf_.Add(key, 1 + value.size());
  if (payload == nullptr) return false;
  payload[0] = static_cast<uint8_t>(value.size());
  std::ranges::copy(value, payload + 1);
  ++keysOnLeaf_;
  ++header_.keys;
  return true;
}

bool WriteBTreeT::NextPage() {
  keyCounts_.push_back(std::exchange(keysOnLeaf_, 0));
  return WriteLeafPage();
}

bool WriteBTreeT::EndInsertions() {
  if (!leaf_.IsEmpty() && !NextPage()) return false;
  // Runs at least once, so even a single leaf gets a root above it. With no keys at all no page is
  // written and the root stays kNoRootPage.
  do {
    ++header_.levels;
    // The pages of the level just finished are the latest ones. After 100 leaves and 2 interior
    // pages, the next level's children start at 102 - 2 = 100.
    if (!BuildNewLevel(pagesWritten_ - static_cast<uint32_t>(firstKeys_.size()))) return false;
  } while (firstKeys_.size() > 1);
  header_.root = pagesWritten_ == 0 ? kNoRootPage : pagesWritten_ - 1;
  header_.keyCountsStart = pagesWritten_ * header_.pageSize;
  return true;
}

bool WriteBTreeT::BuildNewLevel(uint32_t firstPage) {
  PageBuilder page(header_.pageSize);
  uint32_t child = firstPage;
  for (const std::string& key : std::exchange(firstKeys_, {})) {
    if (page.IsFull()) page.ForgetPreviousKey();
    // A refused key is tried again on a new page, where a first key always fits.
    while (!InsertKeyIntoInternalPage(page, key, child)) {
      if (!WriteInternalPage(page)) return false;
    }
    ++child;
  }
  return page.IsEmpty() || WriteInternalPage(page);
}

bool WriteBTreeT::InsertKeyIntoInternalPage(PageBuilder& page, std::string_view key,
                                            uint32_t child) {
  uint8_t* payload = page.Add(key, kChildNumberSize);
  if (payload != nullptr) WriteLongToBuff(payload, child);
  return payload != nullptr;
}

bool WriteBTreeT::WriteLeafPage() {
  ++header_.leafPages;
  return WritePage(leaf_);
}

bool WriteBTreeT::WriteInternalPage(PageBuilder& page) {
  // BuildNewLevel has taken the lower level's keys out, so an empty list marks the first page of a
  // level.
  if (firstKeys_.empty()) page.ClearSeparator();
  return WritePage(page);
}

bool WriteBTreeT::WritePage(PageBuilder& page) {
  if (latestPages_.size() >= kMaxBytesInMemory) {
    if (!earlierPages_) earlierPages_ = CreateTemporaryFile();
    if (!earlierPages_ || !earlierPages_->Write(latestPages_)) return false;
    latestPages_.clear();
  }
  latestPages_.insert(latestPages_.end(), page.Page().begin(), page.Page().end());
  // The key must be copied before StartNextPage clears the page.
  firstKeys_.emplace_back(page.FirstKey());
  ++pagesWritten_;
  page.StartNextPage();
  return true;
}

bool WriteBTreeT::CopyDataToDataFile() {
  header_.pagesStart = target_->GetPosition() - headerPosition_;
  // Earlier pages go first, because a page is found by its number times the page size. The key
  // counts must follow directly, where keyCountsStart points.
  if (earlierPages_ && !target_->CopyAll(*earlierPages_, 0)) return false;
  return Discard(earlierPages_) && target_->Write(std::exchange(latestPages_, {})) &&
         std::ranges::all_of(keyCounts_, [&](uint16_t keys) { return target_->WriteShort(keys); });
}

bool WriteBTreeT::WriteFullHeader() {
  FileClassT& file = *target_;
  // The order of these fields must match ReadHeader.
  return file.Seek(headerPosition_) && file.WriteLong(kBTreeMagic) &&
         file.WriteOffset(header_.pagesStart) && file.WriteOffset(header_.keyCountsStart) &&
         file.WriteLong(header_.root) && file.WriteLong(header_.leafPages) &&
         file.WriteLong(header_.pageSize) && file.WriteLong(header_.levels) &&
         file.WriteLong(header_.keys) && file.Flush();
}

}  // namespace zephrel
