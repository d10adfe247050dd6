// The user's search options. Each is read from the host's preferences whenever it is asked for.

#pragma once

#include <cstdint>

namespace quelvix {

inline constexpr char kPreferenceSection[] = "Search";

// Setting an option keeps all the others, and does not save the section.
bool GetOption(const char* key, bool fallback);
int32_t GetOption(const char* key, int32_t fallback);
void SetOption(const char* key, bool value);
void SetOption(const char* key, int32_t value);

// Whether to ignore the width of Asian characters.
bool GetIgnoreFHMode();
void SetIgnoreFHMode(bool on);
bool GetIgnoreDiacMode();
void SetIgnoreDiacMode(bool on);
bool GetAlwaysAdvancedMode();
void SetAlwaysAdvancedMode(bool on);
bool GetDisplayTitleMode();
void SetDisplayTitleMode(bool on);
bool GetEnableSearchHighlights();
void SetEnableSearchHighlights(bool on);
int32_t GetMaxDocsShowMode();
void SetMaxDocsShowMode(int32_t documents);

// In words. It also stands in for a query's range of 0.
inline constexpr int32_t kDefaultProximityRange = 900;
int32_t GetProximityRangeShowMode();
void SetProximityRangeShowMode(int32_t words);

}  // namespace quelvix
