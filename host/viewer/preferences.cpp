#include "host/viewer/preferences.h"

#include <optional>
#include <set>
#include <utility>

#include "host/core/errors.h"
#include "host/core/lasting.h"
#include "host/core/memory.h"
#include "host/core/problems.h"
#include "host/core/tables.h"
#include "host/files/folders.h"
#include "host/files/replace_file.h"
#include "host/files/special_folders.h"
#include "host/viewer/cabinet_file.h"

namespace plenavo {
namespace {

struct Store {
  std::optional<HXCabRec> sections;
  std::set<std::pair<std::string, std::string>> unsaved;  // Section and key.
};

std::filesystem::path StorePath() { return ConfigFolder() / "preferences"; }

HXCabRec& SectionIn(HXCabRec& sections, const std::string& name) {
  if (!sections.Find<Boxed<HXCabRec>>(name)) {
    sections.entries.insert_or_assign(name, Boxed(new HXCabRec));
  }
  return *sections.Find<Boxed<HXCabRec>>(name)->Get();
}

HXCabRec& Section(const std::string& name) {
  std::optional<HXCabRec>& sections = Lasting<Store>().sections;
  if (!sections) sections = ReadCabinetFile(StorePath());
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
  HXCabRec stored = ReadCabinetFile(StorePath());
  for (const auto& [section, key] : unsaved) {
    SectionIn(stored, section).entries.insert_or_assign(key, Section(section).entries.at(key));
  }
  MakePrivateFolder(ConfigFolder(), true);
  const auto write = [&](int file) { WriteAll(file, FormatCabinetFile(stored)); };
  if (const auto error = Try([&] { ReplaceFile(StorePath(), write); })) {
    ReportProblem(StorePath().string(), error->what());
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
