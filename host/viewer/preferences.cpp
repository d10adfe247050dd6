#include "host/viewer/preferences.h"

#include <optional>
#include <set>
#include <utility>

#include "host/core/errors.h"
#include "host/core/lasting.h"
#include "host/core/memory.h"
#include "host/core/problems.h"
#include "host/core/tables.h"
#include "host/files/read_file.h"
#include "host/files/replace_file.h"
#include "host/files/special_folders.h"
#include "host/viewer/cabinet_file.h"

namespace plenavo {
namespace {

namespace fs = std::filesystem;

constexpr char kStoreName[] = "preferences";
// Far more than preferences take: a full list of indexes takes some tens of kilobytes.
constexpr size_t kLargestStore = size_t{1} << 20;

struct Store {
  std::optional<HXCabRec> sections;
  std::set<std::pair<std::string, std::string>> unsaved;  // Section and key.
  bool isRefused = false;  // What is stored cannot serve, and the user has heard why.
};

// Settings in a folder that another user controls are not the user's, and a file that cannot be
// read may hold what the user would lose by its replacement: the defaults serve instead, nothing
// is kept, and the user hears of it once.
void Refuse(const fs::path& subject, const std::string& why) {
  if (!std::exchange(Lasting<Store>().isRefused, true)) {
    ReportProblem(subject.string(), why + "; the preferences are the defaults, kept nowhere");
  }
}

// None when there is no folder to read from and none is made, or when it is refused.
Descriptor StoreFolder(bool create) {
  Descriptor folder;
  if (const auto error = Try([&] { folder = OpenConfigFolder(create); })) {
    Refuse(ConfigFolder(), error->what());
  }
  return folder;
}

HXCabRec ReadStore(const Descriptor& folder) {
  HXCabRec sections;
  if (!folder) return sections;
  const auto error = Try([&] {
    const std::optional<std::string> text = ReadWholeFile(folder.Get(), kStoreName, kLargestStore);
    if (text) sections = ParseCabinetFile(*text);
  });
  if (error) Refuse(ConfigFolder() / kStoreName, error->what());
  return sections;
}

HXCabRec& SectionIn(HXCabRec& sections, const std::string& name) {
  if (!sections.Find<Boxed<HXCabRec>>(name)) {
    sections.entries.insert_or_assign(name, Boxed(new HXCabRec));
  }
  return *sections.Find<Boxed<HXCabRec>>(name)->Get();
}

HXCabRec& Section(const std::string& name) {
  std::optional<HXCabRec>& sections = Lasting<Store>().sections;
  if (!sections) sections = ReadStore(StoreFolder(false));
  return SectionIn(*sections, name);
}

}  // namespace

int32_t IntegerPreference(const char* section, const char* key, int32_t fallback) {
  const int32_t* value = Section(section).Find<int32_t>(key);
  return value ? *value : fallback;
}

void SetPreference(const char* section, const char* key, CabValue value) {
  OverridePreference(section, key, std::move(value));
  Lasting<Store>().unsaved.emplace(section, key);
}

void OverridePreference(const char* section, const char* key, CabValue value) {
  Section(section).entries.insert_or_assign(key, std::move(value));
}

void SavePreferences() {
  const auto unsaved = std::exchange(Lasting<Store>().unsaved, {});
  if (unsaved.empty() || Lasting<Store>().isRefused) return;
  const Descriptor folder = StoreFolder(true);
  HXCabRec stored = ReadStore(folder);
  if (!folder || Lasting<Store>().isRefused) return;
  for (const auto& [section, key] : unsaved) {
    SectionIn(stored, section).entries.insert_or_assign(key, Section(section).entries.at(key));
  }
  const auto write = [&](int file) { WriteAll(file, FormatCabinetFile(stored)); };
  if (const auto error = Try([&] { ReplacePrivateFile(folder.Get(), kStoreName, write); })) {
    ReportProblem((ConfigFolder() / kStoreName).string(), error->what());
  }
}

void ProvidePreferenceCalls() {
  Provide(host::GetPreferenceInt32, IntegerPreference);
  Provide(host::CopyPreferenceString, [](const char* section, const char* key) {
    const std::string* string = Section(section).Find<std::string>(key);
    return string ? CopyToBlock(*string) : nullptr;
  });
  Provide(host::CopyPreferenceCab, [](const char* section, const char* key) {
    const auto* cabinet = Section(section).Find<Boxed<HXCabRec>>(key);
    return cabinet ? new HXCabRec(*cabinet->Get()) : nullptr;
  });
  Provide(host::PutPreferenceString, [](const char* section, const char* key, char* block) {
    SetPreference(section, key, std::string(Block<char>(block).get()));
  });
  Provide(host::PutPreferenceCab, [](const char* section, const char* key, HXCab cabinet) {
    SetPreference(section, key, Boxed(cabinet));
  });
  Provide(host::SavePreferences, [](const char* /*section*/) { SavePreferences(); });
}

}  // namespace plenavo
