#include "common/registry/search_options.h"

#include "common/registry/preference_store.h"

namespace quelvix {
namespace {

constexpr char kOptionsCab[] = "Options";

template <typename Value>
struct Option {
  Value Get() const { return GetOption(key, fallback); }
  void Set(Value value) const { SetOption(key, value); }

  const char* key;
  Value fallback;
};

constexpr Option<bool> kIgnoreWidth = {"IgnoreFH", false};
constexpr Option<bool> kIgnoreDiacritics = {"IgnoreDiac", true};
constexpr Option<bool> kAlwaysAdvanced = {"AlwaysAdvanced", false};
constexpr Option<bool> kDisplayTitle = {"DisplayTitle", true};
constexpr Option<bool> kSearchHighlights = {"EnableSearchHighlight", false};
constexpr Option<int32_t> kMaxDocuments = {"MaxDocs", 500};
constexpr Option<int32_t> kProximityRange = {"ProxRange", kDefaultProximityRange};

}  // namespace

bool GetOption(const char* key, bool fallback) {
  return ReadPreferenceCab(kOptionsCab).getBool(key, fallback);
}

int32_t GetOption(const char* key, int32_t fallback) {
  return ReadPreferenceCab(kOptionsCab).getInt32(key, fallback);
}

void SetOption(const char* key, bool value) {
  CHXCab options = ReadPreferenceCab(kOptionsCab);
  options.setBool(key, value);
  WritePreferenceCab(kOptionsCab, std::move(options));
}

void SetOption(const char* key, int32_t value) {
  CHXCab options = ReadPreferenceCab(kOptionsCab);
  options.setInt32(key, value);
  WritePreferenceCab(kOptionsCab, std::move(options));
}

bool GetIgnoreFHMode() { return kIgnoreWidth.Get(); }
void SetIgnoreFHMode(bool on) { kIgnoreWidth.Set(on); }

bool GetIgnoreDiacMode() { return kIgnoreDiacritics.Get(); }
void SetIgnoreDiacMode(bool on) { kIgnoreDiacritics.Set(on); }

bool GetAlwaysAdvancedMode() { return kAlwaysAdvanced.Get(); }
void SetAlwaysAdvancedMode(bool on) { kAlwaysAdvanced.Set(on); }

bool GetDisplayTitleMode() { return kDisplayTitle.Get(); }
void SetDisplayTitleMode(bool on) { kDisplayTitle.Set(on); }

bool GetEnableSearchHighlights() { return kSearchHighlights.Get(); }
void SetEnableSearchHighlights(bool on) { kSearchHighlights.Set(on); }

int32_t GetMaxDocsShowMode() { return kMaxDocuments.Get(); }
void SetMaxDocsShowMode(int32_t documents) { kMaxDocuments.Set(documents); }

int32_t GetProximityRangeShowMode() { return kProximityRange.Get(); }
void SetProximityRangeShowMode(int32_t words) { kProximityRange.Set(words); }

}  // namespace quelvix
