// The command line of plenavo, which stands in for the viewer's search window and menus.

#include <CLI/CLI.hpp>
#include <algorithm>
#include <charconv>
#include <limits>
#include <optional>

#include "host/cli/commands.h"
#include "host/core/problems.h"

namespace plenavo {
namespace {

constexpr char kOverview[] = R"(Examples:
  plenavo search "linear model" manual.pdf
  plenavo embed manual.pdf
  plenavo indexes add library.pdx
  plenavo dialog preferences

'plenavo COMMAND --help' explains a command.)";

// The raw string needs its own delimiter, help, because the text holds a closing parenthesis
// followed by a quotation mark, in the example with moon or sun. That pair would end a plain raw
// string.
constexpr char kSearchHelp[] = R"help(Conditions for --where:
  author, title, subject, keywords, filename,
  bookmarks, comments, xmp, exif, objects   =TEXT (contains) or !=TEXT
  created, modified                         =, !=, < or > and a date, YYYY-MM-DD
  manifest:NAME                             a field of a collection's members: text, date, or a
                                            whole number of 32 bits such as -5, +5, 5.0 or 0x1F
  field:NAME, tag:NAME                      a custom field or a structure tag, in index files only

A boolean query chooses documents. Words side by side, or in quotation marks, are a phrase; and
(&) asks for both sides, or (|) for either, not (!) for what lacks the phrase after it, ^ for either
but not both. A document qualifies as a whole and shows the pages of the phrases that it holds:
"model and not plot" finds nothing in a document that holds plot anywhere. & | ! ^ ( ) and the
words and, or and not are operators wherever they stand, inside quotation marks too: AT&T is AT and
T, and "get boxes and" lacks a phrase after and. Search for such words without --boolean.

Examples:
  plenavo search "linear model" manual.pdf         the phrase, also inside longer words
  plenavo search --all "tide moon" library/        documents that hold both words
  plenavo search --any -l "tide moon" library/     the names of those that hold either
  plenavo search --boolean "tide and not (moon or sun)" library/
  plenavo search -E "colou?r\s+\d+" manual.pdf
  plenavo search -s -w -c NaN manual.pdf           count the pages with exactly this word
  plenavo search --stem running manual.pdf         finds "runs" too
  plenavo search --stem --language DEU Häuser buch.pdf
  plenavo search --near=10 "tide moon" library/
  plenavo search --no-ignore-diacritics résumé cv.pdf
  plenavo search --ignore-width ＡＢＣ catalogue.pdf
  plenavo search --in text,comments,attachments draft report.pdf
  plenavo search --where author=Ripley --where 'modified>2020-01-31' model library/
  plenavo search --start-page 200 --first model manual.pdf
  plenavo search -m 10 --json --no-cache model library/

A match prints as FILE:PAGE:context. The exit status is 0 with hits, 1 without, and 2 when
anything went wrong.)help";

// CLI11's own range check calls a word that is no number out of range.
CLI::Validator WholeNumber(int64_t least) {
  // A validator returns an empty string for a good value and the message for a bad one. The lambda
  // copies the least value, as it outlives this call.
  return CLI::Validator(
      [least](const std::string& text) -> std::string {
        int64_t value = 0;
        const char* end = text.data() + text.size();
        const auto [stop, error] = std::from_chars(text.data(), end, value);
        // A number too large for 64 bits is still a number: from_chars reports it as out of range,
        // not as an invalid argument, and it falls through to the range message. "12x" stops
        // before the end and is refused here, and so is "+5", as from_chars takes no plus sign.
        if (text.empty() || error == std::errc::invalid_argument || stop != end) {
          return text + " is no whole number";
        }
        // The upper limit is that of int32_t, although the value is read as 64 bits. So 3000000000
        // is read in full and then refused with the range, not cut short.
        if (error == std::errc() && value >= least &&
            value <= std::numeric_limits<int32_t>::max()) {
          return "";
        }
        return text + " is not a number from " + std::to_string(least) + " to " +
               std::to_string(std::numeric_limits<int32_t>::max());
      },
      "");
}

const CLI::Validator kPositive = WholeNumber(1);

// Changes the code in place and returns the fault, or an empty string. Capitals come first, so
// "deu" passes as "DEU". The parameter of the lambda is an unsigned char because toupper is
// undefined for other negative values.
std::string NormalizeLanguage(std::string& code) {
  std::ranges::transform(code, code.begin(), [](unsigned char c) { return std::toupper(c); });
  // The size counts bytes, so a letter outside ASCII takes up more than one of the three and then
  // fails the test for A to Z.
  const bool isCode =
      code.size() == 3 && std::ranges::all_of(code, [](char c) { return c >= 'A' && c <= 'Z'; });
  return isCode ? "" : "expected three letters, such as DEU";
}

// Each pair is named once, the later option excluding the earlier, as CLI11 records an exclusion
// on both sides. Four options make six pairs.
void AddExclusively(const std::vector<CLI::Option*>& options) {
  for (size_t i = 0; i < options.size(); ++i) {
    for (size_t j = 0; j < i; ++j) options[i]->excludes(options[j]);
  }
}

void AddMatchingOptions(CLI::App& search, SearchOptions& options) {
  // The group applies to options added after this call, until the next Add function sets another.
  // Options moved across these calls would appear under the wrong heading in the help.
  search.option_defaults()->group("Matching (by default a phrase, ignoring case)");
  AddExclusively({
      search.add_flag("--all", options.allWords, "Every word, anywhere in the document"),
      search.add_flag("--any", options.anyWord, "Any of the words"),
      search.add_flag("--boolean", options.boolean,
                      "Phrases with and (&), or (|), not (!), ^ and parentheses (below)"),
      search.add_flag("-E,--regex", options.regex, "A regular expression"),
  });
  search.add_flag("-s,--case-sensitive", options.caseSensitive, "Tell upper from lower case");
  search.add_flag("-w,--whole-words", options.wholeWords, "Never match inside a word");
  search.add_flag("--stem", options.stem, "Match other forms of the words too");
  // The parser takes a flag's value 0 for "off", and hands it over as -1.
  const auto setNear = [&options](int64_t words) { options.near = std::max<int64_t>(words, 0); };
  // The braces give the value of a bare --near, 0, which Query takes as a request for the
  // preferred range. --near=10 gives 10. When the flag is repeated the last one counts.
  search
      .add_flag_function("--near{0}", setNear, "All the words close together; --near=N for N words")
      ->check(WholeNumber(0))
      ->take_last();
  // The choice stays empty unless one of the two flags is given, and Query then asks the
  // preferences. A name after an exclamation mark is the negative form and arrives with a negative
  // sign. When both are given, the last one wins.
  const auto addChoice = [&search](const char* names, std::optional<bool>& choice,
                                   const char* help) {
    search
        .add_flag_function(
            names, [&choice](int64_t sign) { choice = sign > 0; }, help)
        ->take_last();
  };
  addChoice("--ignore-diacritics,!--no-ignore-diacritics", options.ignoreDiacritics,
            "Whether e matches é (default from the preferences)");
  addChoice("--ignore-width,!--no-ignore-width", options.ignoreWidth,
            "Whether A matches Ａ (default from the preferences)");
  // This must be a transform and not a check, since a check would throw away the capitals that
  // NormalizeLanguage writes into the text. HasStemmer compares with capitals only.
  search.add_option("--language", options.language, "The language of stems and messages")
      ->type_name("CODE")
      ->transform(CLI::Validator(NormalizeLanguage, ""));
}

void AddScopeOptions(CLI::App& search, SearchOptions& options) {
  search.option_defaults()->group("Where to look");
  // Without allow_extra_args(false) an option that fills a list would go on taking the words after
  // it: in "--in text,comments draft report.pdf" it would swallow draft and report.pdf, which
  // belong to WORDS and PATH.
  search
      .add_option("--in", options.kinds,
                  "text (default), bookmarks, comments, info, xmp, signatures,\n"
                  "exif, objects, manifest, attachments; with commas")
      ->type_name("KINDS")
      ->delimiter(',')
      ->allow_extra_args(false);
  // Takes one condition each time, and is repeated for more. Unlike --in it has no delimiter, so a
  // comma stays part of the condition.
  search.add_option("--where", options.criteria, "Only documents that meet a condition (below)")
      ->type_name("CONDITION")
      ->allow_extra_args(false);
  // Pages count from 1 here, and Query takes one off for the plug-in's record.
  search.add_option("--start-page", options.startPage, "Begin at this page and wrap around")
      ->type_name("N")
      ->check(kPositive);
  search.add_flag("--first", options.firstOnly,
                  "Only the first page with hits of each document, and the hits outside\n"
                  "the pages that come before it");
  search
      .add_option("-m,--max-documents", options.maxDocuments,
                  "Stop after N documents with hits (default from the preferences)")
      ->type_name("N")
      ->check(kPositive);
  search.add_flag("--no-cache", options.noCache, "Neither read nor fill the cache");
}

void AddOutputOptions(CLI::App& search, SearchOptions& options) {
  search.option_defaults()->group("Output");
  // The format is captured by value, because the callback runs during parsing, long after this
  // lambda has returned. The options are captured by reference and must live until then.
  const auto add = [&](const char* names, ResultFormat format, const char* help) {
    return search.add_flag_callback(
        names, [&options, format] { options.format = format; }, help);
  };
  // All three write the same field, so without the exclusion one format would silently replace
  // another.
  AddExclusively({
      add("-l,--files-with-matches", ResultFormat::kFileNames, "Only the names of the documents"),
      add("-c,--count", ResultFormat::kCounts,
          "FILE:N for each document with hits, N the lines of --json: one a page\n"
          "with hits, one for all outside the pages or for the whole document"),
      add("--json", ResultFormat::kJson, "A line for each page: file, page, hits, context, source"),
  });
}

// CLI11 checks that a subcommand was given before it looks at the words that it did not expect,
// and would call a misspelt one missing.
void RequireSubcommand(CLI::App& app) {
  // Zero subcommands pass CLI11's own check, and the callback makes up for it. It runs once the
  // unexpected words have been dealt with, so "plenavo serach" is reported for the word and a bare
  // "plenavo" for the missing subcommand.
  app.require_subcommand(0, 1)->callback([&app] {
    if (app.get_subcommands().empty()) throw CLI::RequiredError("A subcommand");
  });
}

// For a word where a command of `app` should be: CLI11 takes it for an argument that nobody
// expects.
std::optional<std::string> NoCommandFault(const CLI::App& app) {
  // Follows the subcommands that were given down to the last one, as the stray word was left over
  // there: for "plenavo dialog foo" this ends at dialog.
  const CLI::App* chosen = &app;
  while (!chosen->get_subcommands().empty()) chosen = chosen->get_subcommands().front();
  // With an empty filter CLI11 returns all the subcommands that are defined, whereas the call
  // without arguments above returns those that were given.
  const std::vector<const CLI::App*> commands = chosen->get_subcommands({});
  const std::vector<std::string> words = chosen->remaining();
  // A command without subcommands simply got too many arguments, and a leading dash marks an
  // unknown option. In both cases the caller falls back on CLI11's message.
  if (commands.empty() || words.empty() || words.front().starts_with('-')) return std::nullopt;
  std::string names;
  for (size_t i = 0; i < commands.size(); ++i) {
    // Puts commas between the names and "and" before the last: three names become "indexes,
    // preferences and embed".
    names += (i == 0 ? "" : i + 1 < commands.size() ? ", " : " and ") + commands[i]->get_name();
  }
  const std::string what = chosen == &app ? "plenavo" : chosen->get_name();
  return words.front() + " is no command of " + what + ": its commands are " + names;
}

// Leaves out what CLI11 knows of an option but a reader does not need.
class PlainHelp : public CLI::Formatter {
  // Cuts the name at the brace, so that --near{0} shows as --near. Without a brace, find gives
  // npos, and min turns it into the size, since erase throws for a position past the end.
  std::string make_option_name(const CLI::Option* option, bool isPositional) const override {
    std::string name = Formatter::make_option_name(option, isPositional);
    return name.erase(std::min(name.find('{'), name.size()));
  }

  // Only a named option that must have a value shows a type, such as N or CODE. Flags and
  // positionals show none.
  std::string make_option_opts(const CLI::Option* option) const override {
    const bool showsValue = option->get_expected_min() > 0 && !option->get_positional();
    return showsValue ? " " + option->get_type_name() : "";
  }
};

// Options are bound to the members below and callbacks hold this, so the object must stay at its
// address until parsing is over. Commands run from within the parse, and leave their result in
// status_.
class CommandLine {
 public:
  CommandLine() {
    // This comes before any subcommand is added, because a subcommand takes over the formatter and
    // footer that its parent has at that moment. Each one then replaces the footer with its own.
    app_.formatter(std::make_shared<PlainHelp>())->footer(kOverview);
    RequireSubcommand(app_);
    AddSearch();
    AddEmbed();
    AddIndexes();
    AddDialog();
  }

  int Run(int argc, char** argv) {
    try {
      // Parsing also runs the callbacks of the chosen command, so the whole search or other work
      // happens inside this call.
      app_.parse(argc, argv);
    } catch (const CLI::Success& request) {
      // A request for help arrives as an exception too. CLI::Success derives from ParseError, so
      // its handler has to come first, or --help would be reported as a problem.
      return app_.exit(request);
    } catch (const CLI::ParseError& error) {
      // Only leftover words can be a misspelt command. For other errors, and where NoCommandFault
      // finds nothing to say, CLI11's own text is printed.
      const auto fault =
          dynamic_cast<const CLI::ExtrasError*>(&error) ? NoCommandFault(app_) : std::nullopt;
      PrintProblem("", fault.value_or(error.what()) + " (see --help)");
      return kExitTrouble;
    }
    return status_;
  }

 private:
  void AddSearch() {
    CLI::App& search = *app_.add_subcommand("search", "Search PDFs, folders and indexes");
    search.add_option("WORDS", search_.words, "What to search for")->required();
    search.add_option("PATH", search_.paths, "A PDF, a folder or a .pdx; none: the active indexes");
    AddMatchingOptions(search, search_);
    AddScopeOptions(search, search_);
    AddOutputOptions(search, search_);
    search.footer(kSearchHelp)->callback([this] { status_ = RunSearch(search_); });
  }

  void AddEmbed() {
    CLI::App& embed = *app_.add_subcommand("embed", "Build an index and save it inside each PDF");
    embed.add_option("FILE", files_, "The PDFs")->required();
    embed.footer("Example:\n  plenavo embed manual.pdf");
    embed.callback([this] { status_ = RunEmbed(files_); });
  }

  void AddIndexes() {
    CLI::App& indexes = *app_.add_subcommand("indexes", "List or change the indexes to search");
    const auto add = [&](const char* name, IndexAction action, const char* help) {
      CLI::App& command = *indexes.add_subcommand(name, help);
      // Only notes the action. CLI11 runs the callback of a subcommand before that of its parent,
      // so the callback of indexes below finds the action already set and runs it.
      command.callback([this, action] { indexAction_ = action; });
      command.footer(std::string("Example:\n  plenavo indexes ") + name +
                     (action == IndexAction::kList ? "" : " library.pdx"));
      if (action != IndexAction::kList) {
        command.add_option("PDX", file_, "An index definition file")->required();
      }
    };
    add("list", IndexAction::kList, "Show each index's state, path and title (the default)");
    add("add", IndexAction::kAdd, "Put an index on the list and enable it");
    add("remove", IndexAction::kRemove, "Take an index off the list");
    add("enable", IndexAction::kEnable, "Search it when no path is given");
    add("disable", IndexAction::kDisable, "Keep it listed, but do not search it");
    indexes.require_subcommand(0, 1)->footer("Example:\n  plenavo indexes disable library.pdx");
    // Runs once for all the actions. Without a subcommand the action is still kList and the file
    // name is empty, which RunIndexes allows for a list.
    indexes.callback([this] { status_ = RunIndexes(indexAction_, file_); });
  }

  void AddDialog() {
    CLI::App& dialog = *app_.add_subcommand("dialog", "Open one of the plug-in's dialogs");
    dialog.footer(
        "Examples:\n  plenavo dialog indexes\n  plenavo dialog preferences\n"
        "  plenavo dialog embed manual.pdf");
    // The callback set here runs after that of the chosen dialog, finds that a subcommand was
    // given and does nothing more.
    RequireSubcommand(dialog);
    for (const char* name : {"indexes", "preferences"}) {
      // The callback keeps only the pointer to the name. That is enough, as it points to a string
      // literal, which outlives the loop.
      dialog.add_subcommand(name, std::string("Choose the search ") + name)
          ->footer(std::string("Example:\n  plenavo dialog ") + name)
          ->callback([this, name] { status_ = RunDialog({name}); });
    }
    CLI::App& embed = *dialog.add_subcommand("embed", "Manage the index inside a PDF");
    embed.footer("Example:\n  plenavo dialog embed manual.pdf");
    embed.add_option("FILE", file_, "The PDF")->required();
    // The list is built when the callback runs, after the parser has filled in the file name.
    embed.callback([this] { status_ = RunDialog({"embed", file_}); });
  }

  CLI::App app_{"Full-text search in PDF files, with the Quelvix plug-in.", "plenavo"};
  SearchOptions search_;
  std::vector<std::string> files_;
  // Shared by the actions on indexes and by the embed dialog. At most one subcommand is accepted
  // at each level, so no two of them fill it in one run.
  std::string file_;
  IndexAction indexAction_ = IndexAction::kList;
  ExitStatus status_ = kExitSuccess;
};

}  // namespace
}  // namespace plenavo

int main(int argc, char** argv) { return plenavo::CommandLine().Run(argc, argv); }
