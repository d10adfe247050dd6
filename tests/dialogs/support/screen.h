// What can be seen in the windows of this process. For the thread that runs GTK.

#pragma once

#include <gtk/gtk.h>

#include <string>
#include <vector>

namespace harness {

// One thing in a window, described as a person would see it:
//
//   text        a label or a text box         [OK]       a button; (OK) when it is disabled
//   [x] Label   a check box; [ ] when clear   <500>      an edit or a popup; (500) when disabled
//   a | b       a row of a list, in which an icon is [x] or [ ], or (x) or ( ) when it is grey
//
// The button that has the focus, and a selected row, are marked.
struct Thing {
  std::string text;
  bool isMarked;
  GdkRectangle area;  // On the screen. Of a row, its first cell.
};

GtkWindow* WindowTitled(const std::string& title);
std::vector<Thing> ThingsIn(GtkWindow* window);
// Every window that is shown, with its title and what is in it, a thing to a line.
std::string DescribeWindows();

}  // namespace harness
