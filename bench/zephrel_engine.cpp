/*
 * Runs the benchmark's work through the ix functions, all on one index manager that lives as long
 * as the object. Build opens, fills and closes an index; Open opens it again for reading and
 * starts the retrieval session for Search. The calls report through status_, which Check turns
 * into an exception when it is negative.
 */
#include <algorithm>
#include <stdexcept>

#include "bench/engine.h"
#include "engine/zephrel.h"

namespace bench {
namespace {

// The buffer has two bytes for each letter and two more, so 8 for a word of three, and is returned
// at that full length.
std::string Term(const std::string& word) {
  std::string term(2 * word.size() + 2, '\0');
  ixCharWordToHexWord(term.data(), reinterpret_cast<const uint8_t*>(word.data()),
                      static_cast<uint32_t>(word.size()));
  return term;
}

std::string TextOf(const Query& query) {
  switch (query.kind) {
    case QueryKind::kAnd: return Term(query.first) + " & " + Term(query.second);
    case QueryKind::kOr: return Term(query.first) + " | " + Term(query.second);
    case QueryKind::kNot: return Term(query.first) + " ! " + Term(query.second);
    case QueryKind::kPhrase: return '"' + Term(query.first) + ' ' + Term(query.second) + '"';
    case QueryKind::kPrefix: return Term(query.first) + '*';
    case QueryKind::kTerm: break;
  }
  return Term(query.first);
}

class Zephrel final : public Engine {
 public:
  ~Zephrel() override { ixDeleteIndexManager(manager_, &status_); }

  std::string Name() const override { return "Zephrel"; }

  void Build(const Corpus& corpus, int copies, const std::string& folder) override {
    ixSetLocationForTemporaryFiles(folder.c_str());
    Call(ixCreateIndex, PathIn(folder).c_str(), kIxWordIndex);
    Call(ixOpenIndex, PathIn(folder).c_str());
    IndexerT* const indexer = ixStartIndexingSession(manager_, &status_);
    Check();
    // Counts through all copies: 3 pages taken twice give i from 0 to 5 and the pages 0, 1, 2, 0,
    // 1, 2.
    for (size_t i = 0; i < corpus.size() * static_cast<size_t>(copies); ++i) {
      // The record moves on before each page but the first, so six pages take five steps and no
      // empty record is left at the end.
      if (i != 0) ixIncrementRecord(indexer, nullptr, &status_);
      Check();
      IndexPage(indexer, corpus[i % corpus.size()]);
    }
    Call(ixEndIndexingSession, indexer, nullptr, 0);
    Call(ixCloseIndex);
  }

  void Open(const std::string& folder) override {
    Call(ixOpenIndexReadOnly, PathIn(folder).c_str());
    Call(ixStartRetrievalSession);
  }

  void Search(const Query& query, std::vector<uint32_t>& pages) override {
    QueryVectorBaseT* hits = ixProcessQuery(manager_, nullptr, TextOf(query).c_str(), &status_);
    Check();
    uint32_t record = 0, position = 0, count = 0, weight = 0;
    ixVectorCurrentHit(hits, &record, &position, &count, &weight, &status_);
    for (uint32_t last = 0; status_ == kIxOk && record != 0;) {
      // Hits come one for each place, so a page can turn up several times in a row. Records 3, 3
      // and 7 add the pages 3 and 7. Starting from 0 loses nothing, since record 0 ends the loop.
      if (record != last) pages.push_back(last = record);
      ixVectorNextHit(hits, &record, &position, &count, &weight, &status_);
    }
    // The loop ends on any status but kIxOk. Only a negative one is a failure and throws here.
    Check();
    ixDeleteResultVector(hits, &status_);
  }

 private:
  static std::string PathIn(const std::string& folder) { return folder + "index.idx"; }

  void IndexPage(IndexerT* indexer, const Page& page) {
    WordTypeT word = {};
    for (const std::string& text : page.words) {
      // The word is reused and not cleared: after "zephyr", "cat" leaves "cathyr" in the buffer,
      // and only the length of 3 marks its end. The limit in ReadCorpus keeps the length within a
      // uint8_t.
      std::ranges::copy(text, word.text);
      word.length = static_cast<uint8_t>(text.size());
      ixIndexWord(indexer, &word, &status_);
      Check();
    }
  }

  // For functions that take the manager first and the status last. Those of another shape are
  // called directly and followed by Check.
  template <typename Function, typename... Arguments>
  void Call(Function function, Arguments... arguments) {
    function(manager_, arguments..., &status_);
    Check();
  }

  void Check() const {
    if (status_ < 0) throw std::runtime_error(ixGetStatusMessage(&status_, nullptr, 0));
  }

  // Must stay above manager_, whose initializer writes to it. In the other order kIxOk would
  // overwrite the outcome of that call.
  int32_t status_ = kIxOk;
  IndexManagerT* manager_ = ixCreateIndexManager(&status_);
};

}  // namespace

std::unique_ptr<Engine> NewZephrel() { return std::make_unique<Zephrel>(); }

}  // namespace bench
