#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <string_view>

namespace zephrel {

// The paths that a robots.txt forbids to one robot. Set the name, then parse.
class RobotsT {
 public:
  static constexpr size_t kMaxNameLength = 127;

  // A record names the robot when it gives the first `compareLength` characters of `name`, in
  // either case. A name that is too long is ignored.
  void SetRobotName(std::string_view name, size_t compareLength);

  // Adds the paths of the records for this robot or for "*"; the robot's own record displaces what
  // "*" gave before it. A comment line ends a record, and a line needs its line break to count.
  void ParseRobotsTxt(std::string_view text);
  void ClearPathList() { paths_.clear(); }

  // The latest rule that applies decides; an empty one grants everything.
  bool PermissionGranted(std::string_view path) const;
  bool PermissionGrantedFullURL(std::string_view url) const;

  // The robot's rules as one record, the latest first.
  std::string OutputCompactRobotsTxt() const;
  // A buffer size that holds that text and a NUL.
  size_t RobotsTxtLength() const;

 private:
  void ParseLine(std::string_view line);
  void ParseUserAgent(std::string_view value);
  bool CompareRobotName(std::string_view value) const;
  void AddPath(std::string_view value);

  std::string name_;
  size_t compareLength_ = 0;
  std::deque<std::string> paths_;  // The latest first.
  bool ourRecord_ = false;         // The current record names this robot.
  bool collecting_ = false;        // Its Disallow lines are being taken.
  bool collected_ = false;         // Some record has been taken from.
};

}  // namespace zephrel
