#pragma once

#include <string_view>

#include "host/api/core.h"
#include "host/api/objects.h"

namespace quelvix {

// Changes one dictionary. The values that it makes are direct objects.
class DictWriter {
 public:
  DictWriter(ZamDoc file, ZamObj dict) : file_(file), dict_(dict) {}

  ZamObj Object() const { return dict_; }

  bool Has(const char* key) const { return host::HasKey(dict_, host::AtomFromName(key)); }
  void Remove(const char* key) const { host::RemoveKey(dict_, host::AtomFromName(key)); }

  void Put(const char* key, ZamObj value) const {
    host::PutKey(dict_, host::AtomFromName(key), value);
  }
  void PutString(const char* key, std::string_view bytes) const {
    Put(key, host::NewStringObject(file_, false, bytes.data(), static_cast<int32_t>(bytes.size())));
  }
  void PutInteger(const char* key, int32_t value) const {
    Put(key, host::NewIntegerObject(file_, false, value));
  }
  void PutBoolean(const char* key, bool value) const {
    Put(key, host::NewBooleanObject(file_, false, value));
  }

 private:
  ZamDoc file_;
  ZamObj dict_;
};

inline DictWriter NewDict(ZamDoc file, bool indirect, int32_t capacity) {
  return {file, host::NewDictObject(file, indirect, capacity)};
}

}  // namespace quelvix
