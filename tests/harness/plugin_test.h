#pragma once

#include "host/api/search.h"
#include "tests/harness/host_test.h"

namespace harness {

// The real host with the plug-in linked in, so that a test can reach both its tables and its
// classes. Derive from LatePluginTest to prepare the host first.
class LatePluginTest : public HostTest {
 protected:
  void LoadPlugin();
};

class PluginTest : public LatePluginTest {
 protected:
  PluginTest() { LoadPlugin(); }
};

}  // namespace harness
