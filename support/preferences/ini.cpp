#include "support/preferences/ini.h"

#include <optional>

#include "host/api/cabinets.h"
#include "support/errors.h"
#include "support/platform/locale.h"
#include "support/strings/byte_strings.h"
#include "support/strings/dual_strings.h"
#include "support/strings/hex.h"
#include "support/strings/numbers.h"

namespace quelvix {
namespace {

constexpr size_t kMaxKeyLength = 31;
constexpr size_t kMaxTextLength = 255;
constexpr size_t kMaxWideUnits = 62;
constexpr size_t kDigitsPerUnit = 4;
constexpr int16_t kFixedDecimals = 9;
constexpr char kSeparators[] = " ,";
constexpr char kListSection[] = "URL";

// Hands out the targets or the values of one call, in order.
template <typename Argument>
class Arguments {
 public:
  explicit Arguments(std::span<const Argument> all) : rest_(all) {}

  template <typename Kind>
  Kind Next() {
    const Kind* argument = rest_.empty() ? nullptr : std::get_if<Kind>(&rest_.front());
    if (!argument) Raise(kErrorBadParameter);
    rest_ = rest_.subspan(1);
    return *argument;
  }

 private:
  std::span<const Argument> rest_;
};

std::optional<std::string> KeyName(const char* key, uint16_t index) {
  std::string name = key;
  if (index != kNotIndexed) name += std::to_string(index);
  // A longer name is refused, not cut: cut, it would read or write another key's value.
  if (name.size() > kMaxKeyLength) return std::nullopt;
  return name;
}

std::string ReadText(const Ini& ini, const std::string& name) {
  const HostBlock<char> text(host::CopyPreferenceString(ini.section.c_str(), name.c_str()));
  return std::string(text ? text.get() : "").substr(0, kMaxTextLength);
}

// Halves go away from zero. A half added and the sum cut toward zero would read -1 back as a
// little more than -1.
HXFixed ToFixed(double value) {
  return value < 0 ? miCeil(value * kHXFixedOne - 0.5) : miFloor(value * kHXFixedOne + 0.5);
}

// The store holds C strings, so the units of a wide string travel as hexadecimal digits.
std::string EncodeWide(const char* string) {
  const std::string_view units =
      DualView(string).substr(kWideMark.size(), kMaxWideUnits * sizeof(char16_t));
  return std::string(kWideMark) + ToHex(units, kLowerHexDigits);
}

void DecodeString(std::string_view text, std::span<char> buffer) {
  std::string string(text);
  if (text.starts_with(kWideMark)) {
    text.remove_prefix(kWideMark.size());
    text.remove_suffix(text.size() % kDigitsPerUnit);
    string = std::string(kWideMark) + FromHex(text) + '\0';
  }
  miStrncpy(buffer.data(), string.c_str(), buffer.size());
}

// False for a letter that names no number.
bool ScanNumber(char letter, const char* word, Arguments<IniTarget>& targets) {
  switch (letter) {
    case 'b': *targets.Next<HXBool*>() = *word == 'Y'; return true;
    case 'd': *targets.Next<int16_t*>() = static_cast<int16_t>(miAtoi(word)); return true;
    case 'l': *targets.Next<int32_t*>() = miAtol(word); return true;
    case 'f': *targets.Next<float*>() = static_cast<float>(mdAtof(word)); return true;
    case 'x': *targets.Next<HXFixed*>() = ToFixed(mdAtof(word)); return true;
    default: return false;
  }
}

void AppendString(std::string& text, const char* string) {
  text = IsWide(string) ? EncodeWide(string) : text.append(DualView(string));
}

void AppendValue(std::string& text, char letter, Arguments<IniValue>& values) {
  switch (letter) {
    case 'b': text += values.Next<int32_t>() ? 'Y' : 'N'; break;
    case 'd':
    case 'l': text += std::to_string(values.Next<int32_t>()); break;
    case 'x': text += TextOfFixed(values.Next<HXFixed>(), kFixedDecimals); break;
    case 's': AppendString(text, values.Next<const char*>()); break;
    default: break;
  }
}

Ini InSection(const char* section) {
  Ini ini;
  Ini_SetSection(ini, section);
  return ini;
}

}  // namespace

std::unique_ptr<Ini> Ini_New() { return std::make_unique<Ini>(); }

void Ini_SetSection(Ini& ini, const char* section) { ini.section = DualView(section); }

void Ini_Delete(std::unique_ptr<Ini> ini) { ini.reset(); }

bool Ini_Scanf(const Ini& ini, const char* key, uint16_t index, std::string_view format,
               std::initializer_list<IniTarget> targets) {
  const std::optional<std::string> name = KeyName(key, index);
  const std::string text = name ? ReadText(ini, *name) : "";
  Arguments<IniTarget> rest(targets);
  size_t at = 0;
  for (const char letter : format) {
    if (at >= text.size()) break;
    if (letter == 's') {
      DecodeString(std::string_view(text).substr(at), rest.Next<std::span<char>>());
      break;
    }
    const size_t end = text.find_first_of(kSeparators, text.find_first_not_of(' ', at));
    if (ScanNumber(letter, text.substr(at, end - at).c_str(), rest)) {
      at = text.find_first_not_of(kSeparators, end);
    }
  }
  return !text.empty();
}

bool Ini_Printf(const Ini& ini, const char* key, uint16_t index, std::string_view format,
                std::initializer_list<IniValue> values) {
  const std::optional<std::string> name = KeyName(key, index);
  if (!name) return false;
  Arguments<IniValue> rest(values);
  std::string text;
  for (size_t at = 0; at < format.size(); ++at) {
    if (at > 0) text += ' ';
    AppendValue(text, format[at], rest);
  }
  host::PutPreferenceString(ini.section.c_str(), name->c_str(),
                            CopyToHostBlock(text.substr(0, kMaxTextLength)).release());
  return true;
}

int32_t Ini_ReadInt(const char* section, const char* key, int32_t fallback) {
  int32_t value = fallback;
  Ini_Scanf(InSection(section), key, kNotIndexed, "l", {&value});
  return value;
}

size_t Ini_ReadString(const char* section, const char* key, const char* fallback,
                      std::span<char> buffer) {
  if (buffer.empty()) return 0;
  if (!Ini_Scanf(InSection(section), key, kNotIndexed, "s", {buffer})) {
    miStrncpy(buffer.data(), fallback ? fallback : "", buffer.size());
  }
  return miStrlen(buffer.data());
}

bool Ini_SaveInt(const char* section, const char* key, int32_t value) {
  return Ini_SaveString(section, key, std::to_string(value).c_str());
}

bool Ini_SaveString(const char* section, const char* key, const char* value) {
  return Ini_Printf(InSection(section), key, kNotIndexed, "s", {value});
}

void Ini_SaveURL(const char* key, std::span<const char* const> strings) {
  const Ini ini = InSection(kListSection);
  for (uint16_t index = 0; const char* string : strings) {
    if (string) Ini_Printf(ini, key, index, "s", {string});
    ++index;
  }
}

void Ini_RestoreURL(const char* key, std::span<char* const> buffers, size_t bufferSize) {
  const Ini ini = InSection(kListSection);
  for (uint16_t index = 0; char* buffer : buffers) {
    if (buffer) Ini_Scanf(ini, key, index, "s", {std::span(buffer, bufferSize)});
    ++index;
  }
}

}  // namespace quelvix
