// The word finder: the words of a document, page by page, and of typed text.
//
// Punctuation stays with its word, and a word ends after punctuation inside it. A word list holds
// the kinds of content in the order of HXContentKind, and each kind's objects in the order of
// their field numbers.

#pragma once

#include "host/api/tables.h"
#include "host/api/types.h"

using HXWordFinder = struct HXWordFinderRec*;
using HXWordFinderConfig = struct HXWordFinderConfigRec*;
using HXWordList = struct HXWordListRec*;
using HXWord = const struct HXWordRec*;  // Valid while its list is.

// The "page" of the content that belongs to no page.
inline constexpr int32_t kDocumentLevel = -1;

// Where a kind has named fields, field 2n holds the words of a name and 2n + 1 those of its value.
enum HXContentKind : uint16_t {
  kContentText = 0,        // Pages.
  kContentBookmarks = 1,   // Document level, a field each.
  kContentComments = 2,    // Pages, a field each.
  kContentXmp = 3,         // Document level.
  kContentSignatures = 4,  // Document level, a field each.
  kContentInfo = 5,        // Document level, named fields: HXInfoField, then custom ones.
  kContentExif = 6,        // Pages, a field for each image.
  kContentObjects = 7,     // Pages, a field for each object with metadata.
  kContentXmpFields = 8,   // Document level, named fields.
  kContentExternal = 9,    // Whatever a registered find support yields.
  kContentManifest = 10,   // Document level, named fields: a member's entry in its collection.
  kContentKindCount = 11,
  kContentAny = 0xFFFF,
};

// The names of the kinds' atoms.
inline constexpr const char* kContentKindNames[kContentKindCount] = {
    "Text",        "Bookmarks",   "Markup",
    "DocXMP",      "Signatures",  "DocInfoWithFieldNames",
    "JPEG_Exif",   "ObjMetadata", "DocXMPWithFieldNames_NoNameSpace",
    "ExternalDoc", "ManifestData"};

enum HXInfoField : uint16_t {
  kInfoTitle,
  kInfoAuthor,
  kInfoSubject,
  kInfoKeywords,
  kInfoCreator,
  kInfoProducer,
  kInfoCreationDate,
  kInfoModDate,
  kInfoTrapped,
  kInfoFirstCustom,
};

// Named field n is numbered 2n for its name and 2n + 1 for its value.
constexpr bool IsFieldName(uint16_t field) { return field % 2 == 0; }
constexpr uint16_t NamedFieldOf(uint16_t field) { return field / 2; }
constexpr uint16_t ValueFieldOf(uint16_t namedField) {
  return static_cast<uint16_t>(2 * namedField + 1);
}

// The bits of WordFlags.
inline constexpr uint16_t kWordContinuesOnNextPage = 0x200;
inline constexpr uint16_t kWordBeforeSpace = 0x800;
inline constexpr uint16_t kWordEndsLine = 0x8000;

enum HXValueKind : uint16_t { kValueText = 0, kValueDate = 1, kValueNumber = 2 };

// For AllowPageContent: everything that a page shows.
inline constexpr uint16_t kAllPageContent = 0xFFFF;

// Answers whether to go on.
using HXWordProc = HXBool (*)(HXWord word, void* data);

// Lets a plug-in supply the text of a kind of content.
struct HXFindSupport {
  uint32_t size;
  const char* kindName;
  uint32_t flags;
  uint32_t isDocumentLevel;
  void* (*create)(void* owner, PDDoc doc);
  void (*destroy)(void* state);
  HXBool (*reset)(void* state);
  HXBool (*hasText)(void* state);
  // Answers the byte length of the next piece of UTF-16 text, 0 at the end.
  int32_t (*nextText)(void* state, int32_t page, int32_t field, int32_t flags, void** text);
  HFTEntry reserved[3];
  HXBool (*canHighlight)(void* state);
  ZamObj (*objectOfText)(void* state);
  HFTEntry reservedToo[2];
  HXBool (*isSearchable)(void* state);
};

// Asks for the newest version of the rules by which words break.
inline constexpr int16_t kNewestWordFinderVersion = 0;

namespace host {

// For kNewestWordFinderVersion, the number of the newest version of those rules.
HOST_CALL(kPDModel, 232, WordFinderVersion, int16_t(int16_t version));

HOST_CALL(kPlenViewUserInterface, 387, NewWordFinderConfig,
          HXWordFinderConfig(PDDoc doc, int16_t version));
HOST_CALL(kPDModel, 234, ReleaseWordFinderConfig, void(HXWordFinderConfig config));
// The finder holds a reference on the document.
HOST_CALL(kPlenViewUserInterface, 388, NewWordFinder,
          HXWordFinder(PDDoc doc, HXWordFinderConfig config));
HOST_CALL(kCoreTool, 161, DestroyWordFinder, void(HXWordFinder finder));
HOST_CALL(kPlenViewUserInterface, 389, IsDocumentLevelReady, HXBool(HXWordFinder finder));
HOST_CALL(kPlenViewUserInterface, 400, ArePagesReady, HXBool(HXWordFinder finder));
HOST_CALL(kCoreTool, 188, AllowPageContent, void(HXWordFinder finder, uint16_t content));
HOST_CALL(kCoreTool, 189, RegisterFindSupport, void(const HXFindSupport* support));

HOST_CALL(kCoreTool, 162, CountContentKinds, uint16_t(HXWordFinder finder));
HOST_CALL(kCoreTool, 163, AtomOfContentKind, HXAtom(HXWordFinder finder, uint16_t kind));
// kContentAny for an atom that names no kind.
HOST_CALL(kCoreTool, 230, ContentKindOfAtom, uint16_t(HXWordFinder finder, HXAtom name));

// The words of the kinds from `first` to `last`; kContentAny leaves that end open.
HOST_CALL(kCoreTool, 164, AcquireWords,
          HXWordList(HXWordFinder finder, int32_t page, uint16_t first, uint16_t last));
// `selection` has a flag for each kind.
HOST_CALL(kCoreTool, 252, AcquireSelectedWords,
          HXWordList(HXWordFinder finder, int32_t page, const uint16_t* selection));
HOST_CALL(kCoreTool, 165, ReleaseWords, void(HXWordList words));
HOST_CALL(kCoreTool, 167, CountWords, int32_t(HXWordList words));
HOST_CALL(kCoreTool, 168, WordAt, HXWord(HXWordList words, int32_t index));

HOST_CALL(kCoreTool, 170, WordLength, int32_t(HXWord word));
// In the host's byte order, without a terminator.
HOST_CALL(kCoreTool, 171, WordUnits, const char16_t*(HXWord word));
HOST_CALL(kCoreTool, 172, WordFlags, uint16_t(HXWord word));
HOST_CALL(kCoreTool, 173, WordValueKind, HXValueKind(HXWord word));
HOST_CALL(kCoreTool, 174, WordStructureTag, HXAtom(HXWord word));  // kNullAtom without one.
HOST_CALL(kCoreTool, 177, WordContentKind, HXContentKind(HXWord word));
HOST_CALL(kCoreTool, 178, WordField, uint16_t(HXWord word));
// The low 16 bits of the word's number within its field, from 0.
HOST_CALL(kCoreTool, 179, WordPosition, uint16_t(HXWord word));

// Splits typed text, given as units in the host's byte order, by the same rules.
HOST_CALL(kPDModel, 235, NewTextSplitter, HXWordFinder(int16_t version));
HOST_CALL(kPDModel, 236, SplitText,
          void(HXWordFinder splitter, const char16_t* units, int32_t byteCount, HXWordProc found,
               void* data));
HOST_CALL(kPDModel, 237, WordText, void(HXWord word, HXText text));

}  // namespace host
