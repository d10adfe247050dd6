#include "host/viewer/preferences.h"

#include <optional>
#include <set>
#include <utility>

#include "host/core/errors.h"
#include "host/core/lasting.h"
#include "host/core/memory.h"
#include "host/core/problems.h"
#include "host/core/tables.h"
#include "host/files/replace_file.h"
#include "host/files/special_folders.h"
#include "host/viewer/cabinet_file.h"

namespace plenavo {
namespace {

namespace fs = std::filesystem;

constexpr char kStoreName[] = "preferences";

struct Store {
  std::optional<HXCabRec> sections;
  std::set<std::pair<std::string, std::string>> unsaved;  // Section and key.
  bool isRefused = false;  // The folder cannot serve, and the user has heard why.
};

// Empty when there is no folder to read from and none is made. Settings in a folder that another
// user controls are not the user's: the defaults serve instead, nothing is kept, and the user hears
// of it once.
fs::path StorePath(bool create) {
  bool isThere = false;
  if (const auto error = Try([&] { isThere = CheckConfigFolder(create); })) {
    if (!std::exchange(Lasting<Store>().isRefused, true)) {
      ReportProblem(
          ConfigFolder().string(),
          std::string(error->what()) + "; the preferences are the defaults, kept nowhere");
    }
  }
  return isThere ? ConfigFolder() / kStoreName : fs::path();
}

HXCabRec ReadStore() {
  const fs::path path = StorePath(false);
  return path.empty() ? HXCabRec() : ReadCabinetFile(path);
}

HXCabRec& SectionIn(HXCabRec& sections, const std::string& name) {
  if (!sections.Find<Boxed<HXCabRec>>(name)) {
    sections.entries.insert_or_assign(name, Boxed(new HXCabRec));
  }
  return *sections.Find<Boxed<HXCabRec>>(name)->Get();
}

HXCabRec& Section(const std::string& name) {
  std::optional<HXCabRec>& sections = Lasting<Store>().sections;
  if (!sections) sections = ReadStore();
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
  if (unsaved.empty()) return;
  HXCabRec stored = ReadStore();
  for (const auto& [section, key] : unsaved) {
    SectionIn(stored, section).entries.insert_or_assign(key, Section(section).entries.at(key));
  }
  const fs::path path = StorePath(true);
  if (path.empty()) return;
  const auto write = [&](int file) { WriteAll(file, FormatCabinetFile(stored)); };
  if (const auto error = Try([&] { ReplaceFile(path, write); })) {
    ReportProblem(path.string(), error->what());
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
