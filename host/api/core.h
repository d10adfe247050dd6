// Errors, atoms, memory and the tables themselves.

#pragma once

#include <cstddef>

#include "host/api/tables.h"
#include "host/api/types.h"

inline constexpr HXError kErrorGeneral = 1;
inline constexpr HXError kErrorOutOfMemory = 2;
inline constexpr HXError kErrorSizeOverflow = 0x40000001;
inline constexpr HXError kErrorBadParameter = 0x40000003;
inline constexpr HXError kErrorNotProvided = 0x40000008;
// File errors are kErrorFile with the cause in the low 16 bits.
inline constexpr HXError kErrorFile = 0x400A0000;
inline constexpr HXError kErrorEndOfFile = 0x400A0009;
inline constexpr HXError kErrorWrongObjectType = 0x2002000E;
inline constexpr HXError kErrorBadDocument = 0x20020016;
inline constexpr HXError kErrorNeedsPassword = 0x20030026;

// Identifies a loaded plug-in. The host hands it over at set-up.
using HXExtension = struct HXExtensionRec*;
inline HXExtension gExtensionID = nullptr;

// Called for an error raised while its frame is the innermost. It must throw.
using HXErrorHandler = void (*)(void* frame);

using HFTServer = struct HFTServerRec*;
using HFTProvideProc = HFT (*)(HFTServer server, uint32_t version);
using HFTDestroyProc = void (*)();
inline constexpr uint32_t kUnknownTableVersion = 0xFFFFFFFF;

// Describes a table whose entries are all known beforehand. entries[0] has selector 1.
struct HFTDescription {
  uint32_t size;
  uint32_t entryCount;
  uint32_t version;
  const HFTEntry* entries;
};

// For ReplaceEntry: the new entry may be replaced in turn.
inline constexpr uint32_t kEntryReplaceable = 1;

namespace host {

// Never returns: calls the handler of the innermost frame.
HOST_CALL(kCore, 1, RaiseError, void(HXError code));
HOST_CALL(kCore, 2, PushErrorFrame, void(void* frame, HXErrorHandler handler));
HOST_CALL(kCore, 3, PopErrorFrame, void());
HOST_CALL(kCore, 4, CurrentError, HXError());

HOST_CALL(kCore, 5, AtomFromName, HXAtom(const char* name));
HOST_CALL(kCore, 7, NameOfAtom, const char*(HXAtom atom));

// Allocate and Reallocate answer null when memory runs out; the old block then stays.
HOST_CALL(kPlenSupport, 1, Allocate, void*(size_t size));
HOST_CALL(kPlenSupport, 2, Reallocate, void*(void* block, size_t size));
HOST_CALL(kPlenSupport, 3, Free, void(void* block));

HOST_CALL(kCore, 8, BindCallback, HFTEntry(HXExtension owner, HFTEntry procedure));

// Both answer null when nobody serves the table in that version or a later one.
HOST_CALL(kCore, 10, FindTable, HFT(HXAtom name, uint32_t version));
HOST_CALL(kCoreTool, 210, FindToolTable, HFT(HXAtom name, uint32_t version));
HOST_CALL(kPlenSupport, 103, VersionOfTable, uint32_t(HFT table));

// The host keeps the server, and calls `destroy` when it ends.
HOST_CALL(kPlenSupport, 6, ServeTable,
          HFTServer(const char* name, HFTProvideProc provide, HFTDestroyProc destroy, void* data));
HOST_CALL(kPlenSupport, 8, NewTable, HFT(HFTServer server, uint32_t entryCount));
HOST_CALL(kPlenSupport, 104, NewFilledTable, HFT(HFTServer server, const HFTDescription* table));
HOST_CALL(kPlenSupport, 9, DestroyTable, void(HFT table));
HOST_CALL(kPlenSupport, 10, ReplaceEntry,
          void(HFT table, uint32_t selector, HFTEntry entry, uint32_t flags));
HOST_CALL(kPlenSupport, 11, DisplacedEntry,
          HFTEntry(HFT table, uint32_t selector, HFTEntry replacement));

// Binds a procedure to this plug-in, as the host asks of every callback.
template <typename Signature>
Signature* Bound(Signature* procedure) {
  return reinterpret_cast<Signature*>(BindCallback(gExtensionID, AsEntry(procedure)));
}

}  // namespace host
