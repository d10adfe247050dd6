// The input's first line is a URL to ask about, and the rest a robots.txt.

#include "engine/zephrel.h"
#include "fuzz/frame/target.h"

namespace fuzz {
namespace {

void Run(const std::string& input) {
  const std::string url = input.substr(0, input.find('\n'));
  const std::string text = input.substr(url.size());
  int32_t status = kIxOk;
  RobotsT* parser = ixCreateRobotsTxtParser(&status);
  ixSetRobotName(parser, "Finder", 4);
  ixParseRobotsTxt(parser, text.c_str());
  ixRobotsPermissionGranted(parser, url.c_str());
  ixRobotsPermissionGrantedFullURL(parser, url.c_str());

  // The buffer has exactly the promised size, so the sanitizer sees one byte too many.
  std::vector<char> compact(ixRobotsTxtLength(parser));
  ixOutputCompactRobotsTxt(parser, compact.data());
  ixParseRobotsTxt(parser, compact.data());
  ixDeleteRobotsTxtParser(parser);
}

std::vector<std::string> Seeds() {
  return {
      "http://example.org/private/a\nUser-agent: *\nDisallow: /private\n",
      "/tmp/x\n# Rules\r\nUser-agent: finder\r\nDisallow: /tmp # why\r\nAllow: /tmp/x\r\n\r\n"
      "User-agent: other\r\nDisallow:\r\n",
  };
}

}  // namespace

const Target gTarget = {Run, Seeds};

}  // namespace fuzz
