/*
 * Walks folders with a stack of host listings, one for each folder that is open between the
 * starting folder and the current item. First pushes the outermost listing, Next goes into the
 * current folder or else moves on, and listings that run out are popped. EnumFolderItems drives
 * the same steps for a callback. The strict or lenient manner is applied in Listing::Step alone,
 * so the walking code is the same for both.
 */
#include "support/files/folder.h"

#include "support/errors.h"

namespace quelvix {
namespace {

constexpr HXFileSysItemProps kNoProperties{.size = sizeof(HXFileSysItemProps)};

}  // namespace

// The host's listing of one folder, standing on one of its items.
class FolderWalker::Listing {
 public:
  Listing(HXFileSys fileSys, HXPathName folder) : fileSys_(fileSys), folder_(folder) {}
  Listing(const Listing&) = delete;
  Listing& operator=(const Listing&) = delete;
  ~Listing() {
    if (handle_) Guarded([this] { host::CloseListing(fileSys_, handle_); });
  }

  // Moves to the first item, or to the next. There is none after a false answer.
  bool Step(Manner manner) {
    if (manner == Manner::kStrict) return Fetch();
    // A raised error gives false here just as the end of the listing does, so the walk goes on in
    // the folder above.
    const bool found = GuardedOr(false, [this] {
      while (Fetch()) {
        if (properties_.present && properties_.kind != kItemOther) return true;
      }
      return false;
    });
    // Fetch may have stored an item and still answered false for want of a handle.
    if (!found) item_.clear();
    return found;
  }

  HXPathName folder() const { return folder_; }
  HXPathName item() const { return item_.get(); }
  const HXFileSysItemProps& properties() const { return properties_; }

 private:
  bool Fetch() {
    item_.clear();
    // Nothing of the previous item's properties may show through, and the host gets the structure
    // with its size filled in.
    properties_ = kNoProperties;
    HXPathName item = nullptr;
    if (handle_) {
      if (!host::NextListedItem(fileSys_, handle_, &properties_, &item)) return false;
    } else {
      // Opening already delivers the first item, so NextListedItem is called only from the second
      // on.
      handle_ = host::OpenListing(fileSys_, folder_, &properties_, &item);
    }
    item_.put(item, fileSys_);
    return handle_ && item;
  }

  HXFileSys fileSys_;
  HXPathName folder_;
  HXFolderListing handle_ = nullptr;
  CHXPathName item_;
  HXFileSysItemProps properties_ = kNoProperties;
};

FolderWalker::FolderWalker(Manner manner) : manner_(manner) {}

FolderWalker::~FolderWalker() { Reset(); }

bool FolderWalker::First(HXFileSys fileSys, HXPathName folder) {
  Reset();
  if (!folder) return false;
  fileSys_ = fileSys ? fileSys : host::DefaultFileSys();
  return Enter(folder);
}

// With x inside a, and b after a, the walk gives a, x, b. If a is empty, Enter fails and Advance
// goes straight from a to b.
bool FolderWalker::Next() { return (IsFolder() && Enter(GetItem())) || Advance(); }

void FolderWalker::Reset() {
  // Each listing borrows its folder from the one before it.
  while (!listings_.empty()) listings_.pop_back();
  fileSys_ = nullptr;
}

bool FolderWalker::Enter(HXPathName folder) {
  auto listing = std::make_unique<Listing>(fileSys_, folder);
  // A listing joins the stack only once it stands on an item, so an empty folder leaves the stack
  // as it was.
  if (!listing->Step(manner_)) return false;
  listings_.push_back(std::move(listing));
  return true;
}

bool FolderWalker::Advance() {
  for (; !listings_.empty(); listings_.pop_back()) {
    // After a pop, the listing below still stands on the folder just finished, and its Step moves
    // to that folder's next sibling.
    if (listings_.back()->Step(manner_)) return true;
  }
  return false;
}

HXPathName FolderWalker::GetItem(HXFileSys* fileSys) const {
  if (fileSys) *fileSys = fileSys_;
  return listings_.empty() ? nullptr : listings_.back()->item();
}

HXPathName FolderWalker::GetFolder(HXFileSys* fileSys) const {
  if (fileSys) *fileSys = fileSys_;
  return listings_.empty() ? nullptr : listings_.back()->folder();
}

const HXFileSysItemProps& FolderWalker::GetProps() const {
  return listings_.empty() ? kNoProperties : listings_.back()->properties();
}

bool FolderWalker::IsFile() const { return GetItem() && GetProps().kind == kItemFile; }

bool FolderWalker::IsFolder() const { return GetItem() && GetProps().kind == kItemFolder; }

int16_t FolderWalker::EnumFolderItems(HXFileSys fileSys, HXPathName folder, FolderItemProc callback,
                                      void* data, bool recurse) {
  int16_t answer = 0;
  // Without recursion nothing is pushed after First, so Advance stays in the one folder.
  for (bool more = First(fileSys, folder); more; more = recurse ? Next() : Advance()) {
    answer = callback(fileSys_, GetItem(), &GetProps(), data);
    if (answer != 0) break;
  }
  Reset();
  return answer;
}

}  // namespace quelvix
