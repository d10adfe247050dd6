#pragma once

#include "shell/toolkit/plen_dialog.h"
#include "support/files/path_name.h"

namespace quelvix {

// What the status line says. The last three are the values of EmbeddedIndexStatus.
enum class StatusEmbeddedIndex : int32_t {
  kUnknown = 0,
  kFailed = 1,
  kCancelled = 2,
  kNone = 3,
  kValid = 4,
  kStale = 5,
};

// The items of the Manage Embedded Index dialog, and the ways to show something in them.
class EmbedIndexView : public CPlenKVXDialog {
 public:
  static constexpr int32_t kEmbedButton = ItemId("M010");
  static constexpr int32_t kRemoveButton = ItemId("M012");
  static constexpr int32_t kUpdateButton = ItemId("M014");
  static constexpr int32_t kStopButton = ItemId("M007");
  static constexpr int32_t kCloseButton = ItemId("M020");

  struct Buttons {
    bool embed = false;
    bool remove = false;
    bool update = false;
    bool stop = false;
    bool close = false;
  };

  // Sets the status line, and gives the focus to the first button that is enabled.
  void EnableButtons(StatusEmbeddedIndex status, Buttons enabled) const;
  void UpdateStatus(StrIDS status) const;
  void UpdateProgress(int32_t percent, bool showPercent) const;
  void UpdateFileCount(int32_t count) const;
  void UpdateFileCount(int32_t count, int32_t total) const;
  void UpdateCurrentFolder(HXFileSys fileSys, HXPathName folder);
  void UpdateCurrentFile(HXFileSys fileSys, HXPathName file) const;

  // Each adds one line to the log, which drops its start when it grows long.
  void AddStatusMsg(HXText line);
  void AddStatusMsg(StrIDS message);
  void AddStatusMsgReplaceOne(StrIDS message, int32_t number);
  void AddStatusMsg(StrIDS message, int32_t number);
  void AddStatusMsg(StrIDS message, const CHXPathName& path);
  void AddStatusMsg(StrIDS message, HXFileSys fileSys, HXPathName path);
  void AddStatusMsg(StrIDS message, StrIDS detail, HXFileSys fileSys, HXPathName path);

 protected:
  // The string with its "%1" replaced by the number.
  static CHXText WithNumber(StrIDS id, int32_t number);

  void SetUpProgressBar() const;
  void SetUpCounters() const;
  void ClearProgress() const;

 private:
  void ShowStatusLine(StatusEmbeddedIndex status) const;
  void AddLabelledValue(CHXText label, const CHXText& value);

  CHXText separator_{IDS_OF};
  CHXText log_;
  CHXPathName lastFolder_;
};

}  // namespace quelvix
