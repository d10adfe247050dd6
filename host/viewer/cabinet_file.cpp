#include "host/viewer/cabinet_file.h"

#include <glib.h>

#include <charconv>
#include <optional>
#include <span>

#include "host/core/atoms.h"
#include "host/core/encodings.h"
#include "host/core/errors.h"

namespace plenavo {
namespace {

template <typename T, auto kFree>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(kFree), kFree>>;
using KeyFile = Owned<GKeyFile, g_key_file_free>;
using GlibString = Owned<char, g_free>;

constexpr char kRootGroup[] = "/";

std::string Unescape(std::string_view text) {
  const Owned<GBytes, g_bytes_unref> bytes(
      g_uri_unescape_bytes(text.data(), static_cast<gssize>(text.size()), nullptr, nullptr));
  gsize size = 0;
  const auto* data = bytes ? static_cast<const char*>(g_bytes_get_data(bytes.get(), &size)) : "";
  return {data, data + size};
}

std::string GroupOf(const std::string& parent, std::string_view escapedKey) {
  return (parent == kRootGroup ? "" : parent) + '/' + std::string(escapedKey);
}

template <typename Number>
std::string Digits(Number number) {
  char digits[32];
  return {digits, std::to_chars(digits, std::end(digits), number).ptr};
}

template <typename Number>
std::optional<CabValue> ParseNumber(std::string_view text) {
  Number number{};
  if (std::from_chars(text.data(), text.data() + text.size(), number).ec != std::errc()) return {};
  return CabValue(std::in_place_type<Number>, number);
}

// GLib quotes the line that it could not parse, which may be as long as the file.
std::string Excerpt(std::string_view message) {
  constexpr size_t kMostBytes = 160;
  if (message.size() <= kMostBytes) return std::string(message);
  size_t end = kMostBytes;
  while (end > 0 && (static_cast<unsigned char>(message[end]) & 0xC0) == 0x80) --end;
  return std::string(message.substr(0, end)) + "…";
}

struct Describe {
  std::string operator()(bool value) const { return value ? "boolean true" : "boolean false"; }
  std::string operator()(int32_t value) const { return "integer " + Digits(value); }
  std::string operator()(uint32_t value) const { return "unsigned " + Digits(value); }
  std::string operator()(double value) const { return "real " + Digits(value); }
  std::string operator()(HXAtom value) const { return std::string("atom ") + NameOfAtom(value); }
  std::string operator()(const std::string& value) const { return "string " + value; }
  std::string operator()(const BinaryValue& value) const { return "binary " + value.bytes; }
  std::string operator()(const Boxed<HXTextRec>& text) const {
    return "text " + Utf8Of(text.Get());
  }
  std::string operator()(const std::filesystem::path& path) const {
    return "path " + path.string();
  }
  std::string operator()(const Boxed<HXCabRec>& /*cabinet*/) const { return "cabinet"; }
};

std::optional<CabValue> ParseValue(const std::string& description) {
  const size_t blank = description.find(' ');
  const std::string type = description.substr(0, blank);
  const std::string text = blank == std::string::npos ? "" : description.substr(blank + 1);
  if (type == "boolean") return CabValue(text == "true");
  if (type == "integer") return ParseNumber<int32_t>(text);
  if (type == "unsigned") return ParseNumber<uint32_t>(text);
  if (type == "real") return ParseNumber<double>(text);
  if (type == "atom") return CabValue(Intern(text));
  if (type == "string") return CabValue(text);
  if (type == "binary") return CabValue(BinaryValue{text});
  if (type == "text") return CabValue(Boxed(TextFromUtf8(text).release()));
  if (type == "path") return CabValue(std::filesystem::path(text));
  if (type == "cabinet") return CabValue(Boxed(new HXCabRec));
  return std::nullopt;
}

void WriteGroup(GKeyFile* file, const std::string& group, const HXCabRec& cabinet) {
  for (const auto& [key, value] : cabinet.entries) {
    if (key.empty()) continue;
    const std::string name = PercentEncoded(key, "");
    const std::string description = PercentEncoded(std::visit(Describe(), value), " /:,+()");
    g_key_file_set_value(file, group.c_str(), name.c_str(), description.c_str());
    if (const auto* inner = std::get_if<Boxed<HXCabRec>>(&value)) {
      WriteGroup(file, GroupOf(group, name), *inner->Get());
    }
  }
}

void ReadGroup(GKeyFile* file, const std::string& group, HXCabRec& cabinet) {
  gsize count = 0;
  const Owned<char*, g_strfreev> names(g_key_file_get_keys(file, group.c_str(), &count, nullptr));
  for (const char* name : std::span(names.get(), count)) {
    const GlibString description(g_key_file_get_value(file, group.c_str(), name, nullptr));
    std::optional<CabValue> value = ParseValue(Unescape(description.get()));
    if (!value) continue;
    if (const auto* inner = std::get_if<Boxed<HXCabRec>>(&*value)) {
      ReadGroup(file, GroupOf(group, name), *inner->Get());
    }
    cabinet.entries.insert_or_assign(Unescape(name), std::move(*value));
  }
}

}  // namespace

HXCabRec ParseCabinetFile(std::string_view text) {
  const KeyFile file(g_key_file_new());
  GError* error = nullptr;
  if (!g_key_file_load_from_data(file.get(), text.data(), text.size(), G_KEY_FILE_NONE, &error)) {
    const Owned<GError, g_error_free> owned(error);
    Raise(kErrorBadDocument, "not a key file: " + Excerpt(owned->message));
  }
  HXCabRec cabinet;
  ReadGroup(file.get(), kRootGroup, cabinet);
  return cabinet;
}

std::string FormatCabinetFile(const HXCabRec& cabinet) {
  const KeyFile file(g_key_file_new());
  WriteGroup(file.get(), kRootGroup, cabinet);
  return GlibString(g_key_file_to_data(file.get(), nullptr, nullptr)).get();
}

}  // namespace plenavo
