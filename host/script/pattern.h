// Regular expressions in ICU's syntax, matched within limits of time and memory.

#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plenavo {

inline constexpr char kPatternGivenUp[] = "the pattern backtracks too much to be matched";

// Why a pattern, given in UTF-8, cannot be used. Nothing when it can.
std::optional<std::string> CheckPattern(std::string_view pattern);

class Pattern {
 public:
  struct Span {
    int32_t start;  // -1 for a group that took no part.
    int32_t end;
  };
  // The whole match and then its groups. Empty when there is none.
  using Match = std::vector<Span>;

  // A search asks for the same pattern on every page, so the last one is kept. The flags that
  // count are "i" and "m".
  static std::shared_ptr<Pattern> Compile(std::u16string_view source, std::u16string_view flags);

  Pattern(std::u16string_view source, std::u16string_view flags);
  ~Pattern();

  const std::u16string& Source() const { return source_; }
  const std::u16string& Flags() const { return flags_; }
  const std::optional<std::string>& Fault() const { return fault_; }

  // The first match at or after `start`. Nothing when the attempt runs into a limit, which is
  // reported as a problem the first time.
  std::optional<Match> Find(const std::shared_ptr<const std::u16string>& text, int32_t start);

 private:
  struct Matcher;

  void GiveUp();

  std::u16string source_;
  std::u16string flags_;
  std::optional<std::string> fault_;
  std::unique_ptr<Matcher> matcher_;
  bool hasGivenUp_ = false;
};

}  // namespace plenavo
