/*
 * Runs the dialog in which the user edits the list of indexes. The list view hands out a row ID
 * for each index, and that ID joins the visible row, its path in records_ and its flags in
 * rowStates_. InitSelf builds the columns, loads the stored list and sets the buttons; after that,
 * list events arrive in SelectIndexListEventHandler and button presses in Notify. Changes stay in
 * these members until ValidateAndSave walks records_ and stores the whole list at once.
 */
#include "shell/dialogs/select_index.h"

#include <algorithm>

#include "common/registry/index_kinds.h"
#include "common/registry/index_paths.h"
#include "shell/dialogs/index_information.h"
#include "shell/toolkit/open_dialog.h"
#include "support/alerts/alert.h"
#include "support/resources/icons.h"

namespace quelvix {
namespace {

constexpr int32_t kLayout = 10000;

constexpr int32_t kListItem = ItemId("mclv");
constexpr int32_t kAddButton = ItemId("Add ");
constexpr int32_t kRemoveButton = ItemId("Remv");
constexpr int32_t kInfoButton = ItemId("Info");

// In bytes. The engine puts the names of an index's files behind it.
constexpr int32_t kPathLimit = 224;

// The values run on from 100 to 103. AddImages registers the icons under them, and SetRowState
// passes them as cell images, so both must use the same set.
enum ImageState : uint32_t { kTicked = 100, kUnticked, kTickedGrey, kUntickedGrey };

struct Icon {
  ImageState state;
  const char* name;
};
constexpr Icon kIcons[] = {{kTicked, "C_ActiveChecked_Sm_N.png"},
                           {kUnticked, "C_ActiveUnchecked_Sm_N.png"},
                           {kTickedGrey, "C_InactiveChecked_Sm_N.png"},
                           {kUntickedGrey, "C_InactiveUnchecked_Sm_N.png"}};
constexpr uint32_t kIconSize = 16;
constexpr uint32_t kIconRoom = 16;

// These are the IDs handed to AddColumn. Cells and events are matched against the IDs that it
// gives back in checkColumn_, titleColumn_ and pathColumn_. No column is added for kAsAdded, which
// serves only as the sort order.
enum ColumnId : uint32_t { kAsAdded = 0, kCheckId, kTitleId, kPathId };
using ColumnShape = CUITMultiColumnListView::ColumnShape;
constexpr ColumnShape kCheckShape{kAlignCentre, 30, 30, 30, kImageCells};
constexpr ColumnShape kTitleShape{kAlignLeft, 100, 300, 20, kTextCells};
constexpr ColumnShape kPathShape{kAlignLeft, 300, 500, 20, kTextCells};

// Availability picks the colour and checked picks the tick, so an index that can't be reached
// still shows its choice: available false with checked true gives kTickedGrey.
ImageState ImageOf(IndexFlags flags) {
  if (flags.available) return flags.checked ? kTicked : kUnticked;
  return flags.checked ? kTickedGrey : kUntickedGrey;
}

StrIDS StatusOf(IndexFlags flags) {
  // Being unavailable outweighs the tick, so a ticked index that can't be reached is not reported
  // as available.
  if (!flags.available) return IDS_UNAVAILABLE;
  return flags.checked ? IDS_AVAILABLE : IDS_NOTLOADED;
}

void ErrorAbout(StrIDS id, const CHXText& value) {
  CHXText message(id);
  message.replace("%1", value);
  CAlert::Error(message.get());
}

}  // namespace

void CIndexSelectKVXDialog::Run() { RunLayout("kvxIndexSelect", kLayout); }

// The order matters: the columns must exist before rows are added, because AddRow writes to their
// IDs, and the buttons depend on the selection made while loading.
void CIndexSelectKVXDialog::InitSelf() {
  listView_ = CUITMultiColumnListView(GetItem(kListItem));
  records_.Initialize();
  CreateMCLVTable();
  LoadIndexesFromRegistry();
  UpdateButtonState();
}

void CIndexSelectKVXDialog::CreateMCLVTable() {
  AddImages();
  for (const UITEventKind event : {kCellPressed, kSelectionChanged, kFocusGained}) {
    // The dialog itself goes along as user data, which is how the static handler finds its way
    // back to it.
    listView_.SetEventHandler(event, host::Bound(SelectIndexListEventHandler), this);
  }
  listView_.AddColumn(kCheckId, CHXText().get(), kCheckShape, &checkColumn_);
  listView_.AddColumn(kTitleId, CHXText(IDS_INDEX_TITLE).get(), kTitleShape, &titleColumn_);
  listView_.AddColumn(kPathId, CHXText(IDS_INDEX_PATH).get(), kPathShape, &pathColumn_);
  listView_.SetCurrentSortColumn(kAsAdded, true);
}

void CIndexSelectKVXDialog::AddImages() const {
  uint32_t kind = 0;
  // This first load serves to learn the kind of icon, which the image list needs before it can
  // take images.
  miGetMCLVFriendlyIcon(kIcons[0].name, kind);
  if (listView_.CreateImageList(kind, kIconSize, kIconSize, kIconRoom) != 0) return;
  for (const Icon& icon : kIcons) {
    listView_.AddImageState(icon.state, miGetMCLVFriendlyIcon(icon.name, kind));
  }
}

void CIndexSelectKVXDialog::LoadIndexesFromRegistry() {
  const miVector<CHXText> names = CCabCalls::GetIndexNames();
  const miVector<CHXPathName> paths = CCabCalls::GetIndexPaths();
  const miVector<bool> checked = CCabCalls::GetIndexCheckedFlags();
  // The three lists belong together by position, so with unequal lengths no name or tick could be
  // matched to its path. Nothing is shown then, and storedListShown_ stays false for
  // ValidateAndSave. Three empty lists are equal in length and count as shown.
  if (names.size() != paths.size() || checked.size() != paths.size()) return;

  std::optional<uint32_t> firstAvailable;
  for (size_t i = 0; i < paths.size(); ++i) {
    const IndexFlags flags{.available = IsIndexValid(paths[i]), .checked = checked[i]};
    const uint32_t row =
        AddRow(paths[i], names[i].isEmpty() ? CHXText(IDS_UNTITLED) : names[i], flags);
    // Keeps the first hit only: with availability false, true, true, the second row is selected.
    if (flags.available && !firstAvailable) firstAvailable = row;
  }
  if (firstAvailable) listView_.MakeRowSelected(*firstAvailable);
  storedListShown_ = true;
}

// Enters the index in the view, rowStates_ and records_ under one row ID. A row that lacked its
// record would be visible but never stored.
uint32_t CIndexSelectKVXDialog::AddRow(const CHXPathName& path, const CHXText& title,
                                       IndexFlags flags) {
  uint32_t row = 0;
  listView_.AddRow(&row);
  listView_.SetCellText(pathColumn_, row, path.getText(CHXPathName::kMDPath).get());
  listView_.SetCellText(titleColumn_, row, title.get());
  SetRowState(row, flags);
  records_.AddPrivateData({path, row});
  return row;
}

// Flags are changed only through here, so that the picture and the stored tick can't drift apart.
void CIndexSelectKVXDialog::SetRowState(uint32_t row, IndexFlags flags) {
  rowStates_[row] = flags;
  listView_.SetCellImage(checkColumn_, row, ImageOf(flags));
}

void CIndexSelectKVXDialog::SelectIndexListEventHandler(UITEvent event) {
  const CUITEventInfo info(event);
  void* data = nullptr;
  if (info.GetUserData(&data) != 0 || !data) return;
  CIndexSelectKVXDialog& dialog = *static_cast<CIndexSelectKVXDialog*>(data);

  uint32_t row = 0;
  uint32_t column = 0;
  UITEventKind kind{};
  // Reads the column only for a press on a real row, since row 0 means none. Selection and focus
  // events fail this test and go straight to the buttons.
  const bool cellPressed = info.GetListEventRowID(&row) == 0 && row != 0 &&
                           info.GetUITEvent(&kind) == 0 && kind == kCellPressed &&
                           info.GetListEventColumnID(&column) == 0;
  if (cellPressed && column != dialog.titleColumn_ && column != dialog.pathColumn_) {
    dialog.ToggleCheckBox(row);
  }
  dialog.UpdateButtonState();
}

void CIndexSelectKVXDialog::ToggleCheckBox(uint32_t row) {
  const IndexFlags flags = rowStates_[row];
  // An unavailable row ignores the click and keeps the tick it was loaded with.
  if (flags.available) SetRowState(row, {.available = true, .checked = !flags.checked});
}

// With several rows selected, only the first is answered, so Remove and Info act on one row at a
// time.
std::optional<uint32_t> CIndexSelectKVXDialog::SelectedRow() const {
  uint32_t count = 0;
  uint32_t row = 0;
  if (listView_.GetNumberOfSelectedRows(&count) != 0 || count == 0) return std::nullopt;
  if (listView_.GetFirstRowSelected(&row) != 0 || row == 0) return std::nullopt;
  return row;
}

void CIndexSelectKVXDialog::UpdateButtonState() const {
  uint32_t count = 0;
  if (listView_.GetNumberOfSelectedRows(&count) != 0) return;
  GetItem(kRemoveButton).Enable(count != 0);
  GetItem(kInfoButton).Enable(count != 0);
}

void CIndexSelectKVXDialog::Notify(IKVXNotifier notifier) {
  CPlenKVXDialog::Notify(notifier);
  switch (notifier.GetItem().GetID()) {
    case kAddButton: ProcessAddButton(); return GetItem(kAddButton).Activate();
    case kRemoveButton:
      ProcessRemoveButton();
      // Removing the last selected row disables the Remove button, so the focus moves to Add
      // instead.
      return GetItem(SelectedRow() ? kRemoveButton : kAddButton).Activate();
    case kInfoButton: ProcessInfoButton(); return GetItem(kInfoButton).Activate();
    default: return;
  }
}

CHXPathName CIndexSelectKVXDialog::GetIndexToOpen() {
  constexpr int32_t kMaxFilters = 5;
  constexpr int32_t kMaxTypes = 3;
  // Being static, this outlives the dialog, so the next chooser starts from the last path picked,
  // even one that turned out not to exist.
  static CHXPathName lastPath;
  while (true) {
    CUIOpenDialog chooser(kMaxFilters, kMaxTypes);
    if (lastPath) chooser.setPath(lastPath, CHXText(IDC_DEFAULTPDX_NAME).get());
    chooser.setTitle(IDS_OPEN_INDEX_FILE);
    chooser.addFilter(IDS_PDX_TYPE, kDefinitionExtension, 0, 0);
    chooser.flags = kOfferAllFiles | kLocalFilesOnly;
    if (!chooser.dialog()) return {};
    lastPath = chooser.getPath(0);
    if (lastPath.isExistingFile()) return lastPath;
    CAlert::Error(IDS_FILEDOESNOTEXIST);
  }
}

bool CIndexSelectKVXDialog::IsIndexDuplicate(const CHXPathName& path) const {
  return std::any_of(records_.begin(), records_.end(), [&](const auto& record) {
    return record.IsSet() && ComparePaths(record.path, path);
  });
}

void CIndexSelectKVXDialog::ProcessAddButton() {
  const CHXPathName path = GetIndexToOpen();
  if (!path) return;
  // A path of 223 bytes passes and one of 224 is refused.
  if (path.getText(CHXPathName::kMDPath).len(CHXText::kDocumentBytes) >= kPathLimit) {
    return ErrorAbout(IDS_TOOLONG_INDEX, CHXText(kPathLimit));
  }
  StrIDS reason = IDS_PDXOPENFORREADFAILED;
  const bool available = IsIndexValid(path, &reason);
  // A wrong version is refused outright. Any other failure still adds the index, unticked and
  // grey, and the alert follows once the row is there.
  if (!available && reason == IDS_INCORRECTVERSION) return CAlert::Error(reason);
  if (IsIndexDuplicate(path)) {
    return ErrorAbout(IDS_ALREADY_SELECTED, path.getText(CHXPathName::kDisplayPath));
  }
  AddRow(path, GetIndexTitle(path, true), {.available = available, .checked = available});
  if (!available) CAlert::Error(reason);
  UpdateButtonState();
}

void CIndexSelectKVXDialog::ProcessRemoveButton() {
  if (const std::optional<uint32_t> row = SelectedRow()) {
    listView_.DeleteRow(*row);
    // The flags stay behind in rowStates_, but saving walks records_ and so doesn't store them.
    records_.DeleteDataForRowID(*row);
  }
  UpdateButtonState();
}

void CIndexSelectKVXDialog::ProcessInfoButton() {
  const std::optional<uint32_t> row = SelectedRow();
  const CHXPathName* const path = row ? records_.GetPathNameFromRowID(*row) : nullptr;
  if (!path) return;
  CIndexInfoKVXDialog(*path, StatusOf(rowStates_[*row])).Run();
  UpdateButtonState();
}

bool CIndexSelectKVXDialog::ValidateAndSave() {
  // A damaged list shows as an empty one, which is no reason to erase it.
  if (!storedListShown_ && records_.Count() == 0) return true;
  IndexList list;
  for (const CPrivateDataManager::Record& record : records_) {
    // Skipping the whole record keeps the four lists equal in length, as loading expects.
    if (!record.IsSet()) continue;
    // The title is fetched again, not taken from the row, where an empty name shows as
    // IDS_UNTITLED.
    list.names.push_back(GetIndexTitle(record.path, true));
    list.paths.push_back(record.path);
    list.checked.push_back(rowStates_[record.row].checked);
    list.available.push_back(rowStates_[record.row].available);
  }
  CCabCalls::SetIndexInfo(list);
  return true;
}

}  // namespace quelvix
