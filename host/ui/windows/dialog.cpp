#include "host/ui/windows/dialog.h"

#include <gdk/gdkkeysyms.h>

#include <algorithm>

#include "host/core/errors.h"
#include "host/ui/items/builder.h"
#include "host/ui/loop/event_loop.h"

using namespace plenavo;

namespace {

constexpr guint kMargin = 12;

std::vector<std::unique_ptr<Dialog>> gDialogs;

}  // namespace

KVXDialogRec::KVXDialogRec() : window_(gtk_window_new(GTK_WINDOW_TOPLEVEL)) {
  root_.dialog = this;
  gtk_window_set_type_hint(Window(), GDK_WINDOW_TYPE_HINT_DIALOG);
  gtk_container_set_border_width(GTK_CONTAINER(Window()), kMargin);
  gtk_container_add(GTK_CONTAINER(Window()), root_.widget);
  gtk_widget_ensure_style(window_.get());
  ConnectSignals();
}

Dialog& KVXDialogRec::Create(std::string_view layout, void* module, KVXDialogStyle style) {
  const LayoutNode top = ParseLayout(layout);
  std::unique_ptr<Dialog> dialog(new Dialog);
  dialog->style = style;
  ItemBuilder builder(dialog->window_.get(), module);
  gtk_window_set_title(dialog->Window(), builder.Localized(top.text).c_str());
  builder.AddChildren(dialog->root_, top);
  if (const Item* const ok = dialog->root_.Find(kOkItem)) {
    gtk_widget_set_can_default(ok->control, true);
    gtk_widget_grab_default(ok->control);
  }
  return *gDialogs.emplace_back(std::move(dialog));
}

void KVXDialogRec::Destroy() {
  if (destroyProc) Try([this] { destroyProc(this); });
  root_.DestroyChildren();
  ForgetPosts(this);
  gDialogs.erase(std::ranges::find(gDialogs, this, &std::unique_ptr<Dialog>::get));
}

void KVXDialogRec::ConnectSignals() {
  const auto closed = [](GtkWidget*, GdkEvent*, Dialog* self) -> gboolean {
    Post(self, [self] {
      KVXNotifierRec notifier{kCloseHit};
      self->Notify(notifier);
    });
    return true;
  };
  const auto typed = [](GtkWidget*, GdkEventKey* event, Dialog* self) -> gboolean {
    return self->KeyPressed(event->keyval);
  };
  Connect(Window(), "delete-event", closed, this);
  Connect(Window(), "key-press-event", typed, this);
}

bool KVXDialogRec::KeyPressed(guint key) {
  switch (key) {
    case GDK_KEY_Return:
    case GDK_KEY_KP_Enter: return gtk_window_activate_default(Window());
    case GDK_KEY_Escape: PostKey(kEscapeKey); return true;
    case GDK_KEY_F1: PostKey(kHelpKey); return true;
    default: return false;
  }
}

void KVXDialogRec::PostKey(KVXKey key) {
  Post(this, [this, key] {
    KVXTrackerRec tracker{kKeyPressed, key};
    if (trackProc) {
      trackProc(this, &tracker);
    } else {
      TrackByDefault(tracker);
    }
  });
}

int32_t KVXDialogRec::RunModal() {
  answer_.reset();
  SetVisible(true);
  RunUntil([this] { return answer_.has_value(); });
  SetVisible(false);
  return *answer_;
}

void KVXDialogRec::EndModal(int32_t answer) { answer_ = answer; }

void KVXDialogRec::SetVisible(bool visible) {
  gtk_widget_set_visible(window_.get(), visible);
  if (!visible && !answer_) answer_ = kCancelItem;
}

void KVXDialogRec::Notify(KVXNotifierRec& notifier) {
  if (notifyProc) {
    notifyProc(this, &notifier);
  } else {
    NotifyByDefault(notifier);
  }
}

void KVXDialogRec::NotifyByDefault(const KVXNotifierRec& notifier) {
  if (notifier.type == kCloseHit) return PressCancelItem();
  if (notifier.type != kUserChanged || !notifier.sender) return;
  const int32_t id = notifier.sender->id;
  if (id == kOkItem || id == cancelItem) EndModal(id);
}

bool KVXDialogRec::TrackByDefault(const KVXTrackerRec& tracker) {
  if (tracker.key != kEscapeKey) return false;
  PressCancelItem();
  return true;
}

void KVXDialogRec::PressCancelItem() {
  Item* const item = root_.Find(cancelItem);
  if (!item) return EndModal(cancelItem);
  if (item->IsEnabled()) item->Notify(kUserChanged);
}

void KVXDialogRec::CommitEdits() {
  for (Item* const item : root_.Subtree()) item->CommitEdit();
}

Dialog* plenavo::FrontDialog() {
  const auto front = std::find_if(gDialogs.rbegin(), gDialogs.rend(), [](const auto& dialog) {
    return gtk_widget_get_visible(GTK_WIDGET(dialog->Window()));
  });
  return front == gDialogs.rend() ? nullptr : front->get();
}

GtkWindow* plenavo::FrontWindow() {
  const Dialog* const dialog = FrontDialog();
  return dialog ? dialog->Window() : nullptr;
}
