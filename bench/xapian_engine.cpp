/*
 * Runs the benchmark's work on a Xapian database that has the folder to itself. Build adds one
 * document for each page, with the positions of its words. Open prepares the enquire_ through
 * which Search then sends each query, so it has to come first.
 */
#include <xapian.h>

#include <optional>

#include "bench/engine.h"

namespace bench {
namespace {

// With two terms and no window given, OP_PHRASE asks for neighbours in that order. OP_WILDCARD
// takes the bare beginning of a word, without a star.
Xapian::Query ToXapian(const Query& query) {
  const auto pair = [&](Xapian::Query::op op) {
    return Xapian::Query(op, query.first, query.second);
  };
  switch (query.kind) {
    case QueryKind::kAnd: return pair(Xapian::Query::OP_AND);
    case QueryKind::kOr: return pair(Xapian::Query::OP_OR);
    case QueryKind::kNot: return pair(Xapian::Query::OP_AND_NOT);
    case QueryKind::kPhrase: return pair(Xapian::Query::OP_PHRASE);
    case QueryKind::kPrefix: return {Xapian::Query::OP_WILDCARD, query.first};
    case QueryKind::kTerm: break;
  }
  return query.first;
}

class XapianEngine final : public Engine {
 public:
  std::string Name() const override { return std::string("Xapian ") + Xapian::version_string(); }

  void Build(const Corpus& corpus, int copies, const std::string& folder) override {
    Xapian::WritableDatabase database(folder, Xapian::DB_CREATE | Xapian::DB_NO_SYNC);
    for (int copy = 0; copy < copies; ++copy) {
      for (const Page& page : corpus) {
        Xapian::Document document;
        // Positions start again at 1 in each document, and neighbouring words get neighbouring
        // numbers, on which phrases depend.
        Xapian::termpos position = 0;
        for (const std::string& word : page.words) document.add_posting(word, ++position);
        // An empty database numbers its documents from 1 in the order they are added, which gives
        // the page numbers.
        database.add_document(document);
      }
    }
    database.close();
  }

  void Open(const std::string& folder) override {
    const Xapian::Database database(folder);
    pageCount_ = database.get_doccount();
    // Enquire keeps its own reference to the database, so the local one may end here.
    enquire_.emplace(database);
    // With BoolWeight all matches weigh the same, so the order of the document numbers alone
    // decides.
    enquire_->set_weighting_scheme(Xapian::BoolWeight());
    enquire_->set_docid_order(Xapian::Enquire::ASCENDING);
  }

  void Search(const Query& query, std::vector<uint32_t>& pages) override {
    enquire_->set_query(ToXapian(query));
    // No query can match more than pageCount_ documents, so this limit cuts nothing off.
    for (const Xapian::docid page : enquire_->get_mset(0, pageCount_)) pages.push_back(page);
  }

 private:
  std::optional<Xapian::Enquire> enquire_;
  Xapian::doccount pageCount_ = 0;
};

}  // namespace

std::unique_ptr<Engine> NewXapian() { return std::make_unique<XapianEngine>(); }

}  // namespace bench
