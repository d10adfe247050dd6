// Reads the text of a dialog's layout. See docs/formats/dialog-layouts.md.

#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace plenavo {

struct LayoutNode {
  bool Has(const std::string& attribute) const { return attributes.contains(attribute); }
  // Empty for a flag, and for an attribute that is not there.
  std::string Value(const std::string& attribute) const;

  std::string kind;
  int32_t id = 0;
  std::string text;
  std::map<std::string, std::string> attributes;
  std::vector<LayoutNode> children;
};

// Answers the dialog's node. Raises an error that names the faulty line.
LayoutNode ParseLayout(std::string_view text);

// The sizes, in pixels, in which lengths are written.
struct Measures {
  double unit;
  int widestCharacter;
  int line;
  int edit;
};

// Of a sum such as "360-2m". Raises when it is none.
int PixelsOf(std::string_view length, const Measures& measures);

}  // namespace plenavo
