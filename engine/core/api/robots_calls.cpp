/*
 * Gives callers a robots.txt parser as a handle that they create, fill with a robot name and a
 * text, ask about paths or URLs, and delete. Only creation has a status word, so an error while
 * setting the name or parsing is not told to the caller.
 */
#include "engine/core/api/copy_out.h"
#include "engine/core/api/guard.h"
#include "engine/core/text/robots.h"
#include "engine/zephrel.h"

using zephrel::Guard;

// Deriving gives the handle type a body, so the parser's methods can be called on it without a
// cast.
struct RobotsT : zephrel::RobotsT {};

RobotsT* ixCreateRobotsTxtParser(int32_t* status) {
  return Guard(status, [] { return new RobotsT; });
}

void ixDeleteRobotsTxtParser(RobotsT* parser) { delete parser; }

void ixSetRobotName(RobotsT* parser, const char* name, uint32_t compareLength) {
  Guard([&] { parser->SetRobotName(name, compareLength); });
}

void ixParseRobotsTxt(RobotsT* parser, const char* text) {
  Guard([&] { parser->ParseRobotsTxt(text); });
}

BooleanT ixRobotsPermissionGranted(const RobotsT* parser, const char* path) {
  return parser->PermissionGranted(path);
}

BooleanT ixRobotsPermissionGrantedFullURL(const RobotsT* parser, const char* url) {
  return parser->PermissionGrantedFullURL(url);
}

// No size is passed, so out must have room for the whole text.
void ixOutputCompactRobotsTxt(const RobotsT* parser, char* out) {
  zephrel::CopyOut(Guard([&] { return parser->OutputCompactRobotsTxt(); }), out);
}

uint32_t ixRobotsTxtLength(const RobotsT* parser) {
  return static_cast<uint32_t>(parser->RobotsTxtLength());
}
