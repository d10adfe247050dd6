// CHXPathName: ownership, and the ways to make a path.

#include "support/files/path_name.h"

#include <utility>

#include "support/errors.h"
#include "support/files/file.h"
#include "support/strings/dual_strings.h"

namespace quelvix {
namespace {

constexpr char kAnyBaseName[] = "*";

HXFileSys OrDefault(HXFileSys fileSys) { return fileSys ? fileSys : host::DefaultFileSys(); }

// Compares a path of the default file system with one of the host's second view of the same files.
bool EqualsAcrossViews(const CHXPathName& plain, const CHXPathName& unicode) {
  HXFileSys second = host::UnicodeFileSys();
  // This order of views is the only one accepted, which is why operator== tries both.
  if (plain.fileSys() != host::DefaultFileSys() || unicode.fileSys() != second) return false;
  const CHXText text = plain.getText(CHXPathName::kDIPath);
  if (text.isEmpty()) return false;
  CHXPathName converted(nullptr, second);
  // The file systems cannot compare each other's paths directly, so the plain path is rebuilt in
  // the second one from its device-independent text. This `set` keeps the file system given to the
  // constructor.
  converted.set(text.get(), true);
  return converted && second->arePathsEqual(0, converted.get(), unicode.get());
}

}  // namespace

// A null file system is stored as null, and the default is looked up whenever it is needed.
CHXPathName::CHXPathName(HXPathName path, HXFileSys fileSys)
    : fileSys_(fileSys), path_(path ? host::CopyPath(OrDefault(fileSys), path) : nullptr) {}

CHXPathName::CHXPathName(const char* path, bool deviceIndependent) { set(path, deviceIndependent); }

CHXPathName::CHXPathName(HXText path, bool deviceIndependent) { set(path, deviceIndependent); }

CHXPathName::CHXPathName(const CHXFile& file) : CHXPathName(OfFile(file.get())) {}

CHXPathName CHXPathName::Adopt(HXPathName path, HXFileSys fileSys) {
  CHXPathName adopted;
  // `put` stores the path without copying it, so the caller must not release it afterwards.
  adopted.put(path, fileSys);
  return adopted;
}

CHXPathName CHXPathName::OfFile(HXFile file) {
  if (!file) return {};
  HXFileSys fileSys = host::FileSysOfFile(file);
  return Adopt(host::MakePathOfFile(file), fileSys);
}

CHXPathName::CHXPathName(const CHXPathName& other) : CHXPathName(other.path_, other.fileSys_) {}

// The other object keeps its file system but loses its path, so only one of the two releases it.
CHXPathName::CHXPathName(CHXPathName&& other) noexcept
    : fileSys_(other.fileSys_), path_(other.detachPath()) {}

CHXPathName& CHXPathName::operator=(const CHXPathName& other) {
  // The copy is complete before the old path is released, so an error while copying leaves this
  // object unchanged.
  if (this != &other) *this = CHXPathName(other);
  return *this;
}

CHXPathName& CHXPathName::operator=(CHXPathName&& other) noexcept {
  // Taking the path out first makes moving an object to itself work: `clear` then finds nothing to
  // release, and the path is put back.
  HXPathName path = other.detachPath();
  // This must come before the file system changes, because the old path is released through the
  // old one.
  clear();
  fileSys_ = other.fileSys_;
  path_ = path;
  return *this;
}

CHXPathName::~CHXPathName() { clear(); }

HXFileSys CHXPathName::fileSys() const { return OrDefault(fileSys_); }

bool CHXPathName::operator==(const CHXPathName& other) const {
  // Two objects without a path are equal, whatever their file systems.
  if (!path_ || !other.path_) return path_ == other.path_;
  if (fileSys() == other.fileSys()) return fileSys()->arePathsEqual(0, path_, other.path_);
  return EqualsAcrossViews(*this, other) || EqualsAcrossViews(other, *this);
}

HXPathName CHXPathName::detachPath() { return std::exchange(path_, nullptr); }

HXPathName CHXPathName::copyOfPath() const { return CHXPathName(*this).detachPath(); }

void CHXPathName::clear() {
  // detachPath empties the member before the host call starts, so the path cannot be released
  // twice.
  if (path_) host::ReleasePath(fileSys(), detachPath());
}

// `path` must not be the one already held, since `clear` would release it before it is stored. A
// null file system resolves to the held one or the default, so one is held from here on.
void CHXPathName::put(HXPathName path, HXFileSys fileSys) {
  clear();
  fileSys_ = fileSys ? fileSys : this->fileSys();
  path_ = path;
}

// The copy is made before the old path goes, so `path` may be the one already held.
void CHXPathName::set(HXPathName path, HXFileSys fileSys) {
  *this = CHXPathName(path, fileSys ? fileSys : this->fileSys());
}

void CHXPathName::set(const char* path, bool deviceIndependent) {
  // An empty string drops the path but keeps the file system.
  if (miStrEmpty(path)) return put(nullptr, nullptr);
  make(deviceIndependent ? kPathFromDIPath : kPathFromCString, path, nullptr);
}

void CHXPathName::set(HXText path, bool deviceIndependent) {
  if (deviceIndependent) return make(kPathFromDIText, path, nullptr);
  set(CHXTextRef(path).bytes(CHXText::kDocumentBytes).c_str(), false);
}

void CHXPathName::set(HXAtom kind, const void* specification, const void* extra) {
  // The old path goes last, since it may be one of the arguments.
  const bool specified = kind != kNullAtom && specification;
  put(specified ? host::MakePath(fileSys(), kind, specification, extra) : nullptr, nullptr);
}

void CHXPathName::set(const CHXFile& file) { *this = OfFile(file.get()); }

void CHXPathName::make(const char* kind, const void* specification, const void* extra) {
  set(host::AtomFromName(kind), specification, extra);
}

HXError CHXPathName::initSpecialFolder(QVSpecialCategory category, QVSpecialFolder folder,
                                       bool create) {
  // The host writes straight into both members, so the old path has to be released first or it
  // would be lost.
  clear();
  return host::MakeSpecialFolderPath(category, folder, create, &fileSys_, &path_);
}

HXError CHXPathName::initSpecialFile(QVSpecialCategory category, QVSpecialFolder folder,
                                     const char* name) {
  clear();
  return host::MakeSpecialFilePath(category, folder, name, &fileSys_, &path_);
}

HXError CHXPathName::initSpecialFile(QVSpecialCategory category, QVSpecialFolder folder,
                                     HXText name) {
  clear();
  return host::MakeSpecialFilePathFromText(category, folder, name, &fileSys_, &path_);
}

HXError CHXPathName::initUserDataFile(QVSpecialFolder folder, HXText name) {
  clear();
  // Only the low 16 bits of the host's code are answered, unlike in the functions above.
  return static_cast<uint16_t>(host::MakeUserDataFilePath(folder, name, &fileSys_, &path_));
}

bool CHXPathName::makeTemp() {
  clear();
  // The old path is already gone, so if this fails path_ is still null, and that is what the
  // answer goes by.
  Guarded([this] { put(host::MakeTemporaryPath(fileSys()), nullptr); });
  return path_ != nullptr;
}

// The current path is the specification for the new one. When there is none, `set` makes no path
// and the object stays without one.
void CHXPathName::appendFolder(const char* name) { make(kPathInFolder, path_, name); }

void CHXPathName::appendFolder(HXText name) { make(kPathInFolderByText, path_, name); }

void CHXPathName::appendFile(const char* name, const char* extension) {
  if (!name) return;
  // The joined string lives until the call has returned, which is as long as its c_str is needed.
  // "report" and "pdf" give "report.pdf".
  appendFolder(extension ? (std::string(name) + '.' + extension).c_str() : name);
}

void CHXPathName::appendFile(HXText name, const char* extension) {
  CHXText fullName(name);
  if (fullName.isEmpty()) return;
  if (extension) {
    // Both "pdf" and ".pdf" turn "report" into "report.pdf".
    if (*extension != '.') fullName += ".";
    fullName += extension;
  }
  appendFolder(fullName.get());
}

CHXPathName CHXPathName::getParent() const {
  // The host makes a new path for the parent, so it is adopted and not copied again.
  return Adopt(path_ ? host::MakeParentPath(fileSys(), path_) : nullptr, fileSys_);
}

void CHXPathName::replaceParts(const char* base, const char* extension) {
  if (!base && !extension) return;
  if (!path_) return appendFile(base, extension);
  // A folder is not renamed: with only the extension "pdf" given, the path becomes the item
  // "*.pdf" inside it.
  if (isExistingFolder()) return appendFile(base ? base : kAnyBaseName, extension);

  HostBlock<char> oldBase;
  HostBlock<char> oldExtension;
  // The old parts must be read before the path becomes its parent. For a.pdf in docs and the new
  // extension "fdf", this gives "a" and "pdf", the path becomes docs, and "a.fdf" is appended.
  getBaseNameAndExtension(oldBase, oldExtension);
  *this = getParent();
  appendFile(base ? base : oldBase.get(), extension ? extension : oldExtension.get());
}

void CHXPathName::replaceParts(HXText base, const char* extension) {
  replaceParts(CHXTextRef(base).getStringCopy(nullptr, CHXText::kDocumentBytes).get(), extension);
}

void CHXPathName::replaceExt(const char* extension) {
  // The cast picks the overload for plain strings, since a bare nullptr would fit HXText as well.
  replaceParts(static_cast<const char*>(nullptr), extension);
}

}  // namespace quelvix
