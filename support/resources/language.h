// Which module's resources serve: the plug-in's own, which are English, or a language library's.

#pragma once

namespace quelvix {

// Loads the library "Quelvix.<code>" for the host's language or, when the host has none, for
// $PLEN_LANG. The plug-in's own resources serve when that fails, so the answer is always true.
bool mdCommonInit();

void* mdGetLocaleDependentResourceHandle();
void mdSetLocaleDependentResourceHandle(void* module);

// While it lives, the host looks for this plug-in's resources in `module`, or by default in the
// module of the interface language.
class StKVXResourceContext {
 public:
  explicit StKVXResourceContext(void* module = nullptr);
  virtual ~StKVXResourceContext();
  StKVXResourceContext(const StKVXResourceContext&) = delete;
  StKVXResourceContext& operator=(const StKVXResourceContext&) = delete;

 private:
  void* savedContext_;
};

}  // namespace quelvix
