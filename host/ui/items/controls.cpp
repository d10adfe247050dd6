/*
 * Wraps the GTK widgets that show one text or one value, each as an item with a type name. A class
 * overrides just the calls that its widget can answer, and the base raises for the others. Buttons
 * and check boxes also listen to their widget and post a user change for a click. MakeControl
 * picks the class by the node's kind.
 */
#include "host/ui/items/controls.h"

#include <algorithm>

namespace plenavo {
namespace {

constexpr int kTextMargin = 3;
// A push button's label keeps clear of its frame at either side.
constexpr int kButtonPadding = 3 * kTextMargin;
// A number is edited as a text, so both kinds of edit answer to one type.
constexpr char kEditType[] = "KVX Text Edit Type";

class Label : public Item {
 public:
  explicit Label(const LayoutNode& node) : Item(gtk_label_new(nullptr)) {
    const bool atTop = node.Has("top");
    gtk_misc_set_alignment(GTK_MISC(widget), node.Has("right") ? 1 : 0, atTop ? 0 : 0.5F);
    // A label at the top is lowered by the same 3 pixels that a TextBox leaves above its lines.
    gtk_misc_set_padding(GTK_MISC(widget), 0, atTop ? kTextMargin : 0);
    gtk_label_set_line_wrap(Self(), node.Has("wrap"));
  }

  const char* Type() const override { return "KVX Text Static Type"; }
  // Only the label from a layout is read for an access key. SetText shows its text as it is, marks
  // included.
  void SetLabel(const std::string& label) override {
    gtk_label_set_text_with_mnemonic(Self(), WithMnemonic(label).c_str());
  }
  void SetText(const std::string& text) override {
    gtk_label_set_text(Self(), text.c_str());
    ShowWholeTextAsTip();
  }
  std::string Text() const override { return gtk_label_get_text(Self()); }
  // The number becomes plain text. Number is not overridden, so asking a label for its value
  // raises.
  void SetNumber(int32_t number) override { SetText(std::to_string(number)); }
  void SetStyle(int32_t bits) override {
    style = bits;
    gtk_label_set_ellipsize(Self(), Shortens() ? PANGO_ELLIPSIZE_MIDDLE : PANGO_ELLIPSIZE_NONE);
    ShowWholeTextAsTip();
  }

 private:
  GtkLabel* Self() const { return GTK_LABEL(widget); }
  bool Shortens() const { return (style & kStyleShortenMiddle) != 0; }
  // What the middle of a shortened text leaves out, its tip shows.
  void ShowWholeTextAsTip() const {
    // A null text removes the tip, so taking the style bit away also clears the tip of the
    // shortened text.
    gtk_widget_set_tooltip_text(widget, Shortens() ? gtk_label_get_text(Self()) : nullptr);
  }
};

class Edit : public Item {
 public:
  explicit Edit(const LayoutNode& node) : Item(gtk_entry_new()) {
    gtk_editable_set_editable(GTK_EDITABLE(widget), !node.Has("readonly"));
  }

  const char* Type() const override { return kEditType; }
  void SetText(const std::string& text) override {
    gtk_entry_set_text(GTK_ENTRY(widget), text.c_str());
  }
  std::string Text() const override { return gtk_entry_get_text(GTK_ENTRY(widget)); }
};

class NumberEdit : public Item {
 public:
  // This range holds until the first SetNumber, which puts the item's own limits in its place.
  NumberEdit() : Item(gtk_spin_button_new_with_range(0, INT16_MAX, 1)) {}

  const char* Type() const override { return kEditType; }
  void SetNumber(int32_t number) override {
    // The range has to be set before the value, because a spin button clamps what it is given:
    // with 0 to 32767 still in force, -5 would become 0.
    gtk_spin_button_set_range(Self(), minimum, maximum);
    gtk_spin_button_set_value(Self(), number);
  }
  int32_t Number() const override { return gtk_spin_button_get_value_as_int(Self()); }
  // Typed digits reach the value only with an update. Without it, Number could answer the value
  // from before the typing.
  void CommitEdit() override { gtk_spin_button_update(Self()); }

 private:
  GtkSpinButton* Self() const { return GTK_SPIN_BUTTON(widget); }
};

// Several lines to read, which scroll.
class TextBox : public Item {
 public:
  // The view is made first and handed to the private constructor, because the base needs both the
  // scroller, as the widget, and the view, as the control.
  TextBox() : TextBox(gtk_text_view_new()) {}

  const char* Type() const override { return "KVX Text Static Multi Line Type"; }
  void SetText(const std::string& text) override {
    text_ = text;
    gtk_text_buffer_set_text(gtk_text_view_get_buffer(GTK_TEXT_VIEW(control)), text.c_str(), -1);
  }
  std::string Text() const override { return text_; }

 private:
  explicit TextBox(GtkWidget* view) : Item(Scrolled(view), view) {
    g_object_set(view, "editable", FALSE, "cursor-visible", FALSE, "wrap-mode", GTK_WRAP_WORD_CHAR,
                 "left-margin", kTextMargin, "right-margin", kTextMargin, "pixels-above-lines",
                 kTextMargin, nullptr);
  }

  std::string text_;
};

class Button : public Item {
 public:
  // CheckBox passes its own widget here and shares the click handler and the text.
  explicit Button(GtkWidget* button = gtk_button_new()) : Item(button) {
    gtk_button_set_use_underline(GTK_BUTTON(widget), true);
    // The change is posted and not sent from within the signal. The data is the Item pointer, by
    // which the base destructor disconnects the handler.
    const auto clicked = [](GtkButton*, Item* self) { self->PostUserChange(); };
    Connect(widget, "clicked", clicked, static_cast<Item*>(this));
  }

  const char* Type() const override { return "KVX Push Button Type"; }
  void SetText(const std::string& text) override {
    // The text is kept as given, since the button's own label has been rewritten for its access
    // key.
    text_ = text;
    gtk_button_set_label(GTK_BUTTON(widget), WithMnemonic(text).c_str());
    if (GTK_IS_CHECK_BUTTON(widget)) return;
    // GTK makes a new child when the label is set, so the padding has to be applied again each
    // time. A check button has returned by now.
    gtk_misc_set_padding(GTK_MISC(gtk_bin_get_child(GTK_BIN(widget))), kButtonPadding, 0);
  }
  std::string Text() const override { return text_; }

 private:
  std::string text_;
};

class CheckBox : public Button {
 public:
  CheckBox() : Button(gtk_check_button_new()) {}

  const char* Type() const override { return "KVX Check Box Type"; }
  // Any number but 0 checks the box, and Number then answers 1.
  void SetNumber(int32_t number) override {
    gtk_toggle_button_set_active(GTK_TOGGLE_BUTTON(widget), number != 0);
  }
  int32_t Number() const override {
    return gtk_toggle_button_get_active(GTK_TOGGLE_BUTTON(widget));
  }
};

class ProgressBar : public Item {
 public:
  ProgressBar() : Item(gtk_progress_bar_new()) {}

  const char* Type() const override { return "KVX Progress Bar Type"; }
  void SetNumber(int32_t number) override {
    // The number is held within the limits, and Number answers the held value. From 0 to 200, 50
    // fills a quarter and 300 counts as 200. The span is at least 1, so equal limits do not divide
    // by zero, and it is worked out in doubles because the default limits would overflow an
    // int32_t.
    number_ = std::max(minimum, std::min(number, maximum));
    const double span = std::max(1.0, static_cast<double>(maximum) - minimum);
    gtk_progress_bar_set_fraction(GTK_PROGRESS_BAR(widget),
                                  (static_cast<double>(number_) - minimum) / span);
  }
  int32_t Number() const override { return number_; }

 private:
  int32_t number_ = 0;
};

}  // namespace

std::unique_ptr<Item> MakeControl(const LayoutNode& node) {
  if (node.kind == "label") return std::make_unique<Label>(node);
  if (node.kind == "edit") return std::make_unique<Edit>(node);
  if (node.kind == "number") return std::make_unique<NumberEdit>();
  if (node.kind == "text") return std::make_unique<TextBox>();
  if (node.kind == "button") return std::make_unique<Button>();
  if (node.kind == "check") return std::make_unique<CheckBox>();
  if (node.kind == "progress") return std::make_unique<ProgressBar>();
  return nullptr;
}

}  // namespace plenavo
