// What a client hands to the search plug-in, and what it is told in return.
// Whatever a callback's arguments point to lives only during the call.

#pragma once

#include "host/api/types.h"

// The bits of a query's options.
inline constexpr uint32_t kOptionMatchCase = 0x1;
inline constexpr uint32_t kOptionStemming = 0x2;
inline constexpr uint32_t kOptionProximity = 0x10;
inline constexpr uint32_t kOptionWholeWords = 0x40;
inline constexpr uint32_t kOptionIgnoreWidth = 0x80;
inline constexpr uint32_t kOptionIgnoreDiacritics = 0x100;
inline constexpr uint32_t kOptionRegularExpression = 0x200;

// The bits that say where to search.
inline constexpr uint32_t kWhereText = 0x1;
inline constexpr uint32_t kWhereBookmarks = 0x2;
inline constexpr uint32_t kWhereComments = 0x4;
inline constexpr uint32_t kWhereXmp = 0x8;
inline constexpr uint32_t kWhereSignatures = 0x10;
inline constexpr uint32_t kWhereInfo = 0x20;
inline constexpr uint32_t kWhereExif = 0x40;
inline constexpr uint32_t kWhereObjects = 0x80;
inline constexpr uint32_t kWhereAttachments = 0x100;
inline constexpr uint32_t kWhereManifest = 0x1000;
inline constexpr uint32_t kWhereEverything = 0xFFFFFFFF;

enum SearchMatchType : uint32_t {
  kMatchPhrase = 0,
  kMatchAllWords = 1,
  kMatchAnyWord = 2,
  kMatchBoolean = 3,
};

enum SearchCriteriaType : int32_t {
  kCriterionNone = 0,
  kCriterionCreationDate = 1,
  kCriterionModDate = 2,
  kCriterionAuthor = 3,
  kCriterionTitle = 4,
  kCriterionKeywords = 5,
  kCriterionSubject = 6,
  kCriterionExif = 8,
  kCriterionBookmarks = 9,
  kCriterionComments = 10,
  kCriterionFileName = 11,
  kCriterionTag = 12,
  kCriterionCustomField = 13,
  kCriterionXmp = 14,
  kCriterionObjects = 15,
  kCriterionManifest = 16,
};

enum SearchCriteriaOpType : int32_t {
  kOperatorIs = 0,  // Contains, for a text.
  kOperatorIsNot = 1,
  kOperatorBefore = 2,
  kOperatorAfter = 3,
};

enum SearchCriteriaDataType : int32_t { kDataText = 0, kDataDate = 1, kDataNumber = 2 };

struct _t_SearchCriteria {
  SearchCriteriaType kind;
  HXText name;  // Of a field or a tag; else null.
  SearchCriteriaOpType op;
  SearchCriteriaDataType dataType;
  union {
    HXText text;
    int32_t number;
    HXTimeRec date;
  } value;
};

struct SearchWordHit {
  HXAtom kind;  // Of the content that holds the word.
  uint32_t reserved;
  uint32_t field;
  uint32_t position;   // Within the field, as the word finder counts.
  uint32_t ordinal;    // Within whatever the finder counted: the field, the page or the document.
  HXBool startsMatch;  // Only set for regular expressions.
};

enum SearchHitSource : int32_t { kHitsFromPagesOrIndex = 0, kHitsFromCache = 4 };

struct _t_SearchPageHits {
  int32_t page;  // From 0; -1 for the content outside the pages.
  int32_t hitCount;
  SearchHitSource source;
  SearchWordHit* hits;
};

struct SearchDocument {
  HXPathName path;
  HXFileSys fileSys;
};

struct SearchProgress {
  HXPathName path;
  HXFileSys fileSys;
  int32_t page;
  int32_t pageCount;
  int32_t pagesDone;
};

// The first argument is a SearchDocument*, and the others are null, unless noted.
enum SearchStatusCode : int32_t {
  kStatusQueryStarted = 0,  // No arguments.
  kStatusDocStart = 1,
  kStatusDocProgress = 2,  // Second: SearchProgress*.
  kStatusDocEnd = 3,
  kStatusQueryEnded = 4,        // No arguments.
  kStatusDocRelevance = 5,      // Second: HXFixed*.
  kStatusDocCreationDate = 6,   // Second: HXDate.
  kStatusDocModDate = 7,        // Second: HXDate.
  kStatusDocModId = 8,          // Second: the bytes. Third: int32_t*, their count.
  kStatusQueryError = 9,        // First: int32_t*, the engine's status.
  kStatusExtractionError = 10,  // Second: int32_t*, the page.
  kStatusMissingDoc = 11,
  kStatusQueryErrorText = 12,  // First: HXText.
  kStatusDocTitle = 13,        // Second: HXText, as for the next three.
  kStatusDocSubject = 14,
  kStatusDocAuthor = 15,
  kStatusDocKeywords = 16,
  kStatusSearchingIndex = 18,
  kStatusNoHitsInEmbeddedIndex = 19,
  // Second: null, or int32_t*, how many documents may wait to be searched, when that many were
  // already waiting.
  kStatusDocSkipped = 20,
  // The index that the query built of the document for itself could not be written, most likely
  // for want of room in the temporary folder. The document's results follow, with `indexFailed`.
  kStatusNoRoomForIndex = 21,
  // A file of the index cache could not be used, and is gone: the document is searched without it,
  // and its results follow. Second: SearchDocument*, the file. Third: CacheFileFault*, why.
  kStatusCacheFileRemoved = 22,
};

enum CacheFileFault : int32_t {
  kCacheFileDamaged = 0,
  kCacheFileIsLink = 1,
  kCacheFileNotAFile = 2,  // A folder, a named pipe or a device.
  kCacheFileNotAFolder = 3,
  kCacheFileUnreadable = 4,
  kCacheFileOfAnotherDocument = 5,  // Sound, but its record is not the document's.
};

// Without hits the document as a whole matched, unless `indexFailed` says that its index could not
// be searched. `isLast` is 1 in one more call, without a path, at the end of a query not stopped.
using SearchResultsProc = void (*)(HXPathName path, HXFileSys fileSys,
                                   const _t_SearchPageHits* hits, int32_t isLast,
                                   HXBool indexFailed, void* clientData);
using SearchStatusProc = void (*)(SearchStatusCode code, void* first, void* second, void* third,
                                  void* clientData);

struct _t_SrchQueryDataPriv {
  uint16_t size;
  uint32_t options;
  uint32_t where;
  SearchMatchType matchType;
  int32_t maxDocs;
  int32_t criteriaCount;
  _t_SearchCriteria* criteria;
  // The only documents to search, when any are given. Null file systems stand for the default.
  int32_t refineCount;
  HXPathName* refinePaths;
  HXFileSys* refineFileSystems;
  SearchResultsProc results;
  SearchStatusProc status;  // May be null.
  int32_t startPage;
  HXBool onePage;
  uint32_t proximityRange;
  HXBool wholeCollection;
  HXBool firstHit;
};

// Names a running query when it is positive.
using SearchQueryKey = int32_t;
inline constexpr SearchQueryKey kNothingQueued = 0;
inline constexpr SearchQueryKey kNothingValid = -1;
