/*
 * Holds the prefix and the counter behind generated file names, both guarded by the engine lock.
 */
#include "engine/core/io/temporary_names.h"

#include <sys/stat.h>

#include <array>
#include <cstdint>

#include "engine/core/base/mutex.h"

namespace zephrel {
namespace {

std::array<char, kMaxTemporaryPrefixLength + 1> gPrefix;
uint32_t gCounter = 0;

}  // namespace

void SetTemporaryPrefix(std::string_view prefix) {
  const EngineLock lock;
  // The copy returns how many characters it took, at most the maximum, so the NUL stays within the
  // array.
  gPrefix[prefix.copy(gPrefix.data(), kMaxTemporaryPrefixLength)] = '\0';
}

std::string TemporaryPrefix() {
  const EngineLock lock;
  return gPrefix.data();
}

std::string NextTemporaryName(const std::string& prefix) {
  const EngineLock lock;
  std::string name;
  struct stat facts {};
  do {
    name = prefix + "T" + std::to_string(gCounter++) + ".tmp";
  } while (::lstat(name.c_str(), &facts) == 0);
  return name;
}

}  // namespace zephrel
