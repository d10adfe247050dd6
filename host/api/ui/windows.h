// The viewer's hold on a dialog's window, and its event loop.

#pragma once

#include "host/api/core.h"
#include "host/api/ui/types.h"

using QVBaseWindow = struct QVWindowRec*;

enum QVWindowLayer : int32_t { kFloatingLayer = 2, kModalLayer = 3 };

inline constexpr uint32_t kWindowTitled = 0x02000000;
inline constexpr uint32_t kWindowFramed = 0x08000000;
inline constexpr uint32_t kWindowFloats = 0x10000000;
inline constexpr uint32_t kWindowClosable = 0x40000000;
inline constexpr uint32_t kWindowResizable = 0x80000000;

inline constexpr int32_t kArrowCursor = 0;

// Answers whether the user has pressed the key that cancels.
using QVCancelProc = HXBool (*)(void* data);

namespace host {

// The parents for a dialog. Either may be null.
HOST_CALL(kUnix, 23, WindowOfDocument, PlatformWindow(QVDoc doc));
HOST_CALL(kUnix, 24, ApplicationWindow, PlatformWindow());

// The platform window stays its dialog's, and must outlive the host's.
HOST_CALL(kPlenView, 445, NewWindow,
          QVBaseWindow(QVWindowLayer layer, uint32_t flags, void* handler, HXExtension owner,
                       PlatformWindow platformWindow));
HOST_CALL(kPlenView, 184, DestroyWindow, void(QVBaseWindow window));
HOST_CALL(kPlenView, 187, ShowWindow, void(QVBaseWindow window));
HOST_CALL(kPlenView, 188, HideWindow, void(QVBaseWindow window));
HOST_CALL(kPlenView, 357, CentreWindow, void(QVBaseWindow window));
HOST_CALL(kPlenView, 392, KeepWindowOnScreen, void(QVBaseWindow window));

// Between these two, the window alone takes the input that was meant for the document. They nest.
HOST_CALL(kPlenViewUserInterface, 600, BlockDocument, void(QVBaseWindow window, QVDoc doc));
HOST_CALL(kPlenViewUserInterface, 605, UnblockDocument, void(QVDoc doc));

HOST_CALL(kPlenViewMorvash, 6, HandlePendingEvents, void(PlatformWindow window));
HOST_CALL(kPlenView, 10, CancelProc, QVCancelProc(void** data));
// Calls once, when the work at hand is done.
HOST_CALL(kPlenViewUserInterface, 404, CallWhenIdle, void(void (*procedure)(void*), void* data));

HOST_CALL(kPlenView, 466, ShowHelp, void(const char* book, const char* topic));

}  // namespace host
