/*
 * Finds the reason for a failure by trying the likely steps again: opening the document, making
 * the temporary folder, reading the header of an index definition. Try hands back a raised error
 * as a value, and its text becomes the reason. Functions that return an optional answer nothing
 * when their own checks pass, while DocumentIndexFault falls back to a general sentence, so its
 * caller has something to print in either case.
 */
#include "host/cli/diagnosis.h"

#include <strings.h>
#include <sys/statvfs.h>

#include "host/files/special_folders.h"

namespace plenavo {
namespace {

constexpr std::string_view kDefinitionHeader = "%PDX-";
constexpr std::string_view kCurrentVersion = "3.";
constexpr std::string_view kOlderVersion = "2.";
// Less room than this takes not even the index of a short document, with the files that building
// it needs.
constexpr uint64_t kRoomForAnIndex = 1 << 20;

std::optional<std::string> VersionFault(std::string_view header) {
  if (!header.starts_with(kDefinitionHeader)) return "not an index definition";
  const std::string_view version = header.substr(kDefinitionHeader.size());
  if (version.starts_with(kCurrentVersion)) return std::nullopt;
  return version.starts_with(kOlderVersion)
             ? "the index has the older format, which cannot be read here"
             : "the index has an unknown version";
}

}  // namespace

HeldDocument OpenDocument(Path& path) {
  return HeldDocument(host::OpenDocument(&path, path.FileSys(), nullptr, true));
}

bool HasExtension(std::string_view name, std::string_view extension) {
  // The sizes are compared first because the subtraction is unsigned and would wrap around for a
  // name shorter than the extension.
  return name.size() >= extension.size() && strncasecmp(&name[name.size() - extension.size()],
                                                        extension.data(), extension.size()) == 0;
}

bool HasExtension(const Path& path, std::string_view extension) {
  return HasExtension(path.Name(), extension);
}

std::optional<std::string> DocumentFault(Path& path) {
  // The document is opened only to see whether that raises, and the discarded handle closes it at
  // once.
  const auto error = Try([&] { OpenDocument(path); });
  return error ? std::optional(std::string(error->what())) : std::nullopt;
}

// An encrypted or certified document is never cached, so only an embedded index answers a boolean
// query. Any other builds one in the temporary folder when it has none.
std::string DocumentIndexFault(Path& path, bool isBoolean) {
  if (!isBoolean) return kIndexNotSearched;
  uint32_t security = 0;
  // An error is dropped here on purpose of the fallback: security then stays 0, and the temporary
  // folder is looked at next.
  Try([&] { host::SecurityState(OpenDocument(path).get(), &security); });
  if (security & kSecurityProtected) {
    return "an encrypted or certified document cannot answer a boolean query without an embedded "
           "index";
  }
  return TemporaryFolderFault().value_or(kIndexNotSearched);
}

std::optional<std::string> TemporaryFolderFault() {
  std::filesystem::path folder;
  if (const auto error = Try([&] { folder = TemporaryFolder(); })) return error->what();
  struct statvfs volume {};
  // The free blocks open to ordinary users are multiplied in 64 bits, so a large volume does not
  // overflow. With blocks of 4096 bytes, 255 of them make 1044480, less than the 1048576 needed,
  // and 256 are enough. When statvfs itself fails, no fault is reported.
  if (statvfs(folder.c_str(), &volume) == 0 &&
      uint64_t{volume.f_bavail} * volume.f_frsize < kRoomForAnIndex) {
    return TemporaryFolderRoomFault();
  }
  return std::nullopt;
}

std::string TemporaryFolderRoomFault() {
  return "no space is left on the device of the temporary folder " +
         TemporaryFolder().parent_path().string() + " (see $TMPDIR)";
}

std::string CacheFileFaultText(CacheFileFault fault) {
  switch (fault) {
    case kCacheFileIsLink: return "a symbolic link, which is never followed";
    case kCacheFileNotAFile: return "not a regular file";
    case kCacheFileNotAFolder: return "not a folder";
    case kCacheFileUnreadable: return "it cannot be read";
    case kCacheFileOfAnotherDocument: return "the index of another document";
    default: return kIndexIsDamaged;
  }
}

std::optional<std::string> IndexFault(const Path& definition) {
  // The size of the string sets the length of the header: five characters of "%PDX-" and two of
  // the version.
  std::string header(kDefinitionHeader.size() + kCurrentVersion.size(), 0);
  if (const auto error = Try([&] { definition.Open(kFileRead)->ReadAt(0, header); })) {
    return error->what();
  }
  if (auto fault = VersionFault(header)) return fault;
  // The index lies in a folder named like the definition without its extension: /books/all.pdx
  // leads to /books/all/index.idx. It is only opened, so damage inside it goes unnoticed here.
  const auto mainFile = std::filesystem::path(definition.Text()).replace_extension() / "index.idx";
  if (const auto error = Try([&] { MakeLocalPath(mainFile)->Open(kFileRead); })) {
    return "cannot open " + mainFile.string() + ": " + error->what();
  }
  return std::nullopt;
}

}  // namespace plenavo
