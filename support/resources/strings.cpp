#include "support/resources/strings.h"

#include <array>
#include <optional>

#include "host/api/cabinets.h"
#include "host/api/resources.h"
#include "support/errors.h"
#include "support/memory/handles.h"
#include "support/strings/dual_strings.h"

namespace quelvix {
namespace {

constexpr size_t kMaxStringBytes = 4096;

const host::Suite<host::kAccessSuite>* gAccessSuite = nullptr;
std::optional<HXTextFilter> gTextFilter;

// A tester may ask that every text from the tables be marked, to find those that are not.
HXTextFilter TextFilter() {
  if (!gTextFilter) {
    const int32_t wanted = host::GetPreferenceInt32(kViewerSection, kStringFilterKey, kFilterNone);
    const bool marks = wanted >= kFilterBrackets && wanted <= kFilterReverse;
    gTextFilter = marks ? static_cast<HXTextFilter>(wanted) : kFilterNone;
  }
  return *gTextFilter;
}

}  // namespace

void AcquireZStringSuites() {
  const MWSuiteAccess* const access = host::SuiteAccess();
  if (!access || gAccessSuite) return;
  const HFTRec* suite = nullptr;
  access->acquire(host::kAccessSuite.name, host::kAccessSuite.version, &suite);
  gAccessSuite = static_cast<const host::Suite<host::kAccessSuite>*>(suite);
}

void ReleaseZStringSuites() {
  const MWSuiteAccess* const access = host::SuiteAccess();
  if (access && gAccessSuite) access->release(host::kAccessSuite.name, host::kAccessSuite.version);
  gAccessSuite = nullptr;
}

void miGetZStringExRaw(const char* key, HXText text) {
  if (!text) return;
  host::ClearText(text);
  if (!gAccessSuite) AcquireZStringSuites();
  if (gAccessSuite) {
    MWPlugin* const plugin = host::PluginReference(gExtensionID);
    host::LookUpString(host::ObjectOfPlugin(gAccessSuite, plugin), key, text);
  }
  if (const HXTextFilter filter = TextFilter(); filter != kFilterNone) {
    Guarded([&] { host::FilterText(text, filter); });
  }
}

void miGetZStringExFromStrID(const char* key, HXText text) {
  const StKVXResourceContext context;
  miGetZStringExRaw(key, text);
}

void miGetZStringEx(StrIDS id, HXText text) {
  if (const char* const key = KeyOfString(id)) miGetZStringExFromStrID(key, text);
}

char* miGetZStringRaw(const char* key, char* buffer, size_t size) {
  const OwnedText text(host::NewText());
  miGetZStringExRaw(key, text.get());
  if (host::IsTextEmpty(text.get())) return nullptr;
  miStrncpy(buffer, host::TextBytes(text.get(), host::InterfaceEncoding()), size);
  return buffer;
}

char* miGetZStringFromStrID(const char* key, char* buffer, size_t size) {
  const StKVXResourceContext context;
  return miGetZStringRaw(key, buffer, size);
}

char* miGetZString(StrIDS id, char* buffer, size_t size) {
  const char* const key = KeyOfString(id);
  return key ? miGetZStringFromStrID(key, buffer, size) : nullptr;
}

char* mdGetString(StrIDS id, char* buffer, size_t size) { return miGetZString(id, buffer, size); }

void miGetHXText(StrIDS id, HXText text) {
  if (!text) return;
  std::array<char, kMaxStringBytes> buffer;
  const char* const bytes = mdGetString(id, buffer.data(), buffer.size());
  host::SetTextFromBytes(text, bytes ? bytes : "", host::InterfaceEncoding());
}

void miAddZString(const char* key, const char* value) { host::AddString(key, value); }

}  // namespace quelvix
