/*
 * Runs the search command on PDFs made for each test and checks what it prints, what it complains
 * of and its exit status: 0 with hits, 1 without, 2 when a request or a document could not be
 * dealt with. Tables of cases are common; their loops add the shared arguments to a copy of each
 * row. Searches within a test share a cache, so rows that must read the pages pass --no-cache.
 * Tests that need signals, a terminal or fewer rights start the process themselves instead of
 * calling Search.
 */
#include <fcntl.h>
#include <pty.h>
#include <sys/stat.h>

#include <climits>
#include <csignal>
#include <fstream>
#include <functional>

#include "tests/cli/command_test.h"

namespace harness {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;
using SearchCommand = CommandTest<>;

// "FILE:PLACE" of every line, joined by blanks.
std::string Repeated(std::string_view text, size_t times) {
  std::string repeated;
  for (size_t i = 0; i < times; ++i) repeated += text;
  return repeated;
}

std::string Places(const std::string& output) {
  std::string places;
  for (const std::string& line : LinesOf(output)) {
    // Cuts before the second colon: "a.pdf:2:a (Model)" becomes "a.pdf:2". A line with no second
    // colon stays whole, since npos as a length takes everything.
    places += (places.empty() ? "" : " ") + line.substr(0, line.find(':', line.find(':') + 1));
  }
  return places;
}

struct Case {
  Arguments arguments;
  // Empty when no hit is expected, which also changes the expected status to 1.
  std::string places;
};

// The error output must be empty, so a case that draws a warning can't go through here. The cache
// is left out so that an earlier case can't answer for a later one.
void ExpectPlaces(const std::vector<Case>& cases, const std::string& path) {
  for (auto [arguments, places] : cases) {
    arguments.insert(arguments.end(), {path, "--no-cache"});
    const Outcome outcome = Search(arguments);
    SCOPED_TRACE(testing::PrintToString(arguments) + "\n" + outcome.out);
    EXPECT_EQ(Places(outcome.out), places);
    EXPECT_EQ(outcome.status, places.empty() ? 1 : 0);
    EXPECT_EQ(outcome.err, "");
  }
}

TEST_F(SearchCommand, HonoursEveryWayOfMatching) {
  // Page 4 has only "models", which "odel" finds and "-w model" must not. Its run of numbers tests
  // nearness, and page 3 holds the accents and the full-width letters.
  TestPdf({"The linear model runs", "a (Model), linear-ish", "café ＡＢＣ Häuser",
           "models one two three four linear"})
      .Write("a.pdf");
  // With --near=2, "one three" is found because the words are 2 apart, and "one four" is not
  // because they are 3 apart. Bare --near reaches from "runs" on page 1 to "four" on page 4. A
  // start page of 2 gives pages 2, 4 and then 1, so the order wraps round and no page is lost.
  ExpectPlaces({{{"linear model"}, "a.pdf:1"},
                {{"odel"}, "a.pdf:1 a.pdf:2 a.pdf:4"},
                {{"-w", "model"}, "a.pdf:1 a.pdf:2"},
                {{"-s", "Model"}, "a.pdf:2"},
                {{"--all", "runs café"}, "a.pdf:1 a.pdf:3"},
                {{"--all", "runs absent"}, ""},
                {{"--any", "runs absent"}, "a.pdf:1"},
                {{"--boolean", "(runs or four) and not absent"}, "a.pdf:1 a.pdf:4"},
                {{"--boolean", "runs and not four"}, ""},
                {{"-E", R"(\(m\w+\),|two\s+three)"}, "a.pdf:2 a.pdf:4"},
                {{"--stem", "running"}, "a.pdf:1"},
                {{"--stem", "--language", "deu", "Haus"}, "a.pdf:3"},
                {{"--near=2", "one three"}, "a.pdf:4"},
                {{"--near=2", "one four"}, ""},
                {{"--all", "--near", "runs four"}, "a.pdf:1 a.pdf:4"},
                {{"cafe"}, "a.pdf:3"},
                {{"--no-ignore-diacritics", "-w", "cafe"}, ""},
                {{"abc"}, ""},
                {{"--ignore-width", "abc"}, "a.pdf:3"},
                {{"--start-page", "2", "linear"}, "a.pdf:2 a.pdf:4 a.pdf:1"},
                {{"--start-page", "3", "--first", "linear"}, "a.pdf:4"}},
               "a.pdf");
}

TEST_F(SearchCommand, LooksInEveryKindOfContent) {
  // The empty first page puts the hit on page 2, which shows that the page reported is the
  // attachment's own and not that of the outer document.
  const std::string inner = TestPdf({"", "needle within"}).Bytes();
  // Each kind of content has a page of its own: text on 1, a comment on 2, the photo on 3 and the
  // object on 4. The number in the result therefore tells which kind was found.
  TestPdf()
      .Page("needle on the page")
      .Page("")
      .Comment("needle in a comment")
      .Page("")
      .ImageWithExif("needle in a photo")
      .Page("")
      .ObjectMetadata("needle in an object")
      .Bookmark("first")
      .Bookmark("needle chapter")
      .Info("Subject", "needle work")
      .Xmp("dc:description", "needle described")
      .Signature("needle signer")
      .Attach("in.pdf", inner, {{"Label", "needle label"}})
      .Attach("notes.txt", "needle")
      .Write("d/a.pdf");
  // Choosing a kind replaces the page text, except for attachments: they are searched as well as
  // the text, so page 1 stays in the result. The attached notes.txt holds the word too but is not
  // reported, not being a PDF.
  ExpectPlaces({{{"needle"}, "d/a.pdf:1"},
                {{"--in", "comments,exif", "needle"}, "d/a.pdf:2 d/a.pdf:3"},
                {{"--in", "objects", "--in", "info", "needle"}, "d/a.pdf:info d/a.pdf:4"},
                {{"--in", "xmp,signatures", "needle"}, "d/a.pdf:xmp d/a.pdf:signatures"},
                {{"--in", "attachments", "needle"}, "d/a.pdf:1 d/a.pdf!in.pdf:2"},
                {{"--in", "attachments", "--boolean", "needle"}, "d/a.pdf:1 d/a.pdf!in.pdf:2"}},
               "d/a.pdf");
  EXPECT_EQ(Search({"--in", "bookmarks", "needle", "d"}).out, "d/a.pdf:bookmarks:needle chapter\n");

  // In a collection the label counts as manifest content, and the hit is reported under the
  // member's name.
  TestPdf({"cover"})
      .Attach("m.pdf", inner, {{"Label", "needle label"}})
      .Collection()
      .Write("c.pdf");
  ExpectPlaces({{{"--in", "manifest", "needle"}, "c.pdf!m.pdf:manifest"}}, "c.pdf");
}

TEST_F(SearchCommand, KeepsOnlyDocumentsThatMeetTheConditions) {
  TestPdf({"word"})
      .Info("Author", "Ripley")
      .Info("Title", "Final")
      .Info("ModDate", "D:20200201")
      .Write("d/intro.pdf");
  TestPdf({"word"})
      .Info("Author", "Venables")
      .Info("Title", "Draft")
      .Info("ModDate", "D:20200131")
      .Write("d/sub/notes.pdf");
  // The two dates are one day apart, so ">" must leave out the day it names. The last row gives
  // two conditions that hold for different documents, and since both must be met nothing is found.
  const std::pair<Arguments, std::string> kCases[] = {
      {{"author=ripley"}, "d/intro.pdf\n"},
      {{"title!=draft"}, "d/intro.pdf\n"},
      {{"modified>2020-01-31"}, "d/intro.pdf\n"},
      {{"modified=2020-01-31"}, "d/sub/notes.pdf\n"},
      {{"filename=NOTE"}, "d/sub/notes.pdf\n"},
      {{"filename=note", "--where", "author=Ripley"}, ""},
  };
  // The second round is answered from the cache.
  for (int round = 0; round < 2; ++round) {
    for (auto [arguments, names] : kCases) {
      // "--where" has to come last in what is inserted, because the row begins with its value.
      arguments.insert(arguments.begin(), {"-l", "word", "d/", "--where"});
      EXPECT_EQ(Search(arguments).out, names) << testing::PrintToString(arguments) << round;
    }
  }
  // Naming a file directly doesn't exempt it from the conditions.
  EXPECT_EQ(Search({"-l", "--where", "filename=note", "word", "d/intro.pdf"}).status, 1);
}

TEST_F(SearchCommand, ReadsANumberInAConditionAsANumberOrRefusesIt) {
  // Both members have the same text, so only Balance can tell them apart.
  const std::string member = TestPdf({"member"}).Bytes();
  TestPdf({"cover"})
      .Attach("plus.pdf", member, {{"Balance", "5", TestPdf::Field::kNumber}})
      .Attach("minus.pdf", member, {{"Balance", "-5", TestPdf::Field::kNumber}})
      .Collection()
      .Write("c.pdf");
  const std::pair<std::string, std::string> kAccepted[] = {
      {"manifest:Balance=+5", "c.pdf!plus.pdf\n"},   {"manifest:Balance=5.0", "c.pdf!plus.pdf\n"},
      {"manifest:Balance=0x5", "c.pdf!plus.pdf\n"},  {"manifest:Balance=-5", "c.pdf!minus.pdf\n"},
      {"manifest:Balance<-4.", "c.pdf!minus.pdf\n"},
  };
  for (const auto& [condition, names] : kAccepted) {
    // The empty query sets no words to look for, so the condition alone decides which members are
    // listed.
    EXPECT_EQ(Search({"-l", "--where", condition, "", "c.pdf"}).out, names) << condition;
  }
  // Being whole in value is not enough: 3000000000 and 5e3 are refused with the same message as
  // 4.5.
  for (const char* condition :
       {"manifest:Balance=3000000000", "manifest:Balance>4.5", "manifest:Balance=5e3"}) {
    const Outcome outcome = Search({"-l", "--where", condition, "", "c.pdf"});
    EXPECT_THAT(LinesOf(outcome.err), ElementsAre(HasSubstr("a number must be whole")))
        << condition;
    EXPECT_EQ(outcome.status, 2) << condition;
  }
}

TEST_F(SearchCommand, PrintsEachFormatAndAnswersTheSecondTimeFromTheCache) {
  // Page 1 has three hits on two lines and page 3 has one, so hits, lines and pages give different
  // counts. The escape character tests that control characters from a document don't reach the
  // output.
  TestPdf({"one hit\nno more\nhit and \x1B hit", "", "a \"hit\""}).Write("a.pdf");
  TestPdf({"nothing"}).Write("b.pdf");
  // The expected last line of --json, which is the one for page 3; its quotation marks have to be
  // escaped.
  const auto json = [](const std::string& source) {
    return R"({"file":"a.pdf","page":3,"hits":1,"context":"a \"hit\"","source":")" + source + "\"}";
  };
  // The order matters. The first search must leave the cache empty, the second fills it, the third
  // reads it, and the fourth must pass over it although it is full.
  EXPECT_EQ(LinesOf(Search({"--json", "--no-cache", "hit", "a.pdf"}).out).back(), json("pages"));
  EXPECT_THAT(ListTree("cache"), IsEmpty());
  EXPECT_EQ(LinesOf(Search({"--json", "hit", "a.pdf"}).out).back(), json("pages"));
  EXPECT_EQ(LinesOf(Search({"--json", "hit", "a.pdf"}).out).back(), json("cache"));
  EXPECT_EQ(LinesOf(Search({"--json", "--no-cache", "hit", "a.pdf"}).out).back(), json("pages"));
  EXPECT_EQ(std::filesystem::status("cache/plenavo").permissions(),
            std::filesystem::perms::owner_all);

  EXPECT_THAT(
      LinesOf(Search({"hit", "a.pdf"}).out),
      ElementsAre("a.pdf:1:one hit", AllOf(StartsWith("a.pdf:1:hit and"), Not(HasSubstr("\x1B"))),
                  "a.pdf:3:a \"hit\""));
  // Counts the two pages with hits, not the four hits, and says nothing of b.pdf, which has none.
  EXPECT_EQ(Search({"-c", "hit", "a.pdf", "b.pdf"}).out, "a.pdf:2\n");
  EXPECT_EQ(Search({"-c", "--first", "hit", "a.pdf"}).out, "a.pdf:1\n");
  EXPECT_EQ(Search({"-l", "hit", "."}).out, "./a.pdf\n");
  EXPECT_THAT(ListTree("tmp"), IsEmpty());
}

// A count is the number of lines of --json: one a page, and one for all that lies outside them.
TEST_F(SearchCommand, CountsWhatJsonShows) {
  TestPdf({"needle one", "", "needle two"})
      .Bookmark("needle chapter")
      .Info("Subject", "needle work")
      .Write("a.pdf");
  // The bookmark and the subject both match in the third row but count as 1, being outside the
  // pages, while two pages and a bookmark make 3 in the second. A condition with an empty query
  // counts 1 for the document itself.
  const std::pair<Arguments, size_t> cases[] = {
      {{"needle"}, 2},
      {{"--in", "text,bookmarks", "needle"}, 3},
      {{"--in", "bookmarks,info", "needle"}, 1},
      {{"--first", "--in", "text,bookmarks", "needle"}, 2},
      {{"--boolean", "needle and not absent"}, 2},
      {{"--boolean", "not absent"}, 1},
      {{"--where", "subject=needle", ""}, 1},
      {{"absent"}, 0},
  };
  for (auto [arguments, count] : cases) {
    SCOPED_TRACE(testing::PrintToString(arguments));
    arguments.insert(arguments.end(), {"--no-cache", "a.pdf"});
    // The same arguments run in both forms, so the two counts are compared on equal terms.
    Arguments json = arguments;
    json.insert(json.begin(), "--json");
    EXPECT_EQ(LinesOf(Search(json).out).size(), count);
    arguments.insert(arguments.begin(), "-c");
    // A document without hits prints no line at all, not a count of 0.
    EXPECT_EQ(Search(arguments).out, count ? "a.pdf:" + std::to_string(count) + "\n" : "");
  }
}

// Hits far apart on one long line share its one context, each with the words around it.
TEST_F(SearchCommand, PrintsEachLineOnce) {
  // Gives " w1 w2 w3" for 1 and 3; the leading blank lets it follow another word directly.
  const auto words = [](int first, int last) {
    std::string text;
    for (int i = first; i <= last; ++i) text += " w" + std::to_string(i);
    return text;
  };
  // There are no blanks between words here, so sharing one context can't depend on them.
  const std::string japanese =
      "あいうえおかきくけこさしすせそ説明たちつてとなにぬねのはひふへほまみむめも説明やゆよ";
  TestPdf({japanese + "\n説明", "needle" + words(1, 40) + " needle\nthen needle",
           "needle" + words(1, 35) + " needle"})
      .Write("a.pdf");
  EXPECT_THAT(LinesOf(Search({"--no-cache", "説明", "a.pdf"}).out),
              ElementsAre("a.pdf:1:" + japanese, "a.pdf:1:説明"));
  // Each hit brings 16 words of context. Of the 40 between the two on page 2, w17 to w24 are left
  // out and marked by the ellipsis. On page 3 there are 35, so only 3 would be missing, and the
  // line is printed whole.
  EXPECT_THAT(LinesOf(Search({"--no-cache", "needle", "a.pdf"}).out),
              ElementsAre("a.pdf:2:needle" + words(1, 16) + " \u2026" + words(25, 40) + " needle",
                          "a.pdf:2:then needle", "a.pdf:3:needle" + words(1, 35) + " needle"));
}

// Page by page, from the cache that a first search fills, and from the index that each file
// carries: the lines are the same, and each names its road.
TEST_F(SearchCommand, PrintsTheSameOnEveryRoad) {
  const TestPdf lights = TestPdf({"Harbour lights at dusk"}).Bookmark("Harbour lights");
  TestPdf collection({"cover"});
  collection.Attach("m.pdf", TestPdf({"harbour wall"}).Bytes()).Collection();
  const TestPdf master({"harbour master"});
  // The last "owl" of the first page is near the "wren" of the next.
  const TestPdf birds({"owl wren x x x x owl", "x wren x x x x"});
  // Each road gets its own folder with the same files. Going into that folder makes the printed
  // names equal, so one table of expected output serves all three.
  for (const std::string road : {"pages", "cache", "index"}) {
    SCOPED_TRACE(road);
    lights.Write(PathOf(road + "/lights.pdf"));
    collection.Write(PathOf(road + "/folder/a.pdf"));
    master.Write(PathOf(road + "/folder/b.pdf"));
    birds.Write(PathOf(road + "/birds.pdf"));
    std::filesystem::current_path(PathOf(road));
    // Only the pages need an option. A filled cache and an embedded index are used unasked.
    const Arguments roadArguments = road == "pages" ? Arguments{"--no-cache"} : Arguments{};
    if (road == "cache") {
      // One search of the whole folder fills the cache for every file in it, including birds.pdf,
      // which has no hit for this word.
      ASSERT_EQ(Search({"-l", "harbour", "."}).status, 0);
    } else if (road == "index") {
      ASSERT_EQ(
          RunPlenavo({"embed", "lights.pdf", "birds.pdf", "folder/a.pdf", "folder/b.pdf"}).status,
          0);
    }
    // Counted across both pages, the last "owl" is word 7 and the next "wren" word 9, so they are
    // 2 apart. The "wren" on the owl's own page is 5 away, too far for --near=3. The third hit on
    // page 1 is therefore there only if distances run on over the page break.
    const std::pair<Arguments, std::string> kCases[] = {
        {{"--in", "text,bookmarks", "--first", "harbour", "lights.pdf"},
         "lights.pdf:bookmarks:Harbour lights\nlights.pdf:1:Harbour lights at dusk\n"},
        {{"--json", "--first", "--near=3", "-w", "wren owl", "birds.pdf"},
         R"({"file":"birds.pdf","page":1,"hits":3,"context":"owl wren x x x x owl","source":")" +
             road + "\"}\n"},
        {{"--json", "--first", "--start-page", "2", "--near=3", "-w", "wren owl", "birds.pdf"},
         R"({"file":"birds.pdf","page":2,"hits":1,"context":"x wren x x x x","source":")" + road +
             "\"}\n"},
        {{"-c", "--in", "bookmarks,text", "harbour", "lights.pdf"}, "lights.pdf:2\n"},
        {{"-l", "harbour", "folder"}, "folder/a.pdf!m.pdf\nfolder/b.pdf\n"},
        {{"-l", "-m", "1", "harbour", "folder"}, "folder/a.pdf!m.pdf\n"},
        {{"--json", "--where", "title!=x", "", "lights.pdf"},
         R"({"file":"lights.pdf","page":null,"hits":0,"context":"","source":")" + road + "\"}\n"},
    };
    for (auto [arguments, out] : kCases) {
      arguments.insert(arguments.end(), roadArguments.begin(), roadArguments.end());
      EXPECT_EQ(Search(arguments).out, out) << testing::PrintToString(arguments);
    }
  }
}

TEST_F(SearchCommand, SearchesAPdfWhateverItsName) {
  // The second name has a byte that is not valid UTF-8 and a line break, yet the result must still
  // be a single line.
  for (const std::string name : {"no extension", "é \xFF\n.PDF"}) {
    TestPdf({"word"}).Write(PathOf(name));
    // The second round repeats the search with whatever the first left in the cache.
    for (int round = 0; round < 2; ++round) {
      const Outcome outcome = Search({"word", name});
      EXPECT_THAT(LinesOf(outcome.out), ElementsAre(testing::EndsWith(":1:word"))) << outcome.err;
    }
  }
}

// The limit is told of only when a document with hits was left out for it.
TEST_F(SearchCommand, StopsAtTheDocumentLimitAndSaysSo) {
  for (const char* name : {"d/a.pdf", "d/b.pdf", "d/c.pdf", "e.pdf"}) TestPdf({"word"}).Write(name);
  TestPdf({"other"}).Write("d/z.pdf");
  // The first row names e.pdf twice, but it takes only one place in the limit. In the third,
  // d/z.pdf follows the last document allowed, and as it has no hit nothing is said of the limit.
  const struct {
    Arguments arguments;
    std::string out;
    bool saysLimit;
  } kCases[] = {
      {{"-m", "3", "e.pdf", "d", "e.pdf"}, "e.pdf\nd/a.pdf\nd/b.pdf\n", true},
      {{"-m", "3", "d", "e.pdf"}, "d/a.pdf\nd/b.pdf\nd/c.pdf\n", true},
      {{"-m", "3", "d"}, "d/a.pdf\nd/b.pdf\nd/c.pdf\n", false},
      {{"-m", "4", "e.pdf", "d", "d/z.pdf"}, "e.pdf\nd/a.pdf\nd/b.pdf\nd/c.pdf\n", false},
  };
  for (auto [arguments, out, saysLimit] : kCases) {
    // With these three in front, "-m" is arguments[3] and its number arguments[4], which the
    // expected message uses.
    arguments.insert(arguments.begin(), {"-l", "--no-cache", "word"});
    const Outcome outcome = Search(arguments);
    SCOPED_TRACE(testing::PrintToString(arguments));
    EXPECT_EQ(outcome.out, out);
    EXPECT_EQ(outcome.err, saysLimit ? "plenavo: stopped at the limit of documents with hits, " +
                                           arguments[4] + " (see -m)\n"
                                     : "");
    EXPECT_EQ(outcome.status, 0);
  }
}

TEST_F(SearchCommand, SaysInOneLineThatDocumentsWereLeftOutAtTheQueuesLimit) {
  // One more attachment than may wait to be searched, and two after it: all share one file.
  constexpr int kAttachments = 32767 + 3;
  TestPdf pdf({"outer"});
  // The attachment is stored once and every name refers to it, which keeps so large a list cheap
  // to build.
  const std::string file = pdf.AddStream(TestPdf({"inner"}).Bytes(), "/Type /EmbeddedFile");
  std::string names;
  for (int i = 0; i < kAttachments; ++i) {
    // Starting at 100000 gives all names six digits, so they are in sorted order, as a PDF name
    // tree requires. The first 32767 end with 132766.pdf, which makes 132767.pdf the first one
    // left out.
    const std::string name = "(" + std::to_string(100000 + i) + ".pdf)";
    names += name + " " +
             pdf.AddObject("<< /Type /Filespec /F " + name + " /EF << /F " + file + " >> >>") + " ";
  }
  pdf.Catalog("/Names << /EmbeddedFiles << /Names [" + names + "] >> >>").Write("many.pdf");

  // The limit of one document ends the search at the first hit, so the test doesn't have to search
  // thousands of attachments. It also accounts for the second line of the error output.
  const Outcome outcome =
      Search({"-l", "-m", "1", "--no-cache", "--in", "text,attachments", "inner", "many.pdf"});
  EXPECT_THAT(LinesOf(outcome.err),
              ElementsAre("plenavo: many.pdf!132767.pdf: not searched, nor 2 documents after it: "
                          "no more than 32767 documents of a kind can wait to be searched",
                          HasSubstr("limit of documents with hits")));
  EXPECT_EQ(outcome.status, 2);
}

TEST_F(SearchCommand, NamesEachBadFileOnceAndGoesOn) {
  const std::string good = TestPdf({"word", "word again"}).Bytes();
  // The numbers in the names fix the order in which the folder is searched, so both forms of the
  // command must give the same messages in the same order.
  WriteFile("d/1-text.pdf", "plain text");
  WriteFile("d/2-cut.pdf", good.substr(0, good.size() / 3));
  TestPdf({"word"}).Encrypt("secret").Write("d/3-locked.pdf");
  WriteFile("d/4-good.pdf", good);
  for (Arguments arguments :
       {Arguments{"d"}, {"d/1-text.pdf", "d/2-cut.pdf", "d/3-locked.pdf", "d/4-good.pdf"}}) {
    arguments.insert(arguments.begin(), {"-l", "word", "gone.pdf"});
    const Outcome outcome = Search(arguments);
    EXPECT_THAT(outcome.out, testing::EndsWith("d/4-good.pdf\n"));
    EXPECT_THAT(LinesOf(outcome.err),
                ElementsAre("plenavo: gone.pdf: No such file or directory",
                            "plenavo: d/1-text.pdf: not a PDF",
                            AllOf(StartsWith("plenavo: d/2-cut.pdf: "), HasSubstr("damaged")),
                            "plenavo: d/3-locked.pdf: needs a password"));
    // One failure is enough for status 2, even though d/4-good.pdf was found.
    EXPECT_EQ(outcome.status, 2);
  }
}

// The answer is whole, so the exit status follows the hits; the line says what was wrong.
TEST_F(SearchCommand, AnswersPastASpoiledCacheFileInTheSameRunAndNamesIt) {
  namespace fs = std::filesystem;
  const auto garbage = [](const fs::path& file) { std::ofstream(file) << "garbage"; };
  // Sparse, and read whole it would take minutes.
  const auto huge = [](const fs::path& file) {
    std::ofstream(file, std::ios::trunc).close();
    // 100 << 30 bytes are 100 GiB.
    fs::resize_file(file, uintmax_t{100} << 30);
  };
  const auto dangling = [](const fs::path& file) {
    fs::remove(file);
    fs::create_symlink("nothing", file);
  };
  const auto pipe = [](const fs::path& file) {
    // mkfifo fails if the name is taken, so whatever is there has to go first.
    fs::remove_all(file);
    ASSERT_EQ(mkfifo(file.c_str(), 0600), 0);
  };
  // An empty item means that the cache entry itself is spoiled; otherwise item is a path inside
  // the entry's folder.
  const struct {
    bool embedded;
    const char* item;  // In the copy of an embedded index.
    std::function<void(const fs::path&)> spoil;
    const char* line;
  } kCases[] = {
      {false, "", garbage, ".idx: the index is damaged"},
      {false, "", huge, ".idx: the index is damaged"},
      {false, "", dangling, ".idx: a symbolic link, which is never followed"},
      {true, "SearchEmbdIndex.pdx", garbage, "/SearchEmbdIndex.pdx: the index is damaged"},
      {true, "SearchEmbdIndex/index1.idx", pipe, "/index1.idx: not a regular file"},
  };
  const TestPdf pdf({"one hit", "none", "hit again"});
  for (const auto& [embedded, item, spoil, line] : kCases) {
    SCOPED_TRACE(line);
    fs::remove_all("cache");
    // Writing the document anew also drops an index that an earlier row embedded.
    pdf.Write("a.pdf");
    if (embedded) {
      ASSERT_EQ(RunPlenavo({"embed", "a.pdf"}).status, 0);
    }
    // Fills the cache, so that there is something to spoil.
    ASSERT_EQ(Search({"-c", "hit", "a.pdf"}).out, "a.pdf:2\n");
    for (const fs::directory_entry& entry : fs::directory_iterator("cache/plenavo/Search")) {
      // The copy of an embedded index is a folder and the other kind of entry a plain file, so
      // this picks the entry that the row is about.
      if (entry.is_directory() == embedded) spoil(*item ? entry.path() / item : entry.path());
    }
    const Outcome outcome = Search({"-c", "hit", "a.pdf"});
    // The count must equal the one taken before the damage.
    EXPECT_EQ(outcome.out, "a.pdf:2\n");
    EXPECT_THAT(LinesOf(outcome.err),
                ElementsAre(AllOf(
                    StartsWith("plenavo: " + PathOf("cache/plenavo/Search/").string()),
                    HasSubstr(std::string(line) + "; removed, and a.pdf searched without it"))));
    EXPECT_EQ(outcome.status, 0);
  }
}

TEST_F(SearchCommand, SaysThatAnEncryptedDocumentNeedsItsOwnIndexForABooleanQuery) {
  TestPdf({"red kiwi"}).Encrypt().Write("locked.pdf");
  // The same arguments are used before and after embedding, so only the index can account for the
  // different answer.
  const Arguments boolean = {"-l", "--boolean", "kiwi and red", "locked.pdf"};
  const Outcome withoutIndex = Search(boolean);
  EXPECT_EQ(withoutIndex.err,
            "plenavo: locked.pdf: an encrypted or certified document cannot answer a boolean query "
            "without an "
            "embedded index\n");
  EXPECT_EQ(withoutIndex.status, 2);

  ASSERT_EQ(RunPlenavo({"embed", "locked.pdf"}).status, 0);
  EXPECT_EQ(Search(boolean).out, "locked.pdf\n");
}

TEST_F(SearchCommand, ReportsAFolderThatCannotBeReadAndAnItemThatCannotBeLookedAt) {
  TestPdf({"word"}).Write("d/closed/a.pdf");
  TestPdf({"word"}).Write("d/open/a.pdf");
  TestPdf({"word"}).Write("d/unsearchable/a.pdf");
  std::filesystem::permissions("d/closed", std::filesystem::perms::none);
  // Its names can be listed, but what they name cannot be reached.
  std::filesystem::permissions("d/unsearchable", std::filesystem::perms::owner_read);
  // Modes don't hold back the superuser, so the search runs without those rights.
  const Outcome outcome = Process(Plenavo({"search", "-l", "word", "d"}), DropPrivileges).Wait();
  // Done before the checks, so that the folders can be removed again however these turn out.
  for (const char* folder : {"d/closed", "d/unsearchable"}) {
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
  }
  EXPECT_EQ(outcome.out, "d/open/a.pdf\n");
  EXPECT_THAT(LinesOf(outcome.err),
              ElementsAre("plenavo: d/closed: Permission denied",
                          "plenavo: d/unsearchable/a.pdf: Permission denied"));
  EXPECT_EQ(outcome.status, 2);
}

TEST_F(SearchCommand, NamesAFileThatLiesDeeperThanAPathCanName) {
  namespace fs = std::filesystem;
  TestPdf({"word"}).Write("d/top.pdf");
  // 45 folders of 100 characters, each made from the one above it.
  const std::string folder(100, 'f');
  std::string deep = "d/";
  const fs::path start = fs::current_path();
  fs::current_path("d");
  // Each folder is made from inside its parent because no single call could take the whole path:
  // 45 names of 100 characters and a slash come to 4545, and PATH_MAX on Linux is 4096.
  for (int level = 0; level < 45; ++level) {
    fs::create_directory(folder);
    fs::current_path(folder);
    deep += folder + "/";
  }
  TestPdf({"word"}).Write("deep.pdf");
  // start was taken as an absolute path before going down, so one step leads back.
  fs::current_path(start);
  // Makes sure that the path really is too long on this system; otherwise the test would prove
  // nothing.
  ASSERT_GT(fs::absolute(deep).native().size(), size_t{PATH_MAX});

  const Outcome outcome = Search({"-l", "word", "d"});
  EXPECT_EQ(outcome.out, "d/top.pdf\n");
  EXPECT_EQ(outcome.err, "plenavo: " + deep + "deep.pdf: File name too long\n");
  EXPECT_EQ(outcome.status, 2);
  // Two shorter trees, which the folder's removal can reach.
  fs::rename(deep.substr(0, 2 + 20 * (folder.size() + 1)), "half");
}

// A document whose embedded index has no hits is not reported, yet it is there.
TEST_F(SearchCommand, SaysThatAFolderHoldsNoPdfAndFindsNothing) {
  WriteFile("d/notes.txt", "word");
  TestPdf({"word"}).Write("e/a.pdf");
  TestPdf({"word"}).Write("f/a.pdf");
  TestPdf({"other word"}).Write("f/b.PDF");
  ASSERT_EQ(RunPlenavo({"embed", "f/a.pdf", "f/b.PDF"}).status, 0);
  // The message depends on what the folder contains and not on what was searched. e has a PDF that
  // the condition shuts out, so nothing is said, while d has none and is named with or without a
  // condition. The capital letters of b.PDF don't matter.
  const struct {
    Arguments arguments;
    std::string says;
  } kCases[] = {
      {{"word", "d"}, "plenavo: d: holds no PDF\n"},
      {{"--where", "filename=zz", "word", "e"}, ""},
      {{"--where", "filename=zz", "word", "d"}, "plenavo: d: holds no PDF\n"},
      {{"zzzz", "f"}, ""},
  };
  for (const auto& [arguments, says] : kCases) {
    const Outcome outcome = Search(arguments);
    EXPECT_EQ(outcome.out, "") << arguments.back();
    EXPECT_EQ(outcome.err, says);
    EXPECT_EQ(outcome.status, 1) << arguments.back();
  }
}

TEST_F(SearchCommand, ExplainsBadAndIgnoredOptionsInOneLine) {
  // The second page is for the pattern (a+)+b. Its 60 letters can be divided among the groups in a
  // vast number of ways and no "b" ever follows, so a backtracking matcher has to give up at some
  // point, and the document is then named.
  TestPdf({"word", std::string(60, 'a') + "!"}).Write("a.pdf");
  // Rows with status 0 draw a warning but are still searched and find the word; those with status
  // 2 are refused or fail.
  const struct {
    Arguments arguments;
    std::string says;
    int status;
  } kCases[] = {
      {{"-E", "(word"}, "bad pattern", 2},
      {{"-E", "(a+)+b"}, "a.pdf: ", 2},
      {{"--boolean", "(word and"}, "malformed", 2},
      {{"--boolean", "\"word and\""}, "are operators inside quotation marks too", 2},
      {{"--boolean", "--where", "author=nobody", "word)) or ((word"}, "malformed", 2},
      {{"ma\\u0000trix"}, "U+0000", 2},
      {{"--where", "title=wo\\u0000zz", "word"}, "U+0000", 2},
      {{"--where", "colour=red", "word"}, "colour", 2},
      {{"--where", "modified>2020-02-30", "word"}, "date", 2},
      {{"--where", "author>A", "word"}, "compared", 2},
      {{"--where", "author", "word"}, "NAME=VALUE", 2},
      {{"--in", "margins", "word"}, "margins", 2},
      {{"--all", "--any", "word"}, "excludes", 2},
      {{"-l", "--json", "word"}, "--files-with-matches excludes --json", 2},
      {{"-m", "0", "word"}, "--max-documents", 2},
      {{"--near=abc", "word"}, "--near: abc is no whole number", 2},
      {{"--boolean", std::string(300, '(') + "word" + std::string(300, ')')}, "nested too deep", 2},
      {{"--boolean", Repeated("not ", 300) + "word"}, "nested too deep", 2},
      {{" "}, "no words", 2},
      {{"--boolean", "\" \"\""}, "no words", 2},
      {{"--any", "--near", "word"}, "--near is ignored", 0},
      {{"--stem", "-w", "word"}, "--stem is ignored", 0},
      {{"-E", "-s", "WORD"}, "--case-sensitive is ignored", 0},
      {{"--where", "tag:H1=x", "word"}, "ignored", 0},
  };
  for (auto [arguments, says, status] : kCases) {
    // Besides giving the search a file, this ensures that arguments[1] exists below for rows with
    // a single argument.
    arguments.push_back("a.pdf");
    const Outcome outcome = Search(arguments);
    EXPECT_THAT(LinesOf(outcome.err), ElementsAre(HasSubstr(says))) << arguments[1];
    EXPECT_EQ(outcome.status, status) << arguments[1];
  }
}

TEST_F(SearchCommand, ColoursTheMatchOnATerminalUnlessAskedNotTo) {
  TestPdf({"a word here"}).Write("a.pdf");
  const auto onTerminal = [](const char* noColour) {
    int ends[2];
    EXPECT_EQ(openpty(&ends[0], &ends[1], nullptr, nullptr, nullptr), 0);
    const plenavo::Descriptor screen(ends[0]);
    const plenavo::Descriptor terminal(ends[1]);
    // Only standard output goes to the terminal, and that is what decides on colour here. An empty
    // NO_COLOR counts as not set, so the first call below expects colour.
    Process(Plenavo({"search", "word", "a.pdf"}), [&] {
      setenv("TERM", "xterm", 1);
      setenv("NO_COLOR", noColour, 1);
      dup2(terminal.Get(), STDOUT_FILENO);
    }).Wait();
    // Filled with zeros and read one short of its size, so the text always ends in a zero.
    char shown[256] = {};
    EXPECT_GT(read(screen.Get(), shown, sizeof shown - 1), 0);
    return std::string(shown);
  };
  EXPECT_THAT(onTerminal(""), HasSubstr(":a \x1B[1;31mword\x1B[m here"));
  EXPECT_THAT(onTerminal("1"), StartsWith("a.pdf:1:a word here"));
}

TEST_F(SearchCommand, EndsCleanlyOnCtrlCAndWhenItsReaderLeaves) {
  // More output than a pipe holds, so that the search cannot end by itself.
  TestPdf(std::vector<std::string>(2000, "word " + std::string(80, 'x'))).Write("a.pdf");
  struct Ending {
    int signal;  // 0: none, the reader just leaves
    bool ignoredAtStart;
    int status;
  };
  // A signal that the search was started with ignored, as under `nohup`, stays ignored.
  for (const Ending& c :
       {Ending{SIGINT, false, 128 + SIGINT}, Ending{0, false, 0}, Ending{SIGHUP, true, 0}}) {
    SCOPED_TRACE(c.signal);
    // The 2000 lines come to more than 170000 bytes, while a Linux pipe holds 65536 by default.
    // The search therefore has to wait in the middle of its output until the test acts.
    int ends[2];
    // O_CLOEXEC keeps the search from inheriting the reading end. If it held a copy, the pipe
    // would never lose its last reader. dup2 clears the flag on the copy that becomes standard
    // output.
    ASSERT_EQ(pipe2(ends, O_CLOEXEC), 0);
    plenavo::Descriptor reader(ends[0]);
    Process search(Plenavo({"search", "word", "a.pdf"}), [&] {
      dup2(ends[1], STDOUT_FILENO);
      // An ignored signal stays ignored across exec, so the program starts with it that way.
      if (c.ignoredAtStart) std::signal(c.signal, SIG_IGN);
    });
    close(ends[1]);
    char first = 0;
    // Waits for the first byte, so the signal comes once output has begun and not while the
    // program is still starting.
    ASSERT_EQ(read(reader.Get(), &first, 1), 1);
    if (c.signal != 0) search.Signal(c.signal);
    // Lets go of the only reading end, so the search's next write fails instead of waiting.
    // Without this the two rows that no signal ends would never finish.
    reader = plenavo::Descriptor();
    const Outcome outcome = search.Wait();
    // Interrupted, the search ends with 128 + SIGINT, which is 130; a reader that leaves is no
    // error and gives 0.
    EXPECT_EQ(outcome.status, c.status);
    EXPECT_EQ(outcome.err, "");
    // Temporary files must be gone however the search ended.
    EXPECT_THAT(ListTree("tmp"), IsEmpty());
  }
}

}  // namespace
}  // namespace harness
