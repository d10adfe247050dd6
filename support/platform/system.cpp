#include "support/platform/system.h"

#include <strings.h>

#include <algorithm>
#include <cstdio>

namespace quelvix {
namespace {

constexpr int32_t kMajorVersion = 1;
constexpr int32_t kMinorVersion = 0;
constexpr int32_t kPatchVersion = 0;
constexpr char kVersionDate[] = "2026-12-26";

}  // namespace

int mdStricmp(const char* a, const char* b) { return std::clamp(strcasecmp(a, b), -1, 1); }

void mdSwab(const char* source, char* target, size_t count) {
  for (size_t at = 0; at + 1 < count; at += 2) {
    const char first = source[at];
    target[at] = source[at + 1];
    target[at + 1] = first;
  }
}

void UnixGetProductVersion(int32_t* major, int32_t* minor, int32_t* patch, const char** date) {
  if (major) *major = kMajorVersion;
  if (minor) *minor = kMinorVersion;
  if (patch) *patch = kPatchVersion;
  if (date) *date = kVersionDate;
}

void mdOutputDebugString(const char* text) { std::fputs(text, stderr); }

}  // namespace quelvix
