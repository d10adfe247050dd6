// What the host tells its plug-ins. The last argument of each listener is its own data.

#pragma once

#include "host/api/core.h"

namespace host {

template <typename... Arguments>
struct Notification {
  using Listener = void (*)(Arguments..., void* data);
  int32_t number;
};

inline constexpr Notification<> kAppWillQuit{1};
inline constexpr Notification<QVDoc, HXError> kDocumentDidOpen{4};
inline constexpr Notification<QVDoc> kDocumentWillClose{7};
inline constexpr Notification<PDDoc> kDocumentWillSave{32};
// The tree, the key and the value.
inline constexpr Notification<ZamObj, ZamObj, ZamObj> kNameTreeEntryAdded{75};

HOST_CALL(kPlenView, 41, AddListener,
          void(int32_t number, HXExtension owner, HFTEntry listener, void* data));
HOST_CALL(kPlenView, 42, RemoveListener,
          void(int32_t number, HXExtension owner, HFTEntry listener, void* data));

template <typename... Arguments>
void Listen(Notification<Arguments...> notification,
            typename Notification<Arguments...>::Listener listener, void* data = nullptr) {
  AddListener(notification.number, gExtensionID, AsEntry(Bound(listener)), data);
}

// Changes of low-level objects are numbered apart.
enum ObjectChange : int32_t { kAttachmentChanged = 7, kAttachmentFieldChanged = 12 };
using ObjectListener = void (*)(ZamObj object, HXAtom key, HXError error, void* data);

HOST_CALL(kCoreTool, 402, AddObjectListener,
          void(ObjectChange change, HXExtension owner, ObjectListener listener, void* data));

// A named procedure is called with a record that its name defines.
using NamedProc = void (*)(void* record, void* data);

inline constexpr char kCustomWillSave[] = "CustomPDDocWillSave";
struct CustomWillSaveRec {
  uint32_t size;
  uint32_t flags;
  PDDoc doc;
};

HOST_CALL(kPlenView, 564, AddNamedProc, void(const char* name, NamedProc procedure, void* data));
HOST_CALL(kPlenView, 565, RemoveNamedProc, void(const char* name, NamedProc procedure, void* data));

// Called once, when every plug-in has been initialised.
using LateInitProc = void (*)(void* data);
HOST_CALL(kPlenView, 549, AddLateInitProc, void(LateInitProc procedure, void* data, int32_t order));

// Called whenever the host has nothing else to do. The period is a wish, in sixtieths of a second.
using IdleProc = void (*)(void* data);
HOST_CALL(kPlenView, 39, AddIdleProc, void(IdleProc procedure, void* data, uint32_t period));
HOST_CALL(kPlenView, 40, RemoveIdleProc, void(IdleProc procedure, void* data));

}  // namespace host
