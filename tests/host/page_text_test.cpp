/*
 * Builds pages from raw content operators and compares the text that the host reads from them with
 * what a person would see. Spaces and line breaks have to come from where the glyphs land, since
 * the operators rarely spell them out. TextOf puts a page together again from its words and their
 * flags, while VisitWords lets a test look at single words. Page numbers start at 0.
 */
#include "tests/host/pdf_fixture.h"

namespace {

using PageTextTest = PdfTest;
using testing::ElementsAre;

TEST_F(PageTextTest, TextOfAnyScriptComesBackFromWordsAndFlags) {
  const std::vector<std::string> pages = {
      "One (two), three-four.\nNext line", "Café cafe\u0301s Ελληνικά 東京タワー 𠮷",
      "שָלום עולם 2024 PDF סוף\nsee مرحبا بالعالم in this line", ""};
  const PDDoc document = Open(TestPdf(pages));
  ASSERT_EQ(host::CountPages(document), 4);
  // The pages are asked for out of order, so reading one cannot depend on having read those before
  // it. The empty page must give empty text.
  for (const int page : {2, 0, 3, 1}) EXPECT_EQ(TextOf(document, page), pages[page]);
  EXPECT_EQ(Refusal([&] { TextOf(document, 4); }), "no such page");
}

TEST_F(PageTextTest, GlyphsAreReadByWhereTheyLand) {
  // Numbers in TJ move back by thousandths of the font size: at size 10, 20 closes up by 0.2 and
  // -250 opens a gap of 2.5, which reads as a space. In the second row, 11.12 lands where "ab"
  // ends, so "cd" joins it, while 30 from the start of "cd" leaves a gap. Tz 50 halves the widths,
  // so 5.56 does the same there.
  const std::pair<std::string, std::string> cases[] = {
      {"[(ker)20(ned)-250(apart)] TJ", "kerned apart"},
      {"(ab) Tj 11.12 0 Td (cd) Tj 30 0 Td (ef) Tj", "abcd ef"},
      {"(x) Tj 5 4 Td (2) Tj 0 -16 Td (below) Tj", "x2\nbelow"},
      {"12 TL (one) Tj (two) ' 1 0 (three) \" 0 -12 TD (four) Tj T* (five) Tj",
       "one\ntwo\nthree\nfour\nfive"},
      {"0 1 -1 0 99 99 Tm [(turned)-300(up)] TJ 0 -12 Td (again) Tj", "turned up\nagain"},
      {"-1 0 0 -1 0 0 Tm /F1 -10 Tf (ab) Tj -11.12 0 Td (cd) Tj", "abcd"},
      {"50 Tz (ab) Tj 5.56 0 Td (cd) Tj 8 0 Td (ef) Tj", "abcd ef"},
      {"3 Tc (SPACED) Tj", "SPACED"},
      {"(on) Tj 3 Tc (et) Tj 0 Tc -0 Tw [300(wo)] TJ", "one two"},
      {"[(Schr\\250)444(odinger)] TJ", "Schro\u0308dinger"},
      {"[(b)540(bo)540(o)] TJ (ll) Tj", "boll"},
      {"(a\\(b\\) \\101\\\n\\\\ (c)) Tj % (no) Tj\n<20 64 6> Tj", "a(b) A\\ (c) d`"},
      {"/Span <</ActualText <FEFF00E9>>> BDC (xx) Tj EMC (tude) Tj", "étude"},
      {"ET BI /W 9 /H 1 ID (\x80 EI \x81\x82 EI BT (after) Tj", "after"},
      {"Q Q EMC ] >> ) 1 2 cm Tf /None Do (robust) Tj (open", "robust"},
  };
  for (const auto& [operators, text] : cases) {
    // Each row is wrapped in BT and ET with the font already set. A row may end that text object
    // itself, as the inline image does, whose bytes contain an EI that must not end it. In the
    // last row the open string swallows the closing ET.
    EXPECT_EQ(TextOf(Open(TestPdf().RawPage("BT /F1 10 Tf " + operators + " ET"))), text);
  }
}

TEST_F(PageTextTest, FormsLayersAndFilledFieldsShowAsTheyAreDrawn) {
  TestPdf pdf;
  // The form draws /X, which is the form itself, and this must end rather than recurse. The page
  // draws it twice, the second time 99 units to the right, hence "form form" on one line.
  const std::string form = pdf.AddStream("BT /F1 10 Tf (form) Tj ET /X Do",
                                         "/Subtype /Form /Matrix [1 0 0 1 0 -50] /BBox [0 0 9 9]");
  const std::string layer = pdf.AddObject("<< /Type /OCG /Name (Off) >>");
  pdf.Catalog("/OCProperties << /OCGs [" + layer + "] /D << /OFF [" + layer + "] >> >>")
      .RawPage("BT /F1 10 Tf (page) Tj /OC /L BDC (hidden) Tj EMC ET /X Do 1 0 0 1 99 0 cm /X Do",
               "/XObject << /X " + form + " >> /Properties << /L " + layer + " >>")
      .FormField("name", "typed in");
  EXPECT_EQ(TextOf(Open(pdf)), "page\nform form\ntyped in");
}

TEST_F(PageTextTest, BitmapFontsAreReadAtTheirOwnScale) {
  TestPdf pdf;
  const std::string glyph = pdf.AddStream("50 0 d0");
  std::string widths;
  // FirstChar 0 and LastChar 127 call for 128 widths.
  for (int code = 0; code < 128; ++code) widths += "50 ";
  // The font matrix leaves glyph units unscaled, so a width of 50 at size 0.1 advances 5 units.
  // The adjustment of -2000 adds 0.2, too little for a space, and -30000 adds 3, which makes one.
  // Code 12, octal 014, is named a12 and reads as "fi".
  pdf.RawPage("BT /T 0.1 Tf [(\\014)-2000(ne)-30000(d)] TJ ET", "",
              "/T << /Subtype /Type3 /FontMatrix [1 0 0 1 0 0] /FontBBox [0 0 50 90] /FirstChar 0"
              " /LastChar 127 /Widths [" +
                  widths + "] /CharProcs << /a12 " + glyph +
                  " >> /Encoding << /Differences [12 /a12] >> >>");
  EXPECT_EQ(TextOf(Open(pdf)), "fine d");
}

TEST_F(PageTextTest, AWordGoesOnOverEveryPageEndButTheLast) {
  const PDDoc document = Open(TestPdf({"a regres-", "sion of this sort-"}));
  std::vector<std::string> continued;
  for (const int page : {0, 1}) {
    VisitWords(document, page, kContentText, [&](HXWord word) {
      if (host::WordFlags(word) & kWordContinuesOnNextPage) continued.push_back(Spelling(word));
    });
  }
  // The hyphen is not part of the word's spelling. "sort-" on the last page has no page to go on
  // to, so it is not flagged and keeps its hyphen.
  EXPECT_THAT(continued, ElementsAre("regres"));
  EXPECT_EQ(TextOf(document, 1), "sion of this sort-");
}

TEST_F(PageTextTest, WordsKnowTheirStructureTag) {
  const PDDoc document =
      Open(TestPdf().RawPage("BT /F1 10 Tf /H1 <</MCID 0>> BDC (Big title ) Tj EMC (plain) Tj ET"));
  std::vector<std::string> tags;
  VisitWords(document, 0, kContentText, [&](HXWord word) {
    tags.push_back(plenavo::NameOfAtom(host::WordStructureTag(word)));
  });
  // Both words inside the marked content carry its tag; the one outside gets an atom with an empty
  // name.
  EXPECT_THAT(tags, ElementsAre("H1", "H1", ""));
}

TEST_F(PageTextTest, PagesAreFoundInAnUnevenTree) {
  TestPdf pdf;
  const auto page = [&](const std::string& text) {
    return pdf.AddObject("<< /Contents " + pdf.AddStream("BT (" + text + ") Tj ET") + " >>") + " ";
  };
  // The count is given by hand and must equal the pages below the node, not its direct kids.
  const auto node = [&](int count, const std::string& kids) {
    return pdf.AddObject("<< /Count " + std::to_string(count) + " /Kids [" + kids + "] >>") + " ";
  };
  const std::string inner = node(2, page("2") + page("3"));
  // Counts add up as 1 + 0 + 3 + 1 = 5, and the node of 3 is one page plus the inner 2. The empty
  // node must be passed over without shifting the numbers after it.
  pdf.Catalog("/Pages " +
              node(5, page("0") + node(0, "") + node(3, page("1") + inner) + page("4")));
  const PDDoc document = Open(pdf);
  for (const int index : {3, 0, 4, 2, 1}) EXPECT_EQ(TextOf(document, index), std::to_string(index));
}

}  // namespace
