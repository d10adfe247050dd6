// Zephrel, a full-text index engine. This is its whole public interface, for C and C++.
//
// An index holds records, numbered from 1. A record is a stream of words, fields and numbers, with
// optional stored data and an identifier. Each indexing session adds one partition to the index.
// docs/using-the-engine.md says what a program of its own links, and shows a field.
//
// Conventions:
//
// (1) A call that can fail takes a status word last. The call sets it to 0 and then leaves 0, a
//     small positive piece of information or a negative error: the first that it met. A call that
//     fails returns null or 0. No exception leaves the engine.
//
// (2) A negative value that another thread stores atomically into the status word of a running
//     call cancels the call at its next checkpoint.
//
// (3) Handles are opaque, and each call that hands one out says which call releases it. Every
//     other pointer is the caller's and is not kept after the call. No pointer may be null unless
//     the call says so.
//
// (4) A `char` text ends in a NUL. Bytes come with their length. A dictionary key is one length
//     byte followed by that many bytes.
//
// (5) The engine starts no threads. A handle is used by one thread at a time, and different
//     handles may be used at once.

#pragma once

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef struct IndexManagerT IndexManagerT;
typedef struct IndexCreationParametersT IndexCreationParametersT;
typedef struct IndexerT IndexerT;
typedef struct QueryVectorBaseT QueryVectorBaseT;
typedef struct StemmerT StemmerT;
typedef struct WordHighlighterT WordHighlighterT;
typedef struct RobotsT RobotsT;

// 1 for true and 0 for false.
typedef int32_t BooleanT;

// Status codes.
enum {
  kIxEmptyDictionary = -51,
  kIxEmptyRecord = -50,
  kIxTermTooLong = -49,
  kIxRecordDataCountMismatch = -48,
  kIxRecordIdCountMismatch = -47,
  kIxPartitionNotFound = -46,
  kIxBadKeyLength = -45,
  kIxFileInUse = -44,
  kIxHitNotFound = -43,
  kIxFileIsLink = -39,
  kIxNoRecordData = -38,
  kIxGeneralError = -37,
  kIxCompressionError = -35,
  kIxNotReadyForIndexing = -34,
  kIxNotReadyForSearching = -33,
  kIxIndexEmpty = -32,
  // The codes from here to kIxBadQuery, and kIxTermTooLong, are errors in the text of a query.
  kIxTermNotHex = -31,
  kIxMissingRightQuote = -30,
  kIxBadOperatorInQuote = -29,
  kIxRightAngleExpected = -28,
  kIxLeftAngleExpected = -27,
  kIxIncompleteRange = -26,
  kIxExtraLeftParen = -25,
  kIxExtraRightParen = -24,
  kIxMismatchedParens = -23,
  kIxMismatchedQuotes = -22,
  kIxBadQuery = -21,
  kIxBadParameter = -20,
  kIxNoCurrentHit = -19,
  kIxIndexNotLoaded = -17,
  kIxEndOfWordList = -16,
  kIxNoCurrentKey = -15,
  kIxIndexLocked = -14,
  kIxCorrupt = -13,
  kIxCannotClose = -12,
  kIxCannotOpen = -11,
  kIxCannotDelete = -10,
  kIxFileExists = -9,
  kIxFileLocked = -8,
  kIxNoSuchDrive = -7,
  kIxFileNotFound = -6,
  kIxSeekError = -5,
  kIxWriteError = -4,
  kIxReadError = -3,
  kIxReadOnly = -2,
  kIxOutOfMemory = -1,
  kIxOk = 0,
  // Of the positive codes only kIxEndOfVector, from the calls that give a hit, and kIxNothingLeft,
  // from the calls that optimise, reach a caller. The others are the engine's own.
  kIxEndOfVector = 1,
  kIxNotFound = 2,
  kIxFound = 3,
  kIxFull = 4,
  kIxEndOfScan = 5,
  kIxNothingLeft = 6
};

// Sizes, in bytes unless they say otherwise.
enum {
  kIxKeyBufferSize = 256,
  kIxMaxWordLength = 254,
  kIxMaxIndexedRecordIdLength = 120,
  kIxPathBufferSize = 4096,
  kIxTemporaryLocationBufferSize = 2048,
  kIxMaxStemLength = 30,
  kIxMaxUnicodeWordLength = 200,  // In code units.
  kIxDateBufferSize = 12,
  kIxTimeBufferSize = 9
};

// What ixSetIndexCreationParams sets. The value is ignored unless its type is given here.
enum {
  kIxParamSingleFile = 1,
  kIxParamDistributed = 2,
  kIxParamVariableRecordData = 3,
  kIxParamFixedRecordData = 4,  // uint32_t: the size of each record's data.
  kIxParamRecordDataOffsets32 = 5,
  kIxParamRecordDataOffsets64 = 6,
  kIxParamFixedRecordId = 7,  // uint16_t: the size of each identifier.
  kIxParamVariableRecordId = 8,
  kIxParamRecordIdOffsets32 = 9,
  kIxParamRecordIdOffsets64 = 10,
  kIxParamIndexType = 11,  // uint32_t: one of the index types.
  kIxParamIndexPath = 12,  // Text: the path of the main index file.
  kIxParamRelevanceMode1 = 13,
  kIxParamRelevanceMode2 = 14
};

// Index types: what the index knows of each word.
enum {
  kIxRecordIndex = 1,  // The records that hold it.
  kIxWordIndex = 2,    // The records, and its positions in each.
  kIxIdfIndex = 3      // The records, and how often each holds it.
};

// Flags of ixIndexWordSpecial.
enum {
  kIxWordOncePerRun = 1,   // The key is kept once, under the first record of the run.
  kIxWordSamePosition = 2  // The word shares the position of the one before it.
};

// Flags of ixEndOptimization.
enum { kIxDeleteMergedPartitions = 1 };

// The tables that ixResetOpenFileTables empties. 0 stands for both as well.
enum { kIxOpenFileTable = 1, kIxTemporaryFileTable = 2, kIxBothFileTables = 3 };

// Stemmer languages.
enum {
  kIxDanish = 1,
  kIxDutch = 2,
  kIxEnglish = 3,
  kIxEnglishUk = 4,
  kIxFrench = 5,
  kIxGerman = 6,
  kIxItalian = 7,
  kIxNorwegian = 8,
  kIxPortuguese = 9,
  kIxRussian = 10,
  kIxSpanish = 11,
  kIxSwedish = 12
};

// Stemmer encodings. Russian takes KOI8-R, and every other language the other two.
enum { kIxLatin1 = 1, kIxCodePage850 = 2, kIxKoi8R = 3 };

// A word to be indexed, of at most kIxMaxWordLength bytes.
typedef struct WordTypeT {
  uint8_t text[kIxKeyBufferSize];
  uint8_t length;
  uint32_t values[4];  // Callers set these to 0.
} WordTypeT;

// A place in one record's stored data. It is valid while the retrieval session lasts.
typedef struct ZephrelDataCursorT {
  uint32_t partition;
  uint32_t record;
  uint32_t dataPosition;
  uint32_t totalLength;
  uint32_t delivered;
  uint32_t end;  // 1 once all of the data has been delivered.
} ZephrelDataCursorT;

// A place in the sorted list of the index's words. It is valid while the retrieval session lasts.
typedef struct DictionaryCursorT {
  uint32_t reserved;
  uint8_t key[kIxKeyBufferSize];
  uint32_t records;  // How many records hold the word.
  uint32_t hits;     // How often it occurs.
} DictionaryCursorT;

// Indexes

// A manager holds one open index at a time. Release it with ixDeleteIndexManager, after
// ixCloseIndex.
IndexManagerT* ixCreateIndexManager(int32_t* status);
// Accepts null.
void ixDeleteIndexManager(IndexManagerT* manager, int32_t* status);

// Release the result with ixDeleteIndexCreationParams.
IndexCreationParametersT* ixCreateIndexCreationParams(int32_t* status);
void ixSetIndexCreationParams(IndexCreationParametersT* params, uint32_t id, const void* value);
void ixResetIndexCreationParams(IndexCreationParametersT* params);
// Accepts null.
void ixDeleteIndexCreationParams(IndexCreationParametersT* params);

// Writes a new, empty index and leaves it closed; an index type that does not exist gives
// kIxBadParameter. A file that is there already is replaced.
void ixCreateIndexEx(IndexManagerT* manager, const IndexCreationParametersT* params,
                     int32_t* status);
// The same for a single-file index without record data or identifiers. It too replaces a file that
// is there with an empty index.
void ixCreateIndex(IndexManagerT* manager, const char* path, uint32_t indexType, int32_t* status);

// Opens an index for update, or read-only if its file cannot be written. A read-only index refuses
// every change, indexing and deletions alike, with kIxReadOnly.
void ixOpenIndex(IndexManagerT* manager, const char* path, int32_t* status);
void ixOpenIndexReadOnly(IndexManagerT* manager, const char* path, int32_t* status);
// Opens read-only too, but refuses with kIxFileIsLink a path that ends in a symbolic link.
void ixOpenIndexNoFollow(IndexManagerT* manager, const char* path, int32_t* status);
// Closes the index, saving its deletions as ixCloseIndex does, and opens the same file again in
// the same mode. The retrieval session ends with it and is started afresh.
void ixReloadIndex(IndexManagerT* manager, int32_t* status);
// Saves the deletions of an index opened for update, and ends the retrieval session. The manager
// can then open another index.
void ixCloseIndex(IndexManagerT* manager, int32_t* status);

// Sets what is put before the name of each partition of a distributed index: a folder with its
// final separator, cut to kIxPathBufferSize - 1 characters. Accepts a null manager, and a null
// folder for none.
void ixSetBaseDistributedIndexDirectory(IndexManagerT* manager, const char* directory,
                                        int32_t* status);

// Indexing sessions
//
// The calls that end a session raise *progress towards `range` as they work.

// The indexer is released by ixEndIndexingSession, ixMakeIndexActive or ixAbortIndexingSession.
IndexerT* ixStartIndexingSession(IndexManagerT* manager, int32_t* status);
// ixFinalProcessIndex followed by ixMakeIndexActive. A status does not tell which of them failed,
// and so whose the indexer is: a caller that recovers from failures makes the two calls itself.
void ixEndIndexingSession(IndexManagerT* manager, IndexerT* indexer, uint32_t* progress,
                          uint32_t range, int32_t* status);
// Writes the session's partition. The indexer stays the caller's.
void ixFinalProcessIndex(IndexManagerT* manager, IndexerT* indexer, uint32_t* progress,
                         uint32_t range, int32_t* status);
// Adds the written partition to the index. The indexer is released as soon as the partition has
// been taken from it; after a failure before that, the caller aborts the session.
void ixMakeIndexActive(IndexManagerT* manager, IndexerT* indexer, uint32_t* progress,
                       uint32_t range, int32_t* status);
// Deletes the session's temporary files and releases the indexer. Accepts null.
void ixAbortIndexingSession(IndexerT* indexer);

// Starts a session that belongs to no index. The indexer is released by a successful
// ixEndDistributedIndexingSession, or by ixAbortIndexingSession.
IndexerT* ixStartDistributedIndexingSession(const IndexCreationParametersT* params,
                                            int32_t* status);
// Leaves the partition in the file named by ixSetFinalIndexDataFileNameAndPosition.
void ixEndDistributedIndexingSession(IndexerT* indexer, uint32_t* progress, uint32_t range,
                                     int32_t* status);
// Adds such a partition file to a distributed index.
void ixAppendDistributedDataToIndex(IndexManagerT* manager, const char* path, int32_t* status);

// Indexing

// Indexes a word at the next position of the current record. The word is unchanged on success.
void ixIndexWord(IndexerT* indexer, WordTypeT* word, int32_t* status);
void ixIndexWordSpecial(IndexerT* indexer, WordTypeT* word, uint32_t flags, uint32_t value,
                        int32_t* status);
// Indexes a number under a field name, for queries by range. The name, unlike a field mark's, has
// no type byte: the numbers that a query looks for under n are indexed under "n".
void ixIndexNumber(IndexerT* indexer, const uint8_t* fieldName, uint32_t nameLength, uint32_t value,
                   int32_t* status);
// Mark where a field starts and ends. The name is a whole key, so it begins with the type byte of a
// word, 'H': the field that a query names "title" is started as "Htitle", and one named "title" is
// never found. Each mark takes a word position, as a word does. A name of more than 120 bytes, or
// none, makes no mark.
void ixStartField(IndexerT* indexer, const uint8_t* name, uint32_t length, int32_t* status);
void ixEndField(IndexerT* indexer, const uint8_t* name, uint32_t length, int32_t* status);
// Ends every record but the session's last. `scratch` may be null.
void ixIncrementRecord(IndexerT* indexer, WordTypeT* scratch, int32_t* status);

// Store the first piece of the current record's data, and each further piece.
void ixStoreRecordData(IndexerT* indexer, const uint8_t* data, uint32_t length, int32_t* status);
void ixStoreMoreRecordData(IndexerT* indexer, const uint8_t* data, uint32_t length,
                           int32_t* status);
// Stores the current record's identifier, indexes it for ixFindRecordID, or both. One that is
// longer than kIxMaxIndexedRecordIdLength is not indexed.
void ixProcessRecordID(IndexerT* indexer, const uint8_t* id, uint32_t length, BooleanT store,
                       BooleanT index, int32_t* status);

// Names the partition file of a session on a distributed index: `directory` followed by `name`.
void ixSetFinalIndexDataFileNameAndPosition(IndexerT* indexer, const char* directory,
                                            const char* name, int32_t* status);
void ixGetTempDiskSpaceUsage(IndexerT* indexer, uint32_t* bytes, int32_t* status);

// Retrieval
//
// Queries, record data, the dictionary, deletions and the counts of records all need a retrieval
// session; without one they give kIxNotReadyForSearching. In a session on an index without
// records, the counts and deletions work and the counts are 0; the other calls give it too.

void ixStartRetrievalSession(IndexManagerT* manager, int32_t* status);
void ixEndRetrievalSession(IndexManagerT* manager, int32_t* status);

// Answers `booleanText`, a query in the short form, with hits in record order. With `rankedText`
// the records are ranked by relevance, and `booleanText` only selects among them. Either may be
// null. The result is null if nothing is found, ranked or not, and otherwise holds a hit; release
// it with ixDeleteResultVector.
QueryVectorBaseT* ixProcessQuery(IndexManagerT* manager, const char* rankedText,
                                 const char* booleanText, int32_t* status);
void ixSetMaxRankedHits(IndexManagerT* manager, uint32_t count);
void ixSetNormalizedHits(IndexManagerT* manager, uint32_t normalize);

// Finds the latest record whose identifier is the hex term `idText`; *record is 0 if none is.
void ixFindRecordID(IndexManagerT* manager, const char* idText, uint32_t* record, int32_t* status);
// Gives at most `size` bytes of a record's identifier, as bytes in `buffer` and as a hex term in
// `hexOut`, which needs room for 2 * size + 3 characters. Either may be null. It and
// ixRetrieveRecordData give kIxBadParameter, and no bytes, for record 0 and for one past the last.
void ixRetrieveRecordID(IndexManagerT* manager, uint8_t* buffer, uint8_t size, uint32_t* length,
                        char* hexOut, uint32_t record, int32_t* status);
// Give the first `size` bytes of a record's data, and the bytes after those delivered so far.
void ixRetrieveRecordData(IndexManagerT* manager, uint8_t* buffer, uint32_t size, uint32_t* length,
                          uint32_t record, ZephrelDataCursorT* cursor, int32_t* status);
void ixRetrieveMoreRecordData(IndexManagerT* manager, uint8_t* buffer, uint32_t size,
                              uint32_t* length, ZephrelDataCursorT* cursor, int32_t* status);

// Both count deleted records too, and give 0 in a retrieval session on an index without records.
void ixNumberOfRecordsInIndex(IndexManagerT* manager, uint32_t* count, int32_t* status);
void ixHighestRecordNumberInIndex(IndexManagerT* manager, uint32_t* record, int32_t* status);

// The dictionary
//
// A key that is given out needs kIxKeyBufferSize bytes. Keys, given and given out, are words
// without their type byte. A move past either end of the list gives kIxEndOfWordList.

// Puts the cursor on `key`, or else on the next greater word.
void ixFindKey(IndexManagerT* manager, DictionaryCursorT* cursor, const uint8_t* key,
               BooleanT* found, uint32_t* records, uint32_t* hits, int32_t* status);
void ixCurrentKey(IndexManagerT* manager, DictionaryCursorT* cursor, uint8_t* key,
                  uint32_t* records, uint32_t* hits, int32_t* status);
void ixNextKey(IndexManagerT* manager, DictionaryCursorT* cursor, uint8_t* key, uint32_t* records,
               uint32_t* hits, int32_t* status);
void ixPreviousKey(IndexManagerT* manager, DictionaryCursorT* cursor, uint8_t* key,
                   uint32_t* records, uint32_t* hits, int32_t* status);
// The hits of the cursor's word, deleted records included. Release them with ixDeleteResultVector.
QueryVectorBaseT* ixGetCurrentQueryVector(IndexManagerT* manager, DictionaryCursorT* cursor,
                                          int32_t* status);
// Writes every word with its counts to a statistics file.
void ixOutputStatsFile(IndexManagerT* manager, const char* path, int32_t* status);

// Vectors of hits

// Release the result with ixDeleteResultVector.
QueryVectorBaseT* ixCreateResultVector(int32_t* status);
// Accepts null.
void ixDeleteResultVector(QueryVectorBaseT* vector, int32_t* status);
// Hits are added in ascending order of record and position.
void ixVectorAddHit(QueryVectorBaseT* vector, uint32_t record, uint32_t position,
                    uint32_t weightBits, int32_t* status);
void ixVectorRewind(QueryVectorBaseT* vector, int32_t* status);

// These give the current hit, all but the first after moving; at the end the status is
// kIxEndOfVector. `weightBits` is the bit pattern of a float. A vector without hits, or none, is
// always at its end, even for ixVectorCurrentHit, and gives zeros: record 0 is no record. So a loop
// that reads hits while the status is kIxOk reads every hit and nothing else.
void ixVectorCurrentHit(QueryVectorBaseT* vector, uint32_t* record, uint32_t* position,
                        uint32_t* fourth, uint32_t* weightBits, int32_t* status);
void ixVectorNextHit(QueryVectorBaseT* vector, uint32_t* record, uint32_t* position,
                     uint32_t* fourth, uint32_t* weightBits, int32_t* status);
void ixVectorNextRecord(QueryVectorBaseT* vector, uint32_t* record, uint32_t* position,
                        uint32_t* fourth, uint32_t* weightBits, int32_t* status);
void ixVectorPreviousHit(QueryVectorBaseT* vector, uint32_t* record, uint32_t* position,
                         uint32_t* fourth, uint32_t* weightBits, int32_t* status);
void ixVectorPreviousRecord(QueryVectorBaseT* vector, uint32_t* record, uint32_t* position,
                            uint32_t* fourth, uint32_t* weightBits, int32_t* status);
// *count is the larger of *records and *hits. A null vector gives zeros. It needs no session.
void ixNumHits(QueryVectorBaseT* vector, uint32_t* count, uint32_t* records, uint32_t* hits,
               int32_t* status);

// `a` and `b` stay the caller's. Release the result with ixDeleteResultVector.
QueryVectorBaseT* ixVectorAnd(QueryVectorBaseT* a, QueryVectorBaseT* b, int32_t* status);
QueryVectorBaseT* ixVectorOr(QueryVectorBaseT* a, QueryVectorBaseT* b, int32_t* status);
QueryVectorBaseT* ixVectorNot(QueryVectorBaseT* a, QueryVectorBaseT* b, int32_t* status);

// Deleted records

// In a retrieval session it answers for any number, with kIxOk: one that was never deleted, such
// as 0, is not deleted.
BooleanT ixIsRecordDeleted(IndexManagerT* manager, uint32_t record, int32_t* status);
// These give kIxReadOnly on an index opened read-only, and change nothing. Deleting record 0 gives
// kIxBadParameter. A record past the last may be deleted: a later indexing session adds it
// deleted, and its words are found only once it is undeleted.
void ixDeleteRecordNum(IndexManagerT* manager, uint32_t record, int32_t* status);
void ixUnDeleteRecordNum(IndexManagerT* manager, uint32_t record, int32_t* status);
void ixDeleteRecordNums(IndexManagerT* manager, const uint32_t* records, uint32_t count,
                        int32_t* status);
void ixUnDeleteRecordNums(IndexManagerT* manager, const uint32_t* records, uint32_t count,
                          int32_t* status);
uint32_t ixGetNumberOfRecordsDeleted(IndexManagerT* manager, int32_t* status);
// Lists the deleted records, ascending, in `out`, which has room for them all. Returns the highest
// record number that the set of deleted records has room for.
uint32_t ixOutputDeletedRecords(IndexManagerT* manager, uint32_t* out, int32_t* status);

// Optimisation
//
// Optimising merges consecutive partitions and drops their deleted records, which renumbers the
// rest. Call ixPerformOptimization or ixOptimizeIndex, then ixEndOptimization, and then start the
// retrieval session afresh.

uint32_t ixGetNumberOfUnoptimizedInsertions(IndexManagerT* manager);
// True when there is something to gain.
BooleanT ixIndexNeedsLittleOptimization(IndexManagerT* manager, int32_t* status);
BooleanT ixIndexNeedsBigOptimization(IndexManagerT* manager, int32_t* status);
// Merges the partitions that the engine chooses. This and ixOptimizeIndex give kIxNothingLeft when
// every record of the merged partitions is deleted.
void ixPerformOptimization(IndexManagerT* manager, BooleanT big, int32_t* status);
// Merges the last `count` partitions.
void ixOptimizeIndex(IndexManagerT* manager, uint32_t count, int32_t* status);
// Puts the merged partition in place. Only a distributed index uses `path`, as the name of the new
// partition's file, and `flags`.
void ixEndOptimization(IndexManagerT* manager, const char* path, uint32_t flags, int32_t* status);

// Query text

// Writes the short form of a query in plain words, in which each word is a hex term. `out` needs
// room for 4 * strlen(in) + 2 characters at most; a lone word of n characters takes 2 * n + 3.
void ixConvertQuery(const char* in, char* out);
void ixConvertQuery2(char* out, const char* in);
// Replaces the operator words AND, OR, NOT and NEAR by their short forms. The text never grows.
void ixLongQueryFormToShortQueryForm(char* text, uint32_t nearDistance);

// Write two and four hex digits, without a NUL.
void ixCharToHex(uint8_t byte, char* out);
void ixUnicodeCharToHex(uint16_t unit, char* out);
// Read two and four hex digits. Any other character counts as the digit 0.
void ixHexToChar(uint8_t* out, const char* in);
void ixUnicodeHexToChar(uint16_t* out, const char* in);
// Writes the hex term of a word: 2 * length + 3 characters with the NUL.
void ixCharWordToHexWord(char* out, const uint8_t* word, uint32_t length);

// Characters

// Folds a Latin or Greek letter to its plain form: the small one if `small` is 1, else the capital.
void ucNormalizeChar(uint16_t* character, BooleanT small);
// Fills `table` with the folded forms of the characters below `count`.
void ucInitializeNormalizationTable(uint16_t* table, uint32_t count, BooleanT small);
// Folds *character through such a table, and returns it.
uint16_t ucTableNormalizeChar(const uint16_t* table, uint16_t* character, uint32_t count);

// Stemming

// Release the result with ixDeleteStemmer.
StemmerT* ixCreateStemmer(int32_t* status);
// Accepts null.
void ixDeleteStemmer(StemmerT* stemmer);
// Writes the stem of a lower-case word, cut to kIxMaxStemLength bytes, and a NUL. The stem is empty
// if the language is not offered in the encoding.
void ixStem8BitWord(StemmerT* stemmer, uint8_t* out, uint32_t* outLength, const uint8_t* in,
                    uint32_t inLength, uint32_t language, uint32_t encoding);
// The same for UTF-16, which must be within Latin-1 for every language but Russian. A Russian stem
// is neither cut nor terminated, and needs as much room as the word. Nothing is written for an
// unknown language or a word longer than kIxMaxUnicodeWordLength.
void ixStemUnicodeWord(StemmerT* stemmer, uint16_t* out, uint32_t* outLength, const uint16_t* in,
                       uint32_t inLength, uint32_t language);

// Highlighting

// Release the result with ixDeleteHighlightMatcher.
WordHighlighterT* ixCreateHighlightMatcher(int32_t* status);
// Accepts null.
void ixDeleteHighlightMatcher(WordHighlighterT* matcher);
// In a pattern "*" is any run of bytes and "?" one byte; a backslash escapes either, or itself.
// The status word is written only on failure.
void ixAddWildCardPatternToHighlightMatcher(WordHighlighterT* matcher, const uint8_t* pattern,
                                            uint32_t length, int32_t* status);
// True if any of the patterns matches the whole word.
BooleanT ixHighlightMatcherMatch(const WordHighlighterT* matcher, const uint8_t* word,
                                 uint32_t length);

// robots.txt

// Release the result with ixDeleteRobotsTxtParser.
RobotsT* ixCreateRobotsTxtParser(int32_t* status);
// Accepts null.
void ixDeleteRobotsTxtParser(RobotsT* parser);
// A record applies to the robot when it gives the first `compareLength` characters of its name. A
// name of 128 characters or more is ignored.
void ixSetRobotName(RobotsT* parser, const char* name, uint32_t compareLength);
void ixParseRobotsTxt(RobotsT* parser, const char* text);
BooleanT ixRobotsPermissionGranted(const RobotsT* parser, const char* path);
BooleanT ixRobotsPermissionGrantedFullURL(const RobotsT* parser, const char* url);
// Writes the robot's own rules as a robots.txt. `out` needs room for ixRobotsTxtLength characters.
void ixOutputCompactRobotsTxt(const RobotsT* parser, char* out);
uint32_t ixRobotsTxtLength(const RobotsT* parser);

// Process-wide settings

// Sets what is put before the name of each temporary file: a folder with its final separator, cut
// to kIxTemporaryLocationBufferSize - 1 characters. Accepts null, for nothing. It may be set while
// other threads work: a temporary file keeps the name that it was given.
void ixSetLocationForTemporaryFiles(const char* directory);
// Copies it to `out`, which has kIxTemporaryLocationBufferSize characters, and returns `out`.
char* ixGetLocationForTemporaryFiles(char* out);
// Close the temporary files, and the other files, of every handle. Work on such a file then fails.
void ixForceCloseOfTemporaryFiles(int32_t* status);
void ixForceCloseOfAllFiles(int32_t* status);
// Makes the two calls above forget the files that are open now.
void ixResetOpenFileTables(int32_t which, int32_t* status);

// The most dictionary keys that one wildcard term may test; 1,000,000 at first. It may be set while
// other threads search: a term takes the limit that holds when it is looked up.
void ixSetMaximumWildcardTestLimit(uint32_t limit);
void ixGetMaximumWildcardTestLimit(uint32_t* limit);

// Messages and build information

// Returns the English message of a status code, which is never freed. It is also copied to
// `buffer`, cut to fit, unless that is null. A code without a text of its own, such as 12345,
// kIxTermTooLong, kIxEmptyRecord or kIxEmptyDictionary, gets "No Error.  Everything is working O.K.
// as far as is known.", so success is told by the code and never by its message.
const char* ixGetStatusMessage(const int32_t* code, char* buffer, uint32_t size);
// Gives "Mmm dd yyyy" and "hh:mm:ss", in kIxDateBufferSize and kIxTimeBufferSize characters.
void ixGetLibraryCompileDateAndTime(char* date, char* time);

#ifdef __cplusplus
}
#endif
