// The fixture of tests that need what searching and indexing share, but no whole plug-in.

#pragma once

#include <gmock/gmock.h>

#include "common/documents/record_data.h"
#include "common/plugin_state.h"
#include "common/registry/engine_handles.h"
#include "common/words/key_writer.h"
#include "tests/harness/host_test.h"

namespace quelvix {

// The units are in big-endian order, so on a little-endian machine "A" is the unit 0x4100. Compare
// such a word with another one or through Utf8(), not with a u"" literal.
inline Word W(std::string_view utf8) { return CHXText::FromUtf8(utf8).bigEndianUnits(); }
inline std::string Utf8(WordView word) { return TextOf(word).utf8(); }

class CommonTest : public harness::HostTest {
 protected:
  CommonTest() {
    static constexpr const char* kExtensions[] = {"pdx", "idx", "pdf", "tmp"};
    CHXPathName::SetKnownExtensions(kExtensions);
    // Set anew for each test, because gtest builds a new fixture every time and a test may clear
    // this flag.
    gZephrelExists = true;
  }

  CHXPathName HostPath(std::string_view name) const { return {PathOf(name).c_str(), false}; }

  // Makes the index "test.idx", in which `feed` is given the indexer, and opens it for searching.
  template <typename Feed>
  RetrievalSession BuildIndex(Feed feed) const {
    const std::string path = PathOf("test.idx");
    // One test may build several indexes in turn, so what an earlier call left under this name
    // goes first; remove() takes a missing file as no error.
    std::filesystem::remove(path);
    ixSetLocationForTemporaryFiles((PathOf("tmp").string() + "/").c_str());
    int32_t status = kIxOk;
    const CreationParams params(ixCreateIndexCreationParams(&status));
    const uint32_t type = kIxWordIndex;
    ixSetIndexCreationParams(params.get(), kIxParamIndexType, &type);
    ixSetIndexCreationParams(params.get(), kIxParamIndexPath, path.c_str());
    for (const uint32_t option : {kIxParamRelevanceMode2, kIxParamSingleFile,
                                  kIxParamVariableRecordData, kIxParamRecordDataOffsets32}) {
      ixSetIndexCreationParams(params.get(), option, nullptr);
    }
    const IndexManager manager = NewIndexManager();
    ixCreateIndexEx(manager.get(), params.get(), &status);
    ixOpenIndex(manager.get(), path.c_str(), &status);
    IndexerT* indexer = ixStartIndexingSession(manager.get(), &status);
    feed(indexer);
    uint32_t progress = 0;
    ixEndIndexingSession(manager.get(), indexer, &progress, 100, &status);
    // Checked before the close, which writes to the same status.
    EXPECT_EQ(status, kIxOk);
    // The indexing side lets go of the file before it is opened again for searching.
    ixCloseIndex(manager.get(), &status);
    return RetrievalSession::Open(path).value();
  }

  // The data that `write` gives the one record of an index, as it is read back.
  template <typename Write>
  std::string StoredRecord(Write write) const {
    const RetrievalSession session = BuildIndex([&](IndexerT* indexer) {
      CStemmer stemmer;
      KeyWriter(indexer, stemmer, KeyWriter::Target::kCachedIndex).IndexPageMarker();
      write(indexer);
    });
    const CReadRecordData data(session.Manager(), 1);
    // The bytes are copied into the result before `data` and `session` are destroyed.
    return {data.Rest().begin(), data.Rest().end()};
  }

  // The engine wants some data with every record.
  static void StoreFiller(IndexerT* indexer) {
    const uint8_t byte = 0;
    int32_t status = kIxOk;
    ixStoreRecordData(indexer, &byte, 1, &status);
  }

  struct Hit {
    uint32_t record;
    uint32_t position;
  };

  // Asks for the number of hits and then reads that many one by one; a count of zero gives an
  // empty list.
  static std::vector<Hit> HitsOf(QueryVectorBaseT* vector) {
    uint32_t count = 0;
    uint32_t unused = 0;
    int32_t status = kIxOk;
    ixNumHits(vector, &count, &unused, &unused, &status);
    std::vector<Hit> hits(count);
    // The first hit comes from ixVectorCurrentHit and the later ones from ixVectorNextHit, so
    // three hits take the calls current, next, next. Both need the same signature, as one pointer
    // holds either.
    auto* step = ixVectorCurrentHit;
    for (Hit& hit : hits) {
      step(vector, &hit.record, &hit.position, &unused, &unused, &status);
      step = ixVectorNextHit;
    }
    return hits;
  }
};

}  // namespace quelvix
