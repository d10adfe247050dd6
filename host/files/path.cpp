#include "host/files/path.h"

#include <strings.h>

#include <cstdio>
#include <span>
#include <vector>

#include "host/core/atoms.h"
#include "host/core/encodings.h"
#include "host/core/lasting.h"
#include "host/core/memory.h"
#include "host/core/tables.h"
#include "host/core/text.h"

namespace plenavo {
namespace {

namespace fs = std::filesystem;

HXFileSysRec gDefaultFileSys{[] { return Intern("Unix"); }, ArePathsEqual};
HXFileSysRec gUnicodeFileSys{[] { return Intern("UnixUnicode"); }, ArePathsEqual};

using FileSystems = std::vector<HXFileSys>;

HXFileSys FileSysNamed(HXAtom name) {
  for (HXFileSys fileSys : Lasting<FileSystems>()) {
    if (fileSys->name() == name) return fileSys;
  }
  return nullptr;
}

// The folder from which paths relative to `base` start.
fs::path StartOf(const fs::path& base) {
  std::error_code error;
  return fs::is_directory(base, error) ? base : base.parent_path();
}

HXPathName MakeRelativePath(HXFileSys fileSys, std::string_view text, const Path* base) {
  const bool isLocal = !fileSys || fileSys == &gDefaultFileSys || fileSys == &gUnicodeFileSys;
  if (!isLocal || text.empty() || text.find('\0') != std::string_view::npos) return nullptr;
  if (!base) return MakeLocalPath(text, fileSys).release();
  return base->Local() ? MakeLocalPath(StartOf(*base->Local()) / text, fileSys).release() : nullptr;
}

HXPathName MakeChildPath(const Path* folder, std::string_view name) {
  if (!folder->Local() || !IsItemName(name)) return nullptr;
  return MakeLocalPath(*folder->Local() / name, folder->FileSys()).release();
}

HXPathName MakePath(HXFileSys fileSys, HXAtom kindAtom, const void* what, const void* extra) {
  const auto bytes = [](const void* string) {
    return string ? static_cast<const char*>(string) : "";
  };
  const auto text = [](const void* handle) {
    return Utf8Of(static_cast<HXText>(const_cast<void*>(handle)));
  };
  const auto path = [](const void* handle) { return static_cast<const Path*>(handle); };
  const std::string_view kind = NameOfAtom(kindAtom);
  if (!what) return nullptr;
  if (kind == kPathFromCString) return MakeRelativePath(fileSys, bytes(what), nullptr);
  if (kind == kPathFromDIPath) return MakeRelativePath(fileSys, bytes(what), path(extra));
  if (kind == kPathFromDIText) return MakeRelativePath(fileSys, text(what), path(extra));
  if (kind == kPathInFolder) return MakeChildPath(path(what), bytes(extra));
  if (kind == kPathInFolderByText) return MakeChildPath(path(what), text(extra));
  return nullptr;
}

HXPathName MakeExistingPath(HXFileSys fileSys, const char* diPath, HXPathName base) {
  if (!diPath) return nullptr;
  std::unique_ptr<Path> path(MakeRelativePath(fileSys, diPath, base));
  return path && path->Properties().present ? path.release() : nullptr;
}

HXPathName MakeParentPath(HXFileSys /*fileSys*/, HXPathName path) {
  if (!path || !path->Local() || !path->Local()->has_relative_path()) return nullptr;
  return MakeLocalPath(path->Local()->parent_path(), path->FileSys()).release();
}

std::string DIPathOf(const Path& path, const Path* base) {
  if (!base || !base->Local() || !path.Local()) return path.Text();
  // ".." leads out of where the folder really is.
  std::error_code error;
  return path.Local()->lexically_relative(fs::weakly_canonical(StartOf(*base->Local()), error));
}

// Answers the base name.
std::string SplitName(const Path& path, std::span<const char* const> known, char** extension) {
  std::string name = path.Name();
  const size_t dot = name.rfind('.');
  *extension = nullptr;
  if (dot == std::string::npos) return name;
  for (const char* candidate : known) {
    if (strcasecmp(candidate, &name[dot + 1]) != 0) continue;
    *extension = CopyToBlock(name.substr(dot + 1));
    return name.substr(0, dot);
  }
  return name;
}

HXError Fill(HXText text, std::string_view utf8) {
  text->units = FromUtf8(utf8);
  return 0;
}

void ProvideNamingCalls() {
  Provide(host::CopyDIPath, [](HXFileSys, HXPathName path, HXPathName base) {
    return CopyToBlock(DIPathOf(*path, base));
  });
  Provide(host::DIPathText, [](HXFileSys, HXPathName path, HXPathName base, HXText text) {
    return Fill(text, DIPathOf(*path, base));
  });
  Provide(host::DisplayPathText,
          [](HXFileSys, HXPathName path, HXText text) { return Fill(text, path->DisplayText()); });
  Provide(host::ItemNameText,
          [](HXFileSys, HXPathName path, HXText text) { return Fill(text, path->Name()); });
  Provide(host::ItemName, [](HXFileSys, HXPathName path, char* buffer, int32_t size) {
    const bool fits = size > 0 && std::snprintf(buffer, size, "%s", path->Name().c_str()) < size;
    return fits ? 0 : kErrorSizeOverflow;
  });
  Provide(host::CopyUrl, [](HXFileSys, HXPathName path) {
    return CopyToBlock("file://" + PercentEncoded(path->Text(), "/"));
  });
  Provide(host::SplitItemName, [](HXFileSys, HXPathName path, int32_t knownCount,
                                  const char* const* known, char** base, char** extension) {
    char* ending = nullptr;
    const std::string name = SplitName(*path, {known, known + knownCount}, &ending);
    Block<char> ownedEnding(ending);
    *base = CopyToBlock(name);
    *extension = ownedEnding.release();
    return HXError{0};
  });
  Provide(host::SplitItemNameText, [](HXFileSys, HXPathName path, int32_t knownCount,
                                      const char* const* known, HXText base, char** extension) {
    return Fill(base, SplitName(*path, {known, known + knownCount}, extension));
  });
}

}  // namespace

HXFileSys DefaultFileSys() { return &gDefaultFileSys; }

bool IsItemName(std::string_view name) {
  return !name.empty() && name != "." && name != ".." &&
         name.find_first_of(std::string_view("/\0", 2)) == std::string_view::npos;
}

void RegisterFileSys(HXFileSys fileSys) { Lasting<FileSystems>().push_back(fileSys); }

HXBool ArePathsEqual(int32_t /*flags*/, HXPathName a, HXPathName b) {
  return a && b && a->Text() == b->Text();
}

void ProvidePathCalls() {
  RegisterFileSys(&gDefaultFileSys);
  RegisterFileSys(&gUnicodeFileSys);
  Provide(host::DefaultFileSys, DefaultFileSys);
  Provide(host::UnicodeFileSys, [] { return &gUnicodeFileSys; });
  Provide(host::FileSysNamed, FileSysNamed);
  Provide(host::MakePath, MakePath);
  Provide(host::MakeExistingPath, MakeExistingPath);
  Provide(host::MakeParentPath, MakeParentPath);
  Provide(host::CopyPath,
          [](HXFileSys, HXPathName path) { return path ? path->Clone().release() : nullptr; });
  Provide(host::ReleasePath, [](HXFileSys, HXPathName path) { delete path; });
  ProvideNamingCalls();
}

}  // namespace plenavo
