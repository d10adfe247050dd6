// Files that are not PDF. A document without pages stands in for each, and an extractor supplies
// its text to the host's word finder.

#pragma once

#include <map>
#include <memory>
#include <optional>

#include "support/files/path_name.h"
#include "support/memory/alloc.h"
#include "support/memory/handles.h"

namespace quelvix {

// Reads the text of one kind of file.
class CNonPDFTextExtract {
 public:
  struct Text {
    HostBlock<void> units;
    int32_t length = 0;  // In bytes; 0 at the end of the file.
  };

  // The extractor for a file. There is none for any kind of file yet.
  static std::unique_ptr<CNonPDFTextExtract> GetClassForDoc(const CHXPathName& path,
                                                            const char* typeName);

  virtual ~CNonPDFTextExtract() = default;

  virtual bool Start() = 0;
  // Nothing on failure.
  virtual std::optional<Text> NextText() = 0;
  // Called once after Start, whether or not that succeeded.
  virtual void Finish() = 0;
};

// A registered file. It stays open, and its extractor started, while the object lives.
struct CNonPDFObject {
  ~CNonPDFObject();

  CHXPathName path;
  OwnedFile file;
  std::unique_ptr<CNonPDFTextExtract> extractor;
};

class CNonPDFDocManager {
 public:
  // Answers `dummy`, or null when the file's text cannot be had.
  PDDoc AddThisDoc(const CHXPathName& path, PDDoc dummy);
  // The same with a given extractor. A document that is registered already keeps its file.
  PDDoc AddThisDoc(const CHXPathName& path, OwnedFile file,
                   std::unique_ptr<CNonPDFTextExtract> extractor, PDDoc dummy);
  void RemoveThisDoc(PDDoc dummy) { objects_.erase(dummy); }

  // These answer null, or false, for a document that is not registered.
  CNonPDFObject* GetNonPDFObjectOfDummyPDDoc(PDDoc dummy) const;
  CNonPDFTextExtract* GetTextExtractorObjForThisPDDocHandle(PDDoc dummy) const;
  // The caller releases *path.
  bool GetPathNameOfNonPDFEmulatedByThisPDDoc(PDDoc dummy, HXFileSys* fileSys,
                                              HXPathName* path) const;

 private:
  std::map<PDDoc, std::unique_ptr<CNonPDFObject>> objects_;
};

inline std::unique_ptr<CNonPDFDocManager> gpNonPDFDocManager;

}  // namespace quelvix
