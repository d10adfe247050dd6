/*
 * Writes job state into the items of the dialog: status texts, buttons, progress, counts, current
 * paths and the log. Most methods set their item directly and remember nothing. The exceptions are
 * the log, whose text is kept in log_ and written out whole after each line, and the current
 * folder, which is kept in lastFolder_ to skip repeats. The AddStatusMsg overloads build one line
 * and end in the overload that takes an HXText, where trimming and display take place.
 */
#include "shell/dialogs/embed_view.h"

#include <algorithm>
#include <utility>

namespace quelvix {
namespace {

constexpr int32_t kStatusText = ItemId("M001");
constexpr int32_t kFolderText = ItemId("M002");
constexpr int32_t kFileText = ItemId("M003");
constexpr int32_t kCountText = ItemId("M005");
constexpr int32_t kPercentText = ItemId("M006");
constexpr int32_t kLog = ItemId("M008");
constexpr int32_t kProgressBar = ItemId("M011");
constexpr int32_t kStatusLine = ItemId("M022");
constexpr int32_t kIndicator = ItemId("chas");

constexpr int32_t kFullBar = 99;
// A log that has reached 9000 loses 5000 at once and keeps about 4000, so many lines can follow
// before the next cut.
constexpr int32_t kLongLogBytes = 9000;
constexpr int32_t kDroppedLogBytes = 5000;

CHXText DisplayTextOf(HXFileSys fileSys, HXPathName path) {
  return CHXPathName(path, fileSys).getText(CHXPathName::kDisplayPath);
}

}  // namespace

CHXText EmbedIndexView::WithNumber(StrIDS id, int32_t number) {
  CHXText text(id);
  text.replace("%1", CHXText(number));
  return text;
}

void EmbedIndexView::SetUpProgressBar() const {
  const IKVXItem bar = GetItem(kProgressBar);
  bar.SetMinIntValue(0);
  bar.SetMaxIntValue(kFullBar);
  bar.SetIntValue(0);
}

void EmbedIndexView::SetUpCounters() const {
  GetItem(kCountText).SetUnits(kNoUnits);
  GetItem(kCountText).SetIntValue(0);
  GetItem(kIndicator).Hide();
}

void EmbedIndexView::ClearProgress() const {
  GetItem(kCountText).ClearText();
  GetItem(kPercentText).ClearText();
  GetItem(kProgressBar).SetIntValue(0);
  GetItem(kIndicator).Hide();
}

void EmbedIndexView::ShowStatusLine(StatusEmbeddedIndex status) const {
  const IKVXItem line = GetItem(kStatusLine);
  const auto show = [line](StrIDS text) {
    // The text is set before the item is shown, so a hidden line does not reappear with its old
    // text.
    line.SetText(text);
    line.Show();
  };
  switch (status) {
    case StatusEmbeddedIndex::kUnknown: return line.Hide();
    case StatusEmbeddedIndex::kFailed: return show(IDS_ERROR_CANT_EMBED_GENERIC);
    case StatusEmbeddedIndex::kCancelled: return show(IDS_ERROR_OPERATION_CANCELLED);
    case StatusEmbeddedIndex::kNone: return show(IDS_DOES_NOT_CONTAIN_INDEX);
    case StatusEmbeddedIndex::kValid: return show(IDS_HAS_VALID_EMBEDDED_INDEX);
    case StatusEmbeddedIndex::kStale: return show(IDS_HAS_STALE_EBEDDED_INDEX);
  }
}

void EmbedIndexView::EnableButtons(StatusEmbeddedIndex status, Buttons enabled) const {
  ShowStatusLine(status);
  using Button = std::pair<int32_t, bool>;
  // The order of this table is also the order of focus. With Remove, Update and Close enabled,
  // Remove gets it.
  const Button buttons[] = {{kEmbedButton, enabled.embed},
                            {kRemoveButton, enabled.remove},
                            {kUpdateButton, enabled.update},
                            {kStopButton, enabled.stop},
                            {kCloseButton, enabled.close}};
  for (const auto& [id, on] : buttons) GetItem(id).Enable(on);
  const Button* const first = std::ranges::find(buttons, true, &Button::second);
  // With every button disabled the search ends past the table, and the focus is not touched.
  if (first != std::end(buttons)) GetItem(first->first).Activate();
}

void EmbedIndexView::UpdateStatus(StrIDS status) const { GetItem(kStatusText).SetText(status); }

void EmbedIndexView::UpdateProgress(int32_t percent, bool showPercent) const {
  // Without showPercent the old number stays in the item, which is hidden by the next call. The
  // bar is set either way.
  if (showPercent) GetItem(kPercentText).SetText(WithNumber(IDS_PERCENT, percent));
  GetItem(kPercentText).Show(showPercent);
  GetItem(kProgressBar).SetIntValue(percent);
  GetItem(kProgressBar).Update();
}

void EmbedIndexView::UpdateFileCount(int32_t count) const {
  GetItem(kCountText).SetText(CHXText(count));
}

void EmbedIndexView::UpdateFileCount(int32_t count, int32_t total) const {
  // For 3 and 12 the item reads 3, the separator string, then 12.
  GetItem(kCountText).SetText(CHXText(count) + separator_.get() + CHXText(total).get());
}

void EmbedIndexView::UpdateCurrentFolder(HXFileSys fileSys, HXPathName folder) {
  // The paths are compared, as the handle of a released path may come again for another.
  CHXPathName path(folder, fileSys);
  if (path == lastFolder_) return;
  // Stored before ProcessEvent, so if handling an event leads back here with the same folder, the
  // call returns at once.
  lastFolder_ = std::move(path);
  GetItem(kFolderText).SetText(DisplayTextOf(fileSys, folder));
  GetItem(kFolderText).Invalidate();
  ProcessEvent();
}

void EmbedIndexView::UpdateCurrentFile(HXFileSys fileSys, HXPathName file) const {
  GetItem(kFileText).SetText(DisplayTextOf(fileSys, file));
  GetItem(kFileText).Invalidate();
}

void EmbedIndexView::AddStatusMsg(HXText line) {
  // The length is tested before the new line is added, so the log may pass the limit by that line
  // until the next call.
  if (log_.len(CHXText::kUnicode) >= kLongLogBytes) {
    CHXText rest;
    log_.snarf(kDroppedLogBytes, CHXText(), CHXText(), rest);
    log_ = std::move(rest);
  }
  log_ += line;
  log_.appendNewLine();
  GetItem(kLog).SetText(log_);
}

// The label is taken by value because the line is built up inside it.
void EmbedIndexView::AddLabelledValue(CHXText label, const CHXText& value) {
  label += IDS_SPCOLSP;
  label += value;
  AddStatusMsg(label.get());
}

void EmbedIndexView::AddStatusMsg(StrIDS message) { AddStatusMsg(CHXText(message).get()); }

void EmbedIndexView::AddStatusMsgReplaceOne(StrIDS message, int32_t number) {
  // The number goes into the message at its "%1", whereas the overload with the same arguments
  // puts it after the message.
  AddStatusMsg(WithNumber(message, number).get());
}

void EmbedIndexView::AddStatusMsg(StrIDS message, int32_t number) {
  AddLabelledValue(CHXText(message), CHXText(number));
}

void EmbedIndexView::AddStatusMsg(StrIDS message, const CHXPathName& path) {
  AddLabelledValue(CHXText(message), path.getText(CHXPathName::kDisplayPath));
}

void EmbedIndexView::AddStatusMsg(StrIDS message, HXFileSys fileSys, HXPathName path) {
  AddLabelledValue(CHXText(message), DisplayTextOf(fileSys, path));
}

void EmbedIndexView::AddStatusMsg(StrIDS message, StrIDS detail, HXFileSys fileSys,
                                  HXPathName path) {
  CHXText label(message);
  label += IDS_SPDASHSP;
  label += detail;
  // Message and detail together form the label, so the path still follows the usual separator.
  AddLabelledValue(std::move(label), DisplayTextOf(fileSys, path));
}

}  // namespace quelvix
