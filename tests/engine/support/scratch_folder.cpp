/*
 * Gives a test a folder of its own, sends the engine's temporary files to a folder inside it, and
 * removes both at the end. The free functions read and write whole files and turn written digits
 * into bytes, so that a test can spell out the contents of a file.
 */
#include "tests/engine/support/scratch_folder.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "engine/core/io/temporary_names.h"

namespace zephrel {
namespace {

namespace fs = std::filesystem;

constexpr char kTemporaryFolder[] = "temporary/";

std::vector<std::string> FilesIn(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) {
    // Folders are left out, so Files does not list the one for temporary files.
    if (!entry.is_directory()) names.push_back(entry.path().filename());
  }
  // The order of a directory_iterator is unspecified, so the names are sorted to be comparable.
  std::ranges::sort(names);
  return names;
}

Bytes FromDigits(std::string_view text, size_t digitsPerByte, int base) {
  std::string digits(text);
  std::erase(digits, ' ');
  Bytes bytes;
  for (size_t at = 0; at < digits.size(); at += digitsPerByte) {
    std::string byte = digits.substr(at, digitsPerByte);
    // Missing digits of the last byte are filled with zeros on the right: Bits("101") gives
    // 10100000, which is 0xA0, and Hex("abc") gives ab c0.
    byte.resize(digitsPerByte, '0');
    bytes.push_back(static_cast<uint8_t>(std::stoi(byte, nullptr, base)));
  }
  return bytes;
}

}  // namespace

ScratchFolder::ScratchFolder() : path_(fs::temp_directory_path() / "zephrel-XXXXXX") {
  // mkdtemp replaces the six X's in place and needs them at the end of the name, so the slash is
  // added afterwards.
  if (!mkdtemp(path_.data())) throw std::runtime_error("cannot create " + path_);
  path_ += '/';
  fs::create_directory(Path(kTemporaryFolder));
  SetTemporaryPrefix(Path(kTemporaryFolder));
}

ScratchFolder::~ScratchFolder() {
  // The prefix is changed first, so that no later temporary file is named into the removed folder.
  SetTemporaryPrefix("");
  // With an error code remove_all reports a failed removal without an exception, which must not
  // leave a destructor.
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

std::vector<std::string> ScratchFolder::Files() const { return FilesIn(path_); }

std::vector<std::string> ScratchFolder::TemporaryFiles() const {
  return FilesIn(Path(kTemporaryFolder));
}

Bytes ReadFile(const std::string& path) {
  // file_size throws when the file is missing, so a wrong path does not pass for an empty file.
  Bytes bytes(fs::file_size(path));
  std::ifstream(path, std::ios::binary)
      .read(reinterpret_cast<char*>(bytes.data()), std::ssize(bytes));
  return bytes;
}

void WriteFile(const std::string& path, const Bytes& bytes) {
  // Replaces what the file held. The stream is a temporary, so the file is closed when the
  // statement ends.
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), std::ssize(bytes));
}

Bytes Hex(std::string_view digits) { return FromDigits(digits, 2, 16); }

Bytes Bits(std::string_view digits) { return FromDigits(digits, 8, 2); }

}  // namespace zephrel
