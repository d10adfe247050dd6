// The host's PDF layer. Each folder builds on those before it:
//
//   syntax/       MuPDF behind a bridge: files, objects and streams
//   page/         from a page's content to its words
//   objects/      low-level objects as plug-ins see them
//   document/     open documents
//   attachments/  the files inside documents, as a file system
//   content/      the word finder, with the other kinds of content

#pragma once

namespace plenavo {

void ProvidePdfCalls();

}  // namespace plenavo
