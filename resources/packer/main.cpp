// pack-resources DIRECTORY OUTPUT
//
// Packs the sources that a directory file lists, and writes them and their directory as C++.

#include <glib.h>

#include <fstream>
#include <iostream>
#include <sstream>

#include "host/api/resources.h"
#include "resources/packer/icon.h"
#include "resources/packer/source_file.h"
#include "resources/packer/string_table.h"
#include "resources/resource_ids.h"

namespace quelvix::packer {
namespace {

// A line of the directory file with its packed bytes. dataObject becomes the name of a C++ array,
// so it must be an identifier and differ from the others.
struct Resource {
  std::string type;
  uint32_t id = 0;
  std::string dataObject;
  std::string bytes;
};

uint32_t IdOf(const std::string& name) {
  // A leading digit means a decimal ID, and any other name is hashed. The name comes from a stream
  // extraction that succeeded, so it has a first character.
  if (g_ascii_isdigit(name.front())) return static_cast<uint32_t>(std::stoul(name));
  return ResourceIdOfName(name);
}

std::string Pack(const std::string& type, const std::filesystem::path& source) {
  if (type == kIconType) return PackIcon(source);
  if (type == kStringTableType) return PackStringTable(source);
  return ReadBytes(source);
}

std::vector<Resource> PackAll(const std::filesystem::path& directory) {
  std::vector<Resource> resources;
  for (const Line& line : ReadLines(directory)) {
    std::string type, name, dataObject, source;
    if (!(std::istringstream(line.text) >> type >> name >> dataObject >> source)) {
      line.Refuse("expected a type, an ID or name, a data object and a source");
    }
    // A source's path counts from the folder of the directory file, not from where the tool is
    // started.
    resources.push_back(
        {type, IdOf(name), dataObject, Pack(type, directory.parent_path() / source)});
  }
  return resources;
}

void WriteDataObject(std::ostream& output, const Resource& resource) {
  constexpr size_t kBytesPerLine = 24;
  // Without extern a const array would be local to its file, and "C" keeps its name plain.
  output << R"(extern "C" [[gnu::visibility("default")]] const unsigned char )"
         << resource.dataObject << "[] = {";
  for (size_t i = 0; i < resource.bytes.size(); ++i) {
    if (i % kBytesPerLine == 0) output << "\n  ";
    // A char may be signed, and FF would then come out as -1, which an unsigned char in braces
    // refuses. The cast makes it 255, and `unsigned` prints a number instead of a character.
    output << unsigned{static_cast<uint8_t>(resource.bytes[i])} << ',';
  }
  // This last zero is not counted in the record's size, and it keeps the array of an empty source
  // from having no elements.
  output << "0};\n\n";
}

void Write(const std::vector<Resource>& resources, const std::filesystem::path& file) {
  std::ofstream output(file);
  output << "// Written by pack-resources.\n\n#include \"resources/directory.h\"\n\n";
  for (const Resource& resource : resources) WriteDataObject(output, resource);
  output << "std::span<const KtzResourceRec> quelvix::ResourceDirectory() {\n"
            "  static const KtzResourceRec records[] = {\n";
  for (const Resource& resource : resources) {
    // The name stays empty, as resources are told apart by type and ID. The last field is the
    // array's name in quotes, not its address.
    output << "      {" << resource.id << "u, \"" << resource.type << R"(", "", )"
           << resource.bytes.size() << ", \"" << resource.dataObject << "\"},\n";
  }
  output << "  };\n  return records;\n}\n";
  // A stream keeps its failures to itself, so a file that could not be opened or a full disk shows
  // only here.
  if (!output.flush()) throw std::runtime_error(file.string() + ": cannot be written");
}

}  // namespace
}  // namespace quelvix::packer

int main(int argc, char** argv) {
  try {
    if (argc != 3) throw std::runtime_error("usage: pack-resources DIRECTORY OUTPUT");
    // Everything is packed before the output is opened, so a refused source leaves an earlier
    // output untouched.
    quelvix::packer::Write(quelvix::packer::PackAll(argv[1]), argv[2]);
    return 0;
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
  }
}
