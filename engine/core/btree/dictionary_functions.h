#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/text/wildcard_pattern.h"

namespace zephrel {

inline constexpr uint32_t kDefaultWildcardLimit = 1'000'000;

// The most keys that one wildcard expansion may examine.
inline std::atomic<uint32_t> Global_MaxWildcardKeysToLookAt = kDefaultWildcardLimit;

// Expands a wildcard pattern over a sorted dictionary, which supplies the four DF_ operations and
// the cursor that they take. Only the keys that begin with the pattern's literal prefix are
// visited. Patterns and keys include their type byte and have no length byte; a key that is
// returned stays valid until the cursor moves.
class DictionaryFunctionsT {
 public:
  enum class PatternKind { kNone = 0, kWildcard = 2 };

  // Puts the cursor on the key, or else on the next greater one.
  virtual void DF_FindKey(void* cursor, std::string_view key, int32_t* status);
  virtual std::string_view DF_CurrentKey(void* cursor, int32_t* status);
  // These move the cursor and return its key. The status is kIxNotFound when there is none.
  virtual std::string_view DF_NextKey(void* cursor, int32_t* status);
  virtual std::string_view DF_PreviousKey(void* cursor, int32_t* status);

  // Gives the next expansion the whole of the process-wide limit.
  void RenewKeyLimit();
  void CountKey() { ++keysLookedAt_; }
  bool KeyLimitReached() const { return keysLookedAt_ >= limit_; }

  void ProcessWildCardPattern(std::string_view pattern);
  // Tests the first few keys with the prefix, whatever the limit. The status is kIxFound with the
  // match returned and under the cursor, kIxEndOfScan when no further key has the prefix, or
  // kIxNotFound when GetNextWildCardMatch must go on.
  std::string_view GetFirstWildCardMatch(void* cursor, int32_t* status);
  // The status is kIxFound as above, kIxEndOfScan past the prefix or the limit, or kIxNotFound at
  // the end of the dictionary.
  std::string_view GetNextWildCardMatch(void* cursor, int32_t* status);

  // The same three for a pattern of any kind. They do nothing unless it is a wildcard pattern.
  void ProcessPattern(std::string_view pattern, size_t rawLength, PatternKind kind);
  std::string_view GetFirstMatch(void* cursor, int32_t* status);
  std::string_view GetNextMatch(void* cursor, int32_t* status);
  std::string_view RawPattern() const { return rawPattern_; }

  // Tests a single key. For many, a WildcardPattern is faster.
  static bool WildCardCompare(std::string_view pattern, std::string_view key);

 protected:
  ~DictionaryFunctionsT() = default;

 private:
  // kIxFound, kIxNotFound, or kIxEndOfScan for a key without the prefix.
  int32_t Classify(std::string_view key) const;

  std::string prefix_;
  WildcardPattern pattern_;
  std::string rawPattern_;
  uint32_t keysLookedAt_ = 0;
  uint32_t limit_ = Global_MaxWildcardKeysToLookAt;
  PatternKind kind_ = PatternKind::kNone;
};

}  // namespace zephrel
