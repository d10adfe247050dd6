/*
 * Expands a wildcard pattern by seeking its literal prefix in sorted keys and testing each key
 * from there until one lacks the prefix. ProcessPattern stores the pattern, GetFirstMatch places
 * the cursor and tests a few keys, and GetNextMatch goes on from wherever the cursor stands. Both
 * draw on one count of examined keys, which RenewKeyLimit resets. The DF_ operations here behave
 * as a dictionary without keys, for classes that do not override them.
 */
#include "engine/core/btree/dictionary_functions.h"

#include "engine/zephrel.h"

namespace zephrel {
namespace {

constexpr int kKeysInFirstLook = 3;

// What stands before the first wildcard, without its escapes. The type byte is always literal.
std::string LiteralPrefix(std::string_view pattern) {
  std::string prefix(pattern.substr(0, 1));
  bool escaped = false;
  for (const char c : pattern.substr(prefix.size())) {
    // An escaped character is literal whatever it is, so it joins the prefix and the scan goes on.
    // An escape at the very end adds nothing.
    if (escaped || !IsWildcardSyntax(c)) {
      prefix.push_back(c);
      escaped = false;
    } else if (c == kWildcardEscape) {
      escaped = true;
    } else {
      break;
    }
  }
  return prefix;
}

// Prefixes are a few bytes long, for which a loop beats the call that starts_with makes.
bool HasPrefix(std::string_view key, std::string_view prefix) {
  if (key.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i) {
    if (key[i] != prefix[i]) return false;
  }
  return true;
}

std::string_view NoKey(int32_t* status) {
  *status = kIxOk;
  return {};
}

}  // namespace

void DictionaryFunctionsT::DF_FindKey(void*, std::string_view, int32_t* status) { *status = kIxOk; }

std::string_view DictionaryFunctionsT::DF_CurrentKey(void*, int32_t* status) {
  return NoKey(status);
}

std::string_view DictionaryFunctionsT::DF_NextKey(void*, int32_t* status) { return NoKey(status); }

std::string_view DictionaryFunctionsT::DF_PreviousKey(void*, int32_t* status) {
  return NoKey(status);
}

void DictionaryFunctionsT::RenewKeyLimit() {
  keysLookedAt_ = 0;
  // The limit is copied once, so a change to the global value does not reach an expansion under
  // way.
  limit_ = Global_MaxWildcardKeysToLookAt;
}

void DictionaryFunctionsT::ProcessWildCardPattern(std::string_view pattern) {
  prefix_ = LiteralPrefix(pattern);
  pattern_ = WildcardPattern(pattern);
}

inline int32_t DictionaryFunctionsT::Classify(std::string_view key) const {
  // Keys are sorted, so once the scan has reached the prefix, the first key without it ends the
  // matches.
  if (!HasPrefix(key, prefix_)) return kIxEndOfScan;
  return pattern_.Matches(key) ? kIxFound : kIxNotFound;
}

std::string_view DictionaryFunctionsT::GetFirstWildCardMatch(void* cursor, int32_t* status) {
  // The whole first look counts as one key against the limit, though it may test several.
  CountKey();
  DF_FindKey(cursor, prefix_, status);
  if (*status < 0) return {};
  std::string_view key = DF_CurrentKey(cursor, status);
  // A dictionary with no key at or after the prefix may leave the cursor on its last, smaller key.
  // That key must be stepped over, or it would end the scan as if it lay past the prefix.
  if (*status >= 0 && key < prefix_) {
    key = DF_NextKey(cursor, status);
    // The prefix cannot be empty here, so the empty key fails the prefix test below and the status
    // becomes kIxEndOfScan.
    if (*status == kIxNotFound) key = {};
  }
  // A failed step ends the scan with its error: taken for "no match here", it would pass over a key
  // that was never read.
  for (int tested = 1; *status >= 0; ++tested) {
    *status = Classify(key);
    if (*status == kIxFound) return key;
    // After the third miss the status stays kIxNotFound and the cursor stays on that key.
    // GetNextWildCardMatch moves before it tests, so no key is tested twice.
    if (*status == kIxEndOfScan || tested == kKeysInFirstLook) break;
    key = DF_NextKey(cursor, status);
    if (*status == kIxNotFound) break;
  }
  return {};
}

std::string_view DictionaryFunctionsT::GetNextWildCardMatch(void* cursor, int32_t* status) {
  // Checked before the move, so at the limit the cursor stays where it is.
  while (!KeyLimitReached()) {
    const std::string_view key = DF_NextKey(cursor, status);
    if (*status < 0 || *status == kIxNotFound) return {};
    CountKey();
    const int32_t verdict = Classify(key);
    if (verdict == kIxEndOfScan) break;
    if (verdict == kIxFound) {
      *status = kIxFound;
      return key;
    }
  }
  *status = kIxEndOfScan;
  return {};
}

void DictionaryFunctionsT::ProcessPattern(std::string_view pattern, size_t rawLength,
                                          PatternKind kind) {
  // The raw text is kept for every kind, but the prefix and the compiled pattern change only for a
  // wildcard.
  rawPattern_ = pattern.substr(0, rawLength);
  kind_ = kind;
  if (kind == PatternKind::kWildcard) ProcessWildCardPattern(pattern);
}

std::string_view DictionaryFunctionsT::GetFirstMatch(void* cursor, int32_t* status) {
  // For other kinds the caller's status is left as it was.
  if (kind_ != PatternKind::kWildcard) return {};
  return GetFirstWildCardMatch(cursor, status);
}

std::string_view DictionaryFunctionsT::GetNextMatch(void* cursor, int32_t* status) {
  if (kind_ != PatternKind::kWildcard) return {};
  return GetNextWildCardMatch(cursor, status);
}

bool DictionaryFunctionsT::WildCardCompare(std::string_view pattern, std::string_view key) {
  return WildcardPattern(pattern).Matches(key);
}

}  // namespace zephrel
