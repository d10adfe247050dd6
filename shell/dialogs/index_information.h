#pragma once

#include "shell/toolkit/plen_dialog.h"
#include "support/files/path_name.h"

namespace quelvix {

// Shows what is known of one index, and changes nothing.
class CIndexInfoKVXDialog : public CPlenKVXDialog {
 public:
  CIndexInfoKVXDialog(CHXPathName path, StrIDS status) : path_(std::move(path)), status_(status) {}

  void Run();

  void InitSelf() override;
  bool ValidateAndSave() override { return true; }
  void DestroySelf() override {}

 private:
  // What is missing shows as "Unavailable".
  void SetItemAndDestroyData(int32_t id, CHXText text) const;
  void SetItemAndDestroyData(int32_t id, OwnedDate date) const;
  void ShowCounts(int32_t documents, int32_t attachments) const;

  CHXPathName path_;
  StrIDS status_;
};

}  // namespace quelvix
