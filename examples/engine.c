// Zephrel by itself: indexes a few sayings and answers a query about them.
//
//   engine_example /tmp/sayings.idx '"the sea" | (tide ! time)'

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "engine/zephrel.h"

static const char* const kSayings[] = {
    "time and tide wait for no one",
    "a rising tide lifts all boats",
    "a smooth sea never made a skilled sailor",
    "all rivers run to the sea",
};
enum { kSayingCount = sizeof kSayings / sizeof *kSayings };

// Some codes have no text of their own and get the engine's default one, which speaks of no error:
// the code tells.
static void Check(int32_t status) {
  if (status >= 0) return;
  fprintf(stderr, "error %d: %s\n", status, ixGetStatusMessage(&status, NULL, 0));
  exit(EXIT_FAILURE);
}

static void IndexWords(IndexerT* indexer, const char* text) {
  while (*text) {
    int32_t status;
    WordTypeT word = {.length = (uint8_t)strcspn(text, " ")};
    memcpy(word.text, text, word.length);
    ixIndexWord(indexer, &word, &status);
    Check(status);
    text += word.length;
    text += strspn(text, " ");
  }
}

// Each saying becomes a record. Records are numbered from 1.
static void IndexSayings(IndexManagerT* index) {
  int32_t status;
  IndexerT* indexer = ixStartIndexingSession(index, &status);
  Check(status);
  for (int i = 0; i < kSayingCount; ++i) {
    if (i > 0) ixIncrementRecord(indexer, NULL, &status);
    Check(status);
    IndexWords(indexer, kSayings[i]);
  }
  uint32_t percent = 0;
  ixEndIndexingSession(index, indexer, &percent, 100, &status);
  Check(status);
}

static void PrintMatches(IndexManagerT* index, const char* words) {
  int32_t status;
  char* query = malloc(4 * strlen(words) + 2);
  if (!query) Check(kIxOutOfMemory);
  ixConvertQuery(words, query);
  QueryVectorBaseT* hits = ixProcessQuery(index, NULL, query, &status);
  free(query);
  Check(status);

  // A query that finds nothing gives null, which is at its end at once, so every record read here
  // is one of the sayings.
  uint32_t record, position, unused;
  for (ixVectorCurrentHit(hits, &record, &position, &unused, &unused, &status); status == kIxOk;
       ixVectorNextRecord(hits, &record, &position, &unused, &unused, &status)) {
    printf("record %u, word %u: %s\n", record, position, kSayings[record - 1]);
  }
  ixDeleteResultVector(hits, &status);
}

int main(int argc, char** argv) {
  if (argc != 3) {
    fprintf(stderr, "usage: engine_example INDEX-FILE QUERY\n");
    return EXIT_FAILURE;
  }
  int32_t status;
  IndexManagerT* index = ixCreateIndexManager(&status);
  Check(status);
  ixCreateIndex(index, argv[1], kIxWordIndex, &status);
  Check(status);
  ixOpenIndex(index, argv[1], &status);
  Check(status);
  IndexSayings(index);

  ixStartRetrievalSession(index, &status);
  Check(status);
  PrintMatches(index, argv[2]);

  ixCloseIndex(index, &status);
  Check(status);
  ixDeleteIndexManager(index, &status);
  return EXIT_SUCCESS;
}
