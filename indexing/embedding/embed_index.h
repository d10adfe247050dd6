// Embeds an index in a PDF, and finds, extracts and removes such an index.

#pragma once

#include <memory>
#include <optional>

#include "host/api/notifications.h"
#include "host/api/search.h"
#include "indexing/builder/progress.h"
#include "indexing/cache/file_fault.h"
#include "support/files/path_name.h"
#include "support/memory/handles.h"

namespace quelvix {

class EmbeddingJob;

enum class EmbeddedIndexStatus : int32_t { kNoDocument = 0, kNone = 3, kValid = 4, kStale = 5 };

// Runs one embedding job at a time, in steps, from an idle procedure of its own.
class CEmbedIndex {
 public:
  CEmbedIndex();
  ~CEmbedIndex();

  // Both are ignored while a job runs. The progress procedure is forgotten when a job ends.
  void RegisterProgressProc(ProgressProc procedure, void* clientData);
  void RegisterReportProc(SearchEmbedReportProc procedure, void* clientData);
  // The progress procedure that passes each code on to the report procedure of `manager`.
  static bool EmbedIndexReportProcWrapper(int32_t code, int32_t total, void* manager,
                                          int32_t skipped);

  // A silent manager shows no note of its own and does not call gOnBuildAborted.
  void SetSilent(bool silent) { silent_ = silent; }

  // Both answer whether the job started.
  bool EmbedIndexInPDF(const CHXPathName& path);
  bool EmbedIndexInPDFDoc(PDDoc doc);
  bool IsJobRunning() const { return job_ != nullptr; }
  void IdleTime_DoSomeWork();

  // False while the job saves the index that it has just embedded.
  bool CanDeleteSearchIndex() const;

  static EmbeddedIndexStatus GetEmbeddedIndexStatus(PDDoc doc);
  static bool DoesContainValidEmbeddedIndex(PDDoc doc);
  static bool DoesContainValidEmbeddedIndex(QVBaseDocument viewerDoc);

  // Copies the index into a folder of its own directly in the cache folder, unless it is there
  // already, and gives the path of the definition file. A failure leaves nothing behind.
  // `replaced` tells of a copy that was there but could not be taken again.
  static bool ExtractEmbeddedIndex(PDDoc doc, CHXPathName& pdxPath, bool& certifiedOrSecured,
                                   std::optional<SpoiledCacheFile>* replaced = nullptr);

  // False without a document and when the save fails.
  static bool RemoveIndexFromPDF(PDDoc doc, bool showNote, bool save);
  // Saves when the manager is silent, and shows the note when it is not.
  bool RemoveIndexFromPDF(const CHXPathName& path) const;
  static bool DetectAndCleanupObsoleteEmbeddedIndex(PDDoc doc);

  // Opens a definition file. Null when it is missing or does not open.
  static OwnedObjectFile OpenZamIndex(const CHXPathName& definition);

 private:
  static void EmbedIndexIdleProc(void* clientData);

  void TakeStep();
  void CompleteTheProcess();
  void RemoveIdleProc();

  std::unique_ptr<EmbeddingJob> job_;
  host::IdleProc idleProc_ = nullptr;  // Registered while a job runs.
  Progress progress_;
  SearchEmbedReportProc reportProc_ = nullptr;
  void* reportData_ = nullptr;
  bool silent_ = false;
  bool stepping_ = false;
};

inline std::unique_ptr<CEmbedIndex> gpCEmbedIndexObj;

// Called when a job has been stopped or has failed, just before its last progress code. The dialog
// that shows the job sets it while it is open.
inline void (*gOnBuildAborted)() = nullptr;

// Asked before a job saves a document whose damage showed while its index was built, which the
// save writes anew; answers whether the user agrees. Without it such a job fails. The dialog that
// shows the job sets it while it is open.
inline bool (*gMaySaveDamagedDocument)() = nullptr;

}  // namespace quelvix
