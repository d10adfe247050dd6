// The plug-in's life. PluginInit makes what every request needs. The rest waits for the host's late
// initialisation, or for the first EnsureInitialized, and it all goes when the application quits.

#pragma once

#include "host/api/types.h"

namespace quelvix {

HXBool PluginInit();

}  // namespace quelvix
