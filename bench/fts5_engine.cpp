/*
 * Runs the benchmark's work on an FTS5 table in a single SQLite database file. Build and Open each
 * connect and prepare one statement, which Run then binds, steps and resets for each page or
 * query. Search therefore needs a preceding Open, whose SELECT it runs. Failures surface as
 * exceptions that carry SQLite's own message.
 */
#include <sqlite3.h>

#include <stdexcept>
#include <utility>

#include "bench/engine.h"

namespace bench {
namespace {

// The words hold only letters and digits, so nothing needs escaping within the quotes. The words
// new and york give "new" + "york", where the plus joins them into one phrase. The star of a
// prefix stands outside the quotes, since inside them it would be part of the text.
std::string TextOf(const Query& query) {
  const std::string first = '"' + query.first + '"';
  const std::string second = '"' + query.second + '"';
  switch (query.kind) {
    case QueryKind::kAnd: return first + " AND " + second;
    case QueryKind::kOr: return first + " OR " + second;
    case QueryKind::kNot: return first + " NOT " + second;
    case QueryKind::kPhrase: return first + " + " + second;
    case QueryKind::kPrefix: return first + '*';
    case QueryKind::kTerm: break;
  }
  return first;
}

class Fts5 final : public Engine {
 public:
  ~Fts5() override { Disconnect(); }

  std::string Name() const override { return std::string("SQLite FTS5 ") + sqlite3_libversion(); }

  void Build(const Corpus& corpus, int copies, const std::string& folder) override {
    Connect(folder);
    Execute(
        "PRAGMA journal_mode = OFF; PRAGMA synchronous = OFF; BEGIN;"
        "CREATE VIRTUAL TABLE pages USING fts5(text, content = '', tokenize = ascii)");
    Prepare("INSERT INTO pages(text) VALUES (?)");
    for (int copy = 0; copy < copies; ++copy) {
      for (const Page& page : corpus) Run(page.text, [] {});
    }
    Execute("COMMIT");
    Disconnect();
  }

  // The open transaction saves each query the locking of the file.
  void Open(const std::string& folder) override {
    Connect(folder);
    Execute("BEGIN");
    Prepare("SELECT rowid FROM pages WHERE pages MATCH ?");
  }

  void Search(const Query& query, std::vector<uint32_t>& pages) override {
    Run(TextOf(query),
        [&] { pages.push_back(static_cast<uint32_t>(sqlite3_column_int64(statement_, 0))); });
  }

 private:
  void Connect(const std::string& folder) {
    Check(sqlite3_open_v2((folder + "index.db").c_str(), &database_,
                          SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                          nullptr));
  }

  // The statement goes first, since sqlite3_close refuses a connection that still has one. Both
  // members are left null, for which the two calls do nothing, so the destructor may follow a
  // Build that has already disconnected.
  void Disconnect() {
    sqlite3_finalize(std::exchange(statement_, nullptr));
    sqlite3_close(std::exchange(database_, nullptr));
  }

  void Execute(const char* sql) { Check(sqlite3_exec(database_, sql, nullptr, nullptr, nullptr)); }
  void Prepare(const char* sql) {
    Check(sqlite3_prepare_v2(database_, sql, -1, &statement_, nullptr));
  }

  template <typename OnRow>
  void Run(const std::string& text, OnRow onRow) {
    // SQLITE_STATIC makes SQLite read the caller's bytes without a copy, so the text must live
    // until the stepping is over.
    Check(sqlite3_bind_text(statement_, 1, text.data(), static_cast<int>(text.size()),
                            SQLITE_STATIC));
    while (sqlite3_step(statement_) == SQLITE_ROW) onRow();
    // A failed step ends the loop just as the last row does. The reset returns that step's error
    // again, so this is where it is noticed.
    Check(sqlite3_reset(statement_));
  }

  void Check(int result) const {
    if (result != SQLITE_OK) throw std::runtime_error(sqlite3_errmsg(database_));
  }

  sqlite3* database_ = nullptr;
  sqlite3_stmt* statement_ = nullptr;
};

}  // namespace

std::unique_ptr<Engine> NewFts5() { return std::make_unique<Fts5>(); }

}  // namespace bench
