#pragma once

#include "shell/dialogs/embed_view.h"

namespace quelvix {

// Manage Embedded Index: embeds an index in the active document, updates it or removes it, and
// shows how the embedding job is getting on. It cannot be closed while a job runs.
class CEmbedIndexMainKVXDialog : public EmbedIndexView {
 public:
  ~CEmbedIndexMainKVXDialog() override;

  void Run();

  void InitSelf() override;
  void DestroySelf() override;
  bool ValidateAndSave() override { return OkToExecuteCommand(); }
  void Notify(IKVXNotifier notifier) override;

  // Whether no job runs.
  static bool OkToExecuteCommand();
  // The PDF that a viewer document shows, by default the active one.
  static PDDoc GetActivePDDoc(QVBaseDocument viewerDoc = nullptr);
  static StatusEmbeddedIndex GetStatusOfIndexInActiveDoc(bool& restricted);
  // Tells the user why, when the document cannot take an index.
  static bool ValidateDocumentForEmbedding(PDDoc doc, bool isUpdate, QVBaseDocument viewerDoc);

  // Shows the status with the buttons that go with it. For kUnknown it asks the document.
  void UpdateDialogStatus(StatusEmbeddedIndex status = StatusEmbeddedIndex::kUnknown) const;
  void SetDialogForBuildAborted() const;

  void StartEmbeddingProcess(bool isUpdate);
  // Changes the document in memory only.
  bool RemoveEmbeddedIndex(bool isUpdate) const;
  void UpdateEmbeddedIndex();

  static bool EmbedIndexProgressProc(int32_t code, int32_t total, void* clientData,
                                     int32_t skipped);

 private:
  enum class Then : bool { kStayOpen, kClose };

  void ButtonPressed(IKVXNotifier notifier);
  Then EmbedPressed();
  Then UpdatePressed();
  void RequestStop();
  void Close();

  bool StartJob(const CHXPathName& path);
  void ShowProgress(int32_t code, int32_t total) const;
  void ShowStage(int32_t code, int32_t skipped) const;
  void ShowEnd(int32_t skipped) const;
  void ShowFailure() const;

  bool stopRequested_ = false;
};

// The dialog that is open, or null.
inline CEmbedIndexMainKVXDialog* embedIndexMainDialog = nullptr;

}  // namespace quelvix
