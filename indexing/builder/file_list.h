// The files of a build: the documents that it is given, each followed by its attachments.

#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "common/documents/attachment_chain.h"
#include "indexing/builder/progress.h"
#include "support/memory/handles.h"

namespace quelvix {

struct CTabulonFileInfo {
  enum class State {
    kCurrent = 0,  // It is in the index, or this build puts it there.
    kChanged = 1,
    kStale = 2,  // Its record is to be deleted.
    kMissing = 3,
    kConfirmed = 4,  // An earlier build indexed it, and its record stays.
    kAdded = 5,
    kLeftOut = 6,  // It could not be opened, or was refused.
  };
  using IdBlock = std::array<uint8_t, 32>;

  // The two elements of a PDF's identifier. For any other file both hold its digest.
  IdBlock permanentId{};
  IdBlock modificationId{};
  // Relative to the index folder, in UTF-8. An attachment has that of its outermost document.
  std::string pathText;
  State state = State::kAdded;
  AttachmentChain attachment;
  bool isAttachment = false;
  CHXPathName path;
  bool isPdf = true;
  bool hasAttachments = false;
};

class FileList {
 public:
  // With `addDocumentIds`, a document that has no identifier is saved to give it one.
  struct Request {
    const CHXPathName& indexFolder;
    bool addDocumentIds;
    Progress progress;
  };

  // Adds the file and its attachments. Secured attachments are skipped, and so is the file itself
  // unless `skipSecurity`. False when the file was not added, and when an abort was requested.
  bool AddToFileList(const CHXPathName& path, bool skipSecurity, const Request& request);

  // Sorts the entries into those to index and those that are stale. False when the volume lacks
  // the room that their index is likely to need.
  bool AnalyzeFileInfo(const CHXPathName& indexFolder);

  miVector<CTabulonFileInfo> entries;
  // Positions in `entries`.
  std::vector<size_t> toIndex;
  std::vector<size_t> stale;
  std::vector<size_t> attachments;

  int32_t filesAdded = 0;  // Those that were skipped too.
  int32_t documentsSkipped = 0;
  bool abortRequested = false;  // By the progress procedure.

 private:
  // What the attachments of an outermost document take from it.
  struct Origin {
    std::string pathText;
    int32_t level;
  };

  bool Add(const CHXPathName& path, bool skipSecurity, const Origin& origin,
           const Request& request);
  bool CountFile(const Progress& progress);
  void AddAttachments(size_t carrier, PDDoc doc, const Origin& origin, const Request& request);
  HXError CIndexProcessAttachmentCBProc(const CHXPathName& attachment, const Origin& origin,
                                        const Request& request);

  uint64_t spaceEstimate_ = 0;
};

}  // namespace quelvix
