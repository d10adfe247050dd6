/*
 * Loads the linked-in plug-in into the host, then runs the idle procedures.
 */
#include "tests/harness/plugin_test.h"

#include "host/core/idle.h"
#include "shell/entry/entry.h"

namespace harness {

void LatePluginTest::LoadPlugin() {
  application_->LoadPlugin(PlugInMain, gHandle);
  plenavo::RunIdleProcs();
}

}  // namespace harness
