#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "tests/dialogs/support/screen.h"

namespace harness {

// How long the user waits for anything before the test fails.
inline constexpr std::chrono::seconds kPatience{90};

// Works one window with the real pointer and keyboard, from a thread of its own. Things are named
// as in screen.h, or by how their text starts when the name ends in "…"; a '*' after the name asks
// for a marked one. Every call waits for what it needs, and throws when that does not come.
class User {
 public:
  explicit User(std::string title) : title_(std::move(title)) {}

  // These must all be there at one moment, in this order.
  void Sees(const std::vector<std::string>& names) const;
  // These two look only once, when all input so far has been dealt with.
  bool CanSee(const std::string& name) const;
  std::vector<Thing> Things() const;

  void Click(const std::string& name, int pixelsRight = 0) const;
  // As xdotool names them: "Return", "alt+a".
  void Press(const std::vector<std::string>& keys) const;
  void Type(const std::string& text) const;
  // Does what a window manager does for a click on the close box.
  void HitCloseBox() const;
  void SeesItClose() const;

 private:
  void WaitFor(const std::function<bool(GtkWindow*)>& condition, const std::string& what) const;
  std::string WindowId() const;
  void TakeFocus() const;

  std::string title_;
};

// Runs `work` on GTK's thread, when that has dealt with all input so far. Where that thread does
// not come to it in time, where it is stuck is written to standard error, and this throws.
void OnGtkThread(const std::function<void()>& work);

}  // namespace harness
