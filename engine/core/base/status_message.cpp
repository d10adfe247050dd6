/*
 * Turns status codes into English texts and keeps one error code for the whole process.
 * StatusCodeMessage looks a code up in a fixed table, and GetStatus adds a copy into the caller's
 * buffer. The texts are literals, so the returned pointers stay valid while the program runs and
 * must not be freed. The code kept by SetErrorCode stands apart: the lookup uses only the code it
 * is given.
 */
#include "engine/core/base/status_message.h"

#include <algorithm>
#include <atomic>
#include <cstring>

#include "engine/zephrel.h"

namespace zephrel {
namespace {

// One row of the table. The search stops at the first row that matches, so a second row with the
// same code would never be found; otherwise the order of rows has no effect on the result.
struct Message {
  int32_t code;
  const char* text;
};

// Callers may compare these texts, so their spelling stays as it is.
constexpr Message kMessages[] = {
    {kIxRecordDataCountMismatch,
     "There are either too few or too many record infos stored for the number of records indexed."},
    {kIxRecordIdCountMismatch,
     "There are either too few or too many record IDs stored for the number of records indexed."},
    {kIxPartitionNotFound, "The index partition specified was not found."},
    {kIxBadKeyLength,
     "The key length does not conform to the specifications.  (Probably too long)"},
    {kIxFileInUse,
     "Unable to delete a file.  (File is probably in use on a system running Windows.)"},
    {kIxHitNotFound, "The hit searched for is not in this query vector"},
    {kIxFileIsLink, "The index file is a symbolic link, which is not followed."},
    {kIxNoRecordData, "A Request was made for record data but there is none in the index."},
    {kIxGeneralError,
     "An error has occured.  Check to make sure the drive is ready, and there is plenty of disk "
     "space and memory."},
    {kIxCompressionError, "The Compression Routines Have Detected an Error."},
    {kIxNotReadyForIndexing, "The Index Has Not Been Initialized for Indexing."},
    {kIxNotReadyForSearching, "The Index Has Not Been Properly Initialized for Searching."},
    {kIxIndexEmpty,
     "Before querying the index or otherwise manipulating it, some data needs to be added to it."},
    {kIxTermNotHex, "The Query Term must be a hex number i.e, 0xffaa."},
    {kIxMissingRightQuote, "Missing a right hand quote in the query expression."},
    {kIxBadOperatorInQuote,
     "The only operators allowed inside a quote are: Or, Left Parentheses and Right Parentheses -- "
     "|,(,)"},
    {kIxRightAngleExpected,
     "A right angle bracket \">\" is expected in the query expression.  Check the usage of angle "
     "brackets within the query expression."},
    {kIxLeftAngleExpected,
     "A left angle bracket \"<\" is expected in the query expression.  Check the usage of the "
     "angle brackets within the query expression."},
    {kIxIncompleteRange, "You need a term on both sides of a range (i.e., X - Y)."},
    {kIxExtraLeftParen, "There is an extra left paren \"(\" in the query expression."},
    {kIxExtraRightParen, "There is a extra right paren \")\" in the query expression."},
    {kIxMismatchedParens, "There are mismatched parens \"(\" in the query expression."},
    {kIxMismatchedQuotes,
     "There are mismatched quotes in the query expression.  Check the useage of quotes within the "
     "query expression."},
    {kIxBadQuery,
     "Something is wrong with the query expression.  Look for errors in the expression."},
    {kIxBadParameter,
     "The parameter in the expression is malformed.  Check the expression to ensure all the "
     "parameters are correct."},
    {kIxNoCurrentHit, "There isn't a current hit. (Probably no hits were returned."},
    {kIxIndexNotLoaded, "The index isn't loaded.  Load the index before doing anything."},
    {kIxEndOfWordList, "End of the wordlist."},
    {kIxNoCurrentKey,
     "No current key. Need to search for a key before asking for the current key."},
    {kIxIndexLocked,
     "Index is locked by another process.  Try closing any other applications which might be using "
     "this same file."},
    {kIxCorrupt,
     "File is not index file or is corrupt.  For some reason, the file can't be identified as an "
     "index file."},
    {kIxCannotClose, "Can't close the file specified.  Check to make sure the drive is ready."},
    {kIxCannotOpen,
     "Can't open the file specified.  Make sure the file exists and that the drive is ready."},
    {kIxCannotDelete,
     "For some reason the file can't be deleted.  Make sure the file exists and is not being used "
     "by another process."},
    {kIxFileExists, "A file by that name already exists."},
    {kIxFileLocked,
     "The file is locked by another process.  Check to make sure that this file isn't already "
     "being used by another application."},
    {kIxNoSuchDrive, "No such drive.  Change drive specification or buy a new drive."},
    {kIxFileNotFound,
     "Not able to find the file.  Check to make sure file exists and that the drive is ready."},
    {kIxSeekError,
     "We were not able to seek where we wanted to go.  Check that the drive is ready."},
    {kIxWriteError, "Error writing to file.  Check to make sure the disk is ready and has space."},
    {kIxReadError, "Error reading from file."},
    {kIxReadOnly, "File is read only."},
    {kIxOutOfMemory,
     "Not enough memory.  Try freeing up some memory by closing down unneeded applications."},
    {kIxOk, "No error has occurred that has been detected."},
    {kIxEndOfVector, "We are at the end of the query vector."},
    {kIxNotFound, "What you were looking for was not found."},
    {kIxFound, "What you were looking for has been found."},
    {kIxFull, "Whatever you have been working with is full."},
    {kIxNothingLeft, "After running the optomizer, there is no data left."},
};
// The answer for a code without a row. kIxOk has a row of its own, so success gives a different
// text. A new status code needs a row above, or callers will read this one for it.
constexpr const char* kDefaultMessage = "No Error.  Everything is working O.K. as far as is known.";

// Atomic because threads can set and read it through SetErrorCode without holding a lock.
std::atomic<int32_t> gErrorCode = kIxOk;

}  // namespace

const char* StatusCodeMessage(int32_t code) {
  const Message* message = std::ranges::find(kMessages, code, &Message::code);
  // The end pointer means that no row matched and must not be dereferenced, so it is tested first.
  return message == std::end(kMessages) ? kDefaultMessage : message->text;
}

// Gives the text in two ways: the result is the whole text, and the buffer gets as much of it as
// fits. A null buffer or a size of 0 just skips the copy.
const char* GetStatus(int32_t code, char* buffer, size_t size) {
  const char* text = StatusCodeMessage(code);
  // A size of 0 has to be kept out, since size - 1 would wrap round to the largest size_t.
  if (buffer != nullptr && size != 0) {
    // After a short text strncpy fills the rest with zeros, so size must not exceed the real
    // buffer even when the message is short.
    std::strncpy(buffer, text, size - 1);
    // strncpy writes no terminator when the text reaches its limit. With a size of 8, "Error
    // reading from file." becomes "Error r" and this zero.
    buffer[size - 1] = '\0';
  }
  return text;
}

// With set false the code argument is ignored and the kept code is only read. Storing and reading
// are separate atomic steps, so the result may be a code that another thread set in between.
int32_t SetErrorCode(int32_t code, bool set) {
  if (set) gErrorCode = code;
  return gErrorCode;
}

}  // namespace zephrel
