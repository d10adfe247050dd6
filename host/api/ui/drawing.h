// For items that draw themselves: drawers, and images that are drawn off the screen.

#pragma once

#include "host/api/ui/suites.h"
#include "host/api/ui/types.h"

namespace host::image {

using Ref = KVXImageRef;

SUITE_CALL(kKVXImage, 15, Create, Ref(int32_t width, int32_t height, int32_t options));
SUITE_CALL(kKVXImage, 1, Destroy, void(Ref));
SUITE_CALL(kKVXImage, 2, Width, int32_t(Ref));
SUITE_CALL(kKVXImage, 3, Height, int32_t(Ref));
SUITE_CALL(kKVXImage, 8, BeginDrawing, KVXDrawerRef(Ref));
SUITE_CALL(kKVXImage, 9, EndDrawing, void(Ref));

}  // namespace host::image

namespace host::drawer {

using Ref = KVXDrawerRef;

SUITE_CALL(kKVXDrawer, 63, AcquirePort, KVXPortRef(PlatformWindow));
SUITE_CALL(kKVXDrawer, 64, ReleasePort, void(PlatformWindow, KVXPortRef));
SUITE_CALL(kKVXDrawer, 59, Create, Ref(KVXPortRef, const KVXRect* bounds, KVXFont));
SUITE_CALL(kKVXDrawer, 60, Destroy, void(Ref));

SUITE_CALL(kKVXDrawer, 2, Bounds, void(Ref, KVXRect* bounds));
SUITE_CALL(kKVXDrawer, 21, SetFont, void(Ref, KVXFont));
SUITE_CALL(kKVXDrawer, 27, Clear, void(Ref, const KVXRect* area));
SUITE_CALL(kKVXDrawer, 61, DrawImage, void(Ref, KVXImageRef, const KVXPoint* topLeft));
SUITE_CALL(kKVXDrawer, 70, HeightOfText, int16_t(Ref, const char16_t* text, int16_t width));

}  // namespace host::drawer
