#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zephrel {

using Bytes = std::vector<uint8_t>;

// A folder that lasts as long as this object. The engine makes its temporary files in a folder of
// their own inside it.
class ScratchFolder {
 public:
  ScratchFolder();
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  std::string Path(const std::string& name = "") const { return path_ + name; }

  // The sorted names of the files in the folder, and of the engine's temporary files.
  std::vector<std::string> Files() const;
  std::vector<std::string> TemporaryFiles() const;

 private:
  std::string path_;
};

Bytes ReadFile(const std::string& path);
void WriteFile(const std::string& path, const Bytes& bytes);

// The bytes of pairs of hex digits, and of binary digits filled up with zeros. Blanks are ignored.
Bytes Hex(std::string_view digits);
Bytes Bits(std::string_view digits);

}  // namespace zephrel
