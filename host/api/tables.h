// The function tables by name. Each module has its own copy of the globals, which stay null and 0
// until it has acquired the table.

#pragma once

#include "host/api/call.h"

// Declares the globals g<Name>HFT and g<Name>Version, and host::k<Name> that names them.
#define HOST_TABLE(Name, servedAs)                                            \
  inline HFT g##Name##HFT = nullptr;                                          \
  inline uint32_t g##Name##Version = 0;                                       \
  namespace host {                                                            \
  inline constexpr Table k##Name{servedAs, &g##Name##HFT, &g##Name##Version}; \
  }

// Served by the host.
HOST_TABLE(Core, "Core")
HOST_TABLE(PlenSupport, "PlenSupport")
HOST_TABLE(HXExtra, "HXExtra")
HOST_TABLE(CoreTool, "CoreTool")
HOST_TABLE(Zam, "Zam")
HOST_TABLE(PDModel, "PDModel")
HOST_TABLE(PlenView, "PlenView")
HOST_TABLE(PlenViewUserInterface, "PlenViewUserInterface")
HOST_TABLE(PlenViewMorvash, "PlenViewMorvash")
HOST_TABLE(PlenScriptInterface, "PlenScriptInterface")
HOST_TABLE(Unix, "Unix")
HOST_TABLE(UnixPrivate, "UnixPrivate")
HOST_TABLE(ES, "ESHFT")
HOST_TABLE(PDFEditWrite, "PDFEditWrite")
HOST_TABLE(PDFEditRead, "PDFEditRead")
HOST_TABLE(PDSysFont, "PDSysFont")
HOST_TABLE(PagePDEContent, "PagePDEContent")
HOST_TABLE(PDSWrite, "PDSWrite")
HOST_TABLE(PDSRead, "PDSRead")

// Served by other plug-ins, when they are there.
HOST_TABLE(XFA, "XFA")
HOST_TABLE(PlenForm, "Forms")
HOST_TABLE(Korvane, "KorvanePrivate")

// Served by the search plug-in.
HOST_TABLE(Search, "Search")
HOST_TABLE(Quelvix, "QuelvixPrivate")

#undef HOST_TABLE
