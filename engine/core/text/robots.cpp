/*
 * Collects the Disallow paths that apply to one robot and tells whether a path may be fetched.
 * Text is cut into lines, a User-Agent line decides through three flags whether the lines after it
 * are collected, and the newest path goes to the front of the list, where the permission test
 * starts. Flags and paths outlast a call, so a second parse continues from the first.
 */
#include "engine/core/text/robots.h"

#include <algorithm>

#include "engine/core/text/ascii.h"

namespace zephrel {
namespace {

constexpr std::string_view kUserAgent = "User-Agent:";
constexpr std::string_view kDisallow = "Disallow:";
constexpr std::string_view kLineBreaks = "\r\n";
constexpr char kComment = '#';
// A comment sign within this many characters of its start makes the whole line a comment.
constexpr size_t kCommentMargin = 3;
constexpr size_t kNone = std::string_view::npos;

// A text shorter than the prefix fails, since the lengths then differ.
bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
  return std::ranges::equal(text.substr(0, prefix.size()), prefix,
                            [](char a, char b) { return ToLower(a) == ToLower(b); });
}

std::string_view SkipAny(std::string_view text, std::string_view characters) {
  return text.substr(std::min(text.find_first_not_of(characters), text.size()));
}

std::string_view ValueOf(std::string_view line, std::string_view field) {
  return SkipAny(line.substr(field.size()), " \t:");
}

bool IsWildcardRobotName(std::string_view value) { return value.starts_with('*'); }

}  // namespace

void RobotsT::SetRobotName(std::string_view name, size_t compareLength) {
  if (name.size() > kMaxNameLength) return;
  name_ = name;
  compareLength_ = compareLength;
}

void RobotsT::ParseRobotsTxt(std::string_view text) {
  for (size_t end = 0; (end = text.find_first_of(kLineBreaks)) != kNone;) {
    const std::string_view line = text.substr(0, end);
    // The first test counts all the text that is left, so a remainder of three characters or fewer
    // ends the record too.
    if (text.size() <= kCommentMargin || line.find(kComment) < kCommentMargin) {
      collecting_ = false;
    } else {
      ParseLine(line);
    }
    // Runs of breaks are skipped whole, so "\r\n" counts once and a blank line does not end a
    // record.
    text = SkipAny(text.substr(end), kLineBreaks);
  }
}

void RobotsT::ParseLine(std::string_view line) {
  if (StartsWithIgnoringCase(line, kUserAgent)) {
    ParseUserAgent(ValueOf(line, kUserAgent));
  } else if (collecting_ && StartsWithIgnoringCase(line, kDisallow)) {
    AddPath(ValueOf(line, kDisallow));
  }
}

void RobotsT::ParseUserAgent(std::string_view value) {
  if (CompareRobotName(value)) {
    // A second line in a row that names the robot finds ourRecord_ set and keeps the paths.
    if (collected_ && !ourRecord_) ClearPathList();
    ourRecord_ = collecting_ = collected_ = true;
  } else if (!IsWildcardRobotName(value)) {
    ourRecord_ = collecting_ = false;
  } else if (!ourRecord_) {
    collecting_ = collected_ = true;
  }
}

// A length of 0, as before SetRobotName, matches any name, and one beyond the name's own size
// matches none.
bool RobotsT::CompareRobotName(std::string_view value) const {
  return compareLength_ <= name_.size() &&
         StartsWithIgnoringCase(value, std::string_view(name_).substr(0, compareLength_));
}

void RobotsT::AddPath(std::string_view value) {
  std::string_view path = value.substr(0, value.find(kComment));
  while (!path.empty() && IsWhiteSpace(path.back())) path.remove_suffix(1);
  // An empty value is stored too. Every path starts with it, so it hides the older rules.
  paths_.emplace_front(path);
}

bool RobotsT::PermissionGranted(std::string_view path) const {
  for (const std::string& rule : paths_) {
    if (path.starts_with(rule)) return rule.empty();
  }
  return true;
}

bool RobotsT::PermissionGrantedFullURL(std::string_view url) const {
  constexpr std::string_view kBeforeHost = "//";
  size_t slash = url.find('/');
  if (slash != kNone && url.substr(slash).starts_with(kBeforeHost)) {
    slash = url.find('/', slash + kBeforeHost.size());
  }
  return PermissionGranted(slash == kNone ? "/" : url.substr(slash));
}

std::string RobotsT::OutputCompactRobotsTxt() const {
  std::string text;
  text.append(kUserAgent).append(" ").append(name_);
  for (const std::string& path : paths_)
    text.append("\n").append(kDisallow).append(" ").append(path);
  return text;
}

// Counts two break characters per line where the text has a single "\n" between lines, which
// leaves room for the NUL: the name "bot" without paths gives 17 for a text of 15.
size_t RobotsT::RobotsTxtLength() const {
  const auto lineLength = [](std::string_view field, std::string_view value) {
    return field.size() + 1 + value.size() + kLineBreaks.size();
  };
  size_t length = lineLength(kUserAgent, name_);
  for (const std::string& path : paths_) length += lineLength(kDisallow, path);
  return length;
}

}  // namespace zephrel
