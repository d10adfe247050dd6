// How the host loads a plug-in. It calls PlugInMain, the set-up procedure and the handshake
// procedure, then the export, import and initialise callbacks, and at its end the unload callback.

#pragma once

#include "host/api/core.h"

inline constexpr uint32_t kHandshakeVersion = 0x20000;

using PIStepProc = HXBool (*)();

struct PIHandshakeRec {
  uint32_t version;
  uint16_t hostKind;
  // The plug-in fills in the rest.
  HXAtom extensionName;
  PIStepProc exportTables;
  PIStepProc importTables;
  PIStepProc initialize;
  PIStepProc unload;
};
using PIHandshakeProc = HXBool (*)(uint32_t version, PIHandshakeRec* handshake);

struct PISetupRec {
  uint32_t version;
  HXExtension extension;
  HFT coreTable;
  PIHandshakeProc handshake;  // The plug-in fills it in.
};
using PISetupProc = HXBool (*)(uint32_t version, PISetupRec* setup);

using PIMainProc = HXBool (*)(uint32_t hostVersion, uint32_t* version, PISetupProc* setup,
                              void* const* module);
inline constexpr char kPlugInEntryName[] = "PlugInMain";

// The plug-in's own module, as dlopen answered it.
inline void* gHandle = nullptr;
