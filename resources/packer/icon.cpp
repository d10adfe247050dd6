/*
 * Turns a drawing in letters into a PNG in memory. PackIcon reads the lines in order and keeps the
 * colours in a map, so a letter's colour must stand above the first row that uses it. The rows
 * gather in one string, which is deflated as a whole at the end and framed by Chunk.
 */
#include "resources/packer/icon.h"

#include <zlib.h>

#include <charconv>
#include <cstdint>
#include <map>

#include "resources/packer/source_file.h"

namespace quelvix::packer {
namespace {

constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1A\n";
// Eight bits each of red, green, blue and alpha, deflated, not interlaced.
constexpr std::string_view kPixelFormat{"\x08\x06\0\0\0", 5};
constexpr char kUnfilteredRow = 0;
constexpr std::string_view kColourSign = " = ";

// Four bytes, the highest first: 258 gives 0, 0, 1, 2.
std::string BigEndian(size_t value) {
  std::string bytes;
  for (int shift = 24; shift >= 0; shift -= 8) bytes += static_cast<char>(value >> shift);
  return bytes;
}

const Bytef* BytesOf(const std::string& bytes) {
  return reinterpret_cast<const Bytef*>(bytes.data());
}

std::string Chunk(const char* type, const std::string& data) {
  // The checksum covers the type and the data, while the length counts the data alone.
  const std::string checked = type + data;
  return BigEndian(data.size()) + checked + BigEndian(crc32_z(0, BytesOf(checked), checked.size()));
}

std::string Deflate(const std::string& bytes) {
  // The bound is the worst case, so the output has room even for bytes that do not shrink.
  // compress2 then sets the size to what it really used.
  uLongf size = compressBound(bytes.size());
  std::string packed(size, '\0');
  if (compress2(reinterpret_cast<Bytef*>(packed.data()), &size, BytesOf(bytes), bytes.size(),
                Z_BEST_COMPRESSION) != Z_OK) {
    throw std::bad_alloc();
  }
  packed.resize(size);
  return packed;
}

uint32_t ParseColour(const Line& line) {
  const std::string digits = line.text.substr(1 + kColourSign.size());
  const char* const end = digits.data() + digits.size();
  uint32_t colour = 0;
  // Eight hex digits just fill 32 bits. A prefix such as 0x stops the parse at the x, before the
  // end, and is refused.
  if (digits.size() != 8 || std::from_chars(digits.data(), end, colour, 16).ptr != end) {
    line.Refuse("expected a colour as RRGGBBAA");
  }
  return colour;
}

}  // namespace

std::string PackIcon(const std::filesystem::path& source) {
  std::map<char, uint32_t> colours;
  std::string pixels;
  size_t width = 0;
  size_t height = 0;
  for (const Line& line : ReadLines(source)) {
    if (line.text.find(kColourSign) == 1) {
      colours[line.text.front()] = ParseColour(line);
      continue;
    }
    if (height++ == 0) width = line.text.size();
    if (line.text.size() != width) line.Refuse("the rows differ in length");
    pixels += kUnfilteredRow;
    for (const char letter : line.text) {
      if (!colours.contains(letter)) line.Refuse(std::string("no colour for ") + letter);
      // The highest byte goes first, so FF8000FF is written as red FF, green 80, blue 00, alpha
      // FF.
      pixels += BigEndian(colours[letter]);
    }
  }
  return std::string(kPngSignature) +
         Chunk("IHDR", BigEndian(width) + BigEndian(height) + std::string(kPixelFormat)) +
         Chunk("IDAT", Deflate(pixels)) + Chunk("IEND", "");
}

}  // namespace quelvix::packer
