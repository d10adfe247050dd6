#include "host/api/ui/toolkit.h"
#include "host/core/errors.h"
#include "host/ui/suites/suites.h"
#include "host/ui/windows/dialog.h"
#include "host/ui/windows/host_windows.h"
#include "host/viewer/resources.h"
#include "host/viewer/suites.h"

namespace plenavo {
namespace {

// The numbers are the host's own choice. A class that is not 0 tells the plug-in that it has the
// constants, and the bounds property only comes back in the calls about an item's place.
constexpr UITVisualConstants kVisualConstants{.classId = 1};
constexpr UITItemConstants kItemConstants{.classId = 2, .boundsProperty = 1};

template <const auto& kConstants, typename Constants>
HXError ReadConstants(Constants* constants, uint32_t version, uint32_t size) {
  if (version != kConstantsVersion || size != sizeof(Constants)) return kErrorBadParameter;
  *constants = kConstants;
  return 0;
}

KVXDialogRef CreateDialog(MWPlugin* plugin, const char* name, int32_t layoutId,
                          KVXDialogStyle style, KVXInitProc<KVXDialogRef> init, void* data,
                          int32_t /*options*/, PlatformWindow parent) {
  const auto layout =
      ResourceBytes(plugin->resourceContext, static_cast<uint32_t>(layoutId), kLayoutType);
  if (!layout) {
    Raise(kErrorBadParameter, "there is no layout " + std::to_string(layoutId) + ' ' + name);
  }
  Dialog& dialog = Dialog::Create(*layout, plugin->resourceContext, style);
  dialog.userData = data;
  gtk_window_set_transient_for(dialog.Window(), AsGtkWindow(parent));

  HXError failure = kInitFailed;
  Try([&] { failure = init ? init(&dialog) : 0; });
  if (failure == 0) return &dialog;
  const std::string reason = "the dialog could not be set up: " + LastErrorReason();
  dialog.Destroy();
  Raise(failure, reason);
}

int32_t RunDialog(MWPlugin* plugin, const char* name, int32_t layoutId, KVXDialogStyle style,
                  KVXInitProc<KVXDialogRef> init, void* data, int32_t options,
                  PlatformWindow parent) {
  Dialog* const dialog = CreateDialog(plugin, name, layoutId, style, init, data, options, parent);
  const int32_t answer = dialog->RunModal();
  dialog->Destroy();
  return answer;
}

void ProvideBridge() {
  Provide(host::bridge::ToDialogItem, AsDialogItem);
  Provide(host::bridge::ToToolkitItem, AsToolkitItem);
  Provide(host::bridge::FindItemBelow,
          [](UITItem root, int32_t id) { return ItemOf(AsDialogItem(root)).Find(id); });
  Provide(host::bridge::CreateDialog, CreateDialog);
  Provide(host::bridge::RunDialog, RunDialog);
}

}  // namespace

void ProvideToolkitSuites() {
  ProvideBridge();
  Provide(host::visual::ReadConstants, ReadConstants<kVisualConstants>);
  Provide(host::visual::SetVisible, [](UITVisualObject object, HXBool visible) -> HXError {
    gtk_widget_set_visible(ItemOf(reinterpret_cast<KVXItemRef>(object)).widget, visible);
    return 0;
  });
  Provide(host::node::ReadConstants, ReadConstants<kItemConstants>);
  Provide(host::node::AsVisualObject, [](UITItem item, UITVisualObject* object) -> HXError {
    *object = reinterpret_cast<UITVisualObject>(item);
    return item ? 0 : kErrorBadParameter;
  });
  Provide(host::node::MoveInto, [](UITItem item, UITItem parent) -> HXError {
    ItemOf(AsDialogItem(item)).MoveInto(ItemOf(AsDialogItem(parent)));
    return 0;
  });
}

}  // namespace plenavo
