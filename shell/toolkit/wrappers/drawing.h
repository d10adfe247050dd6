/*
 * Wraps the host's drawers and images. An image hands out a drawer, and a drawer can in turn paint
 * an image at a point. Drawing is ended on the image and not on the drawer, so the image handle is
 * needed until then.
 */
#pragma once

#include "host/api/ui/drawing.h"
#include "shell/toolkit/wrappers/handle.h"
#include "shell/toolkit/wrappers/suites.h"

namespace quelvix {

class IKVXDrawer : public KVXHandle<KVXDrawerRef> {
 public:
  using KVXHandle::KVXHandle;

  IKVXRect GetBoundsRect() const {
    IKVXRect rect{};
    host::drawer::Bounds(getKVXDrawer(), ref_, &rect);
    return rect;
  }
  void ClearRect(const IKVXRect& rect) const { host::drawer::Clear(getKVXDrawer(), ref_, &rect); }
  // Takes the base handle because IKVXImage is declared further down; an IKVXImage converts to it.
  void DrawKVXImage(KVXHandle<KVXImageRef> image, const IKVXPoint& topLeft) const {
    host::drawer::DrawImage(getKVXDrawer(), ref_, image.get(), &topLeft);
  }
};

class IKVXImage : public KVXHandle<KVXImageRef> {
 public:
  using KVXHandle::KVXHandle;

  int32_t GetWidth() const { return host::image::Width(getKVXImage(), ref_); }
  int32_t GetHeight() const { return host::image::Height(getKVXImage(), ref_); }
  IKVXDrawer BeginKVXDrawer() const { return host::image::BeginDrawing(getKVXImage(), ref_); }
  void EndKVXDrawer() const { host::image::EndDrawing(getKVXImage(), ref_); }
};

}  // namespace quelvix
