#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "host/api/paths.h"
#include "support/memory/alloc.h"
#include "support/text/text.h"

namespace quelvix {

class CHXFile;

// Owns a path together with its file system. Without a path, as after a move, questions answer
// false or nothing and changes to the file do nothing.
class CHXPathName {
 public:
  enum pathType : int32_t {
    kDisplayPath = 0,
    kDIPath = 1,
    kMDPath = 2,
    kUrl = 3,
    kItemName = 4,
    kBaseName = 5,
    kExtension = 6,
  };
  enum DocumentKind : int32_t { kPdf = 0, kFdf = 1, kPdfOrFdf = 2 };

  // The only extensions at which a name is split. Initialisation sets them.
  static inline const char* const* fExtList = nullptr;
  static inline int32_t fNumExt = 0;
  static void SetKnownExtensions(std::span<const char* const> extensions);

  CHXPathName() = default;
  CHXPathName(HXPathName path, HXFileSys fileSys);  // A copy.
  CHXPathName(const char* path, bool deviceIndependent);
  CHXPathName(HXText path, bool deviceIndependent);
  explicit CHXPathName(const CHXFile& file);

  static CHXPathName Adopt(HXPathName path, HXFileSys fileSys);
  static CHXPathName OfFile(HXFile file);

  CHXPathName(const CHXPathName& other);
  CHXPathName(CHXPathName&& other) noexcept;
  CHXPathName& operator=(const CHXPathName& other);
  CHXPathName& operator=(CHXPathName&& other) noexcept;
  ~CHXPathName();

  HXPathName get() const { return path_; }
  HXFileSys fileSys() const;  // The default one when none is held.
  explicit operator bool() const { return path_ != nullptr; }
  bool operator==(const CHXPathName& other) const;

  // The caller releases both.
  [[nodiscard]] HXPathName detachPath();
  [[nodiscard]] HXPathName copyOfPath() const;

  // `set` copies and `put` adopts. A null file system keeps the one that is held, as `clear` does.
  void clear();
  void put(HXPathName path, HXFileSys fileSys);
  void set(HXPathName path, HXFileSys fileSys);
  void set(const char* path, bool deviceIndependent);
  void set(HXText path, bool deviceIndependent);
  void set(HXAtom kind, const void* specification, const void* extra);
  void set(const CHXFile& file);

  // These answer the host's code.
  HXError initSpecialFolder(QVSpecialCategory category, QVSpecialFolder folder, bool create);
  HXError initSpecialFile(QVSpecialCategory category, QVSpecialFolder folder, const char* name);
  HXError initSpecialFile(QVSpecialCategory category, QVSpecialFolder folder, HXText name);
  HXError initUserDataFile(QVSpecialFolder folder, HXText name);
  bool makeTemp();

  void appendFolder(const char* name);
  void appendFolder(HXText name);
  void appendFile(const char* name, const char* extension = nullptr);
  void appendFile(HXText name, const char* extension = nullptr);
  CHXPathName getParent() const;
  // A null part stays as it is. An existing folder gets a child instead, named "*" without a base.
  void replaceParts(const char* base, const char* extension);
  void replaceParts(HXText base, const char* extension);
  void replaceExt(const char* extension);

  // The caller destroys what getNewHXText answers. Neither has a text in place of an empty one.
  [[nodiscard]] HXText getNewHXText(pathType form) const;
  CHXText getText(pathType form) const;
  HXError displayString(HXText text) const;
  std::string diPath() const;
  std::string mdPath() const { return diPath(); }
  std::string urlPath() const;
  std::string getFilename() const;

  bool getBaseNameAndExtension(HostBlock<char>& base, HostBlock<char>& extension) const;
  bool getBaseNameAndExtension(HXText base, HostBlock<char>& extension) const;
  bool getBaseNameAndExtension(std::string& base, std::string& extension) const;
  std::string getBaseName() const;
  std::string getExtension() const;

  bool getProps(HXFileSysItemProps* properties) const;
  bool isExistingFile() const;
  bool isExistingFolder() const;
  bool isLocalPath() const;
  bool haveFullAccess() const { return true; }
  // Goes by the extension and, with `checkHeader`, by the file's first bytes too.
  bool isPDF(bool checkHeader, DocumentKind kind = kPdf) const;

  bool createFolder(bool withParents) const;
  bool rmFile() const;
  bool moveTo(const CHXPathName& target) const;  // In place of any file that is there.
  void setMacTypeAndCreator(uint32_t type, uint32_t creator) const;
  void getMacTypeAndCreator(uint32_t* type, uint32_t* creator) const;

 private:
  void make(const char* kind, const void* specification, const void* extra);
  bool isExisting(HXItemKind kind) const;

  HXFileSys fileSys_ = nullptr;
  HXPathName path_ = nullptr;
};

}  // namespace quelvix
