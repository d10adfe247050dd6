#include "host/ui/windows/questions.h"

#include <algorithm>
#include <span>

#include "host/api/ui/file_dialogs.h"
#include "host/core/errors.h"
#include "host/core/tables.h"
#include "host/core/text.h"
#include "host/files/path.h"
#include "host/ui/loop/event_loop.h"
#include "host/ui/windows/dialog.h"

namespace plenavo {
namespace {

// An alert's buttons answer with their numbers, from 1, and Enter presses the first.
constexpr int32_t kFirstAnswer = 1;

int ResponseTo(GtkWidget* dialog) {
  int response = GTK_RESPONSE_NONE;
  const auto respond = [](GtkDialog*, int given, int* kept) { *kept = given; };
  Connect(dialog, "response", respond, &response);
  // The window is its owner's to destroy, also when the user closes it.
  const auto keep = [](GtkWidget*, GdkEvent*, void*) -> gboolean { return true; };
  Connect(dialog, "delete-event", keep, nullptr);

  GtkWindow* const parent = FrontWindow();
  gtk_window_set_transient_for(GTK_WINDOW(dialog), parent);
  gtk_window_set_position(GTK_WINDOW(dialog),
                          parent ? GTK_WIN_POS_CENTER_ON_PARENT : GTK_WIN_POS_CENTER);
  gtk_window_set_modal(GTK_WINDOW(dialog), true);
  gtk_widget_show(dialog);
  WaitUntil([&] { return response != GTK_RESPONSE_NONE; });
  g_signal_handlers_disconnect_by_data(dialog, &response);
  return response;
}

GtkMessageType MessageTypeOf(QVAlertIcon icon) {
  switch (icon) {
    case kIconError: return GTK_MESSAGE_ERROR;
    case kIconQuestion: return GTK_MESSAGE_QUESTION;
    case kIconNote: return GTK_MESSAGE_INFO;
    case kIconNone: break;
  }
  return GTK_MESSAGE_OTHER;
}

GtkToggleButton* AddCheckBox(GtkWidget* dialog, const Alert& alert) {
  GtkWidget* const box = gtk_check_button_new_with_mnemonic(WithMnemonic(*alert.checkBox).c_str());
  gtk_toggle_button_set_active(GTK_TOGGLE_BUTTON(box), alert.checked);
  GtkWidget* const area = gtk_message_dialog_get_message_area(GTK_MESSAGE_DIALOG(dialog));
  gtk_box_pack_end(GTK_BOX(area), box, false, false, 0);
  gtk_widget_show(box);
  return GTK_TOGGLE_BUTTON(box);
}

std::string TextOr(HXText text, const char* fallback) {
  return UnitsOf(text).empty() ? fallback : Displayable(Utf8Of(text));
}

// GTK's patterns tell upper from lower case, so each letter is given in both.
std::string PatternFor(std::string_view extension) {
  std::string pattern = "*.";
  for (const char letter : extension) {
    pattern += {'[', g_ascii_tolower(letter), g_ascii_toupper(letter), ']'};
  }
  return pattern;
}

GtkFileFilter* AddFilter(GtkFileChooser* chooser, const std::string& name) {
  GtkFileFilter* const filter = gtk_file_filter_new();
  gtk_file_filter_set_name(filter, name.c_str());
  gtk_file_chooser_add_filter(chooser, filter);
  return filter;
}

std::vector<GtkFileFilter*> AddFilters(GtkFileChooser* chooser, const QVFileDialogParams& params) {
  std::vector<GtkFileFilter*> filters;
  for (const QVFileFilter* const wanted : std::span(params.filters, params.filterCount)) {
    filters.push_back(AddFilter(chooser, TextOr(wanted->name, "")));
    for (const QVFileType& type : std::span(wanted->types, wanted->typeCount)) {
      gtk_file_filter_add_pattern(filters.back(), PatternFor(type.extension).c_str());
    }
  }
  if ((params.flags & kOfferAllFiles) != 0) {
    gtk_file_filter_add_pattern(AddFilter(chooser, "All Files"), "*");
  }
  return filters;
}

std::filesystem::path StartingFolder(HXPathName initial) {
  std::error_code ignored;
  const std::filesystem::path* const local = initial ? initial->Local() : nullptr;
  if (!local) return std::filesystem::current_path(ignored);
  return is_directory(*local, ignored) ? *local : local->parent_path();
}

HXBool ChooseFileToOpen(const QVFileDialogParams* params, HXFileSys* fileSys, HXPathName** paths,
                        uint16_t* count, int32_t* chosenFilter) {
  const OwnedWindow window(gtk_file_chooser_dialog_new(
      TextOr(params->title, "Open").c_str(), nullptr, GTK_FILE_CHOOSER_ACTION_OPEN,
      WithMnemonic(TextOr(params->buttonName, "&Open")).c_str(), GTK_RESPONSE_ACCEPT,
      WithMnemonic(TextOr(params->cancelName, "Cancel")).c_str(), GTK_RESPONSE_CANCEL, nullptr));
  gtk_dialog_set_default_response(GTK_DIALOG(window.get()), GTK_RESPONSE_ACCEPT);
  GtkFileChooser* const chooser = GTK_FILE_CHOOSER(window.get());
  const std::vector<GtkFileFilter*> filters = AddFilters(chooser, *params);
  gtk_file_chooser_set_current_folder(chooser, StartingFolder(params->initialPath).c_str());

  if (ResponseTo(window.get()) != GTK_RESPONSE_ACCEPT) return false;
  const GlibString name(gtk_file_chooser_get_filename(chooser));
  if (!name) return false;

  const auto filter = std::ranges::find(filters, gtk_file_chooser_get_filter(chooser));
  *chosenFilter = static_cast<int32_t>(filter - filters.begin());
  *paths = static_cast<HXPathName*>(host::Allocate(sizeof(HXPathName)));
  if (!*paths) Raise(kErrorOutOfMemory, "out of memory");
  **paths = MakeLocalPath(name.get()).release();
  *fileSys = DefaultFileSys();
  *count = 1;
  return true;
}

}  // namespace

int32_t ShowAlertWindow(Alert& alert) {
  const OwnedWindow window(gtk_message_dialog_new(nullptr, {}, MessageTypeOf(alert.icon),
                                                  GTK_BUTTONS_NONE, "%s",
                                                  Displayable(alert.message).c_str()));
  GtkDialog* const dialog = GTK_DIALOG(window.get());
  gtk_window_set_title(GTK_WINDOW(dialog), Displayable(alert.title).c_str());
  GtkToggleButton* const box = alert.checkBox ? AddCheckBox(window.get(), alert) : nullptr;
  int32_t last = 0;
  for (const std::string& label : alert.buttons) {
    GtkWidget* const button = gtk_dialog_add_button(dialog, WithMnemonic(label).c_str(), ++last);
    if (last == kFirstAnswer) gtk_widget_grab_focus(button);
  }
  gtk_dialog_set_default_response(dialog, kFirstAnswer);

  const int response = ResponseTo(window.get());
  if (box) alert.checked = gtk_toggle_button_get_active(box);
  return response > 0 ? response : last;
}

void ProvideFileChooser() { Provide(host::ChooseFilesToOpen, ChooseFileToOpen); }

}  // namespace plenavo
