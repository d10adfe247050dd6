#include "shell/toolkit/window_styles.h"

#include <iterator>

namespace quelvix {
namespace {

constexpr uint32_t kPlain = kWindowFramed;
constexpr uint32_t kDialog = kWindowFramed | kWindowTitled | kWindowResizable;
constexpr uint32_t kPalette = kWindowFramed | kWindowTitled | kWindowFloats;
constexpr uint32_t kClosablePalette = kPalette | kWindowClosable;
constexpr uint32_t kResizablePalette = kClosablePalette | kWindowResizable;

constexpr uint32_t kFlagsByStyle[] = {kDialog,
                                      kPlain,
                                      kClosablePalette,
                                      kClosablePalette,
                                      kResizablePalette,
                                      kResizablePalette,
                                      kPlain,
                                      kPalette,
                                      kPlain,
                                      kPlain,
                                      kDialog};

}  // namespace

uint32_t WindowFlagsOfStyle(KVXDialogStyle style) {
  const auto index = static_cast<size_t>(style);
  return index < std::size(kFlagsByStyle) ? kFlagsByStyle[index] : kPlain;
}

QVWindowLayer LayerOfStyle(KVXDialogStyle style) {
  return (WindowFlagsOfStyle(style) & kWindowFloats) != 0 ? kFloatingLayer : kModalLayer;
}

}  // namespace quelvix
