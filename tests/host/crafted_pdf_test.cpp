/*
 * Opens PDFs whose objects form rings, nest deeply, multiply or inflate far beyond their size, and
 * checks that the host still comes to an end. Where a limit is met, the refusal stays with the
 * page or attachment concerned and the rest remains readable. The helpers at the top make huge
 * inputs from small repeated pieces, so that the files themselves stay manageable.
 */
#include <zlib.h>

#include "tests/host/pdf_fixture.h"

namespace {

using CraftedPdfTest = PdfTest;

// Deflates `bytes` so that the result can be repeated: it refers to nothing before it, and ends on
// a byte's edge without ending the stream.
std::string DeflatedPiece(std::string bytes) {
  z_stream zip{};
  // Negative window bits give raw deflate data without header or checksum; with them the pieces
  // could not be joined into one stream.
  deflateInit2(&zip, Z_BEST_COMPRESSION, Z_DEFLATED, -MAX_WBITS, MAX_MEM_LEVEL, Z_DEFAULT_STRATEGY);
  // The extra 64 bytes leave room for the flush mark, since a single call of deflate has to write
  // everything.
  std::string piece(deflateBound(&zip, bytes.size()) + 64, '\0');
  zip.next_in = reinterpret_cast<Bytef*>(bytes.data());
  zip.avail_in = bytes.size();
  zip.next_out = reinterpret_cast<Bytef*>(piece.data());
  zip.avail_out = piece.size();
  // A full flush forgets the earlier data and aligns to a byte, which is what makes the piece
  // repeatable.
  deflate(&zip, Z_FULL_FLUSH);
  piece.resize(zip.total_out);
  deflateEnd(&zip);
  return piece;
}

std::string Repeated(const std::string& piece, int count) {
  std::string all;
  while (count-- > 0) all += piece;
  return all;
}

// Inflates, twice over, to a terabyte of spaces.
std::string AddEndlessStream(harness::TestPdf& pdf, const std::string& entries = "") {
  const std::string header = "\x78\x9C";
  // Holds the compressed form: 1024 pieces of a mebibyte each. Compressing that and repeating it
  // 1024 times gives the tebibyte. The zlib header is put in front once per layer, as the pieces
  // have none.
  const std::string gigabyte = Repeated(DeflatedPiece(std::string(1 << 20, ' ')), 1024);
  return pdf.AddStream(header + DeflatedPiece(header) + Repeated(DeflatedPiece(gigabyte), 1024),
                       "/Filter [/FlateDecode /FlateDecode] " + entries);
}

TEST_F(CraftedPdfTest, RingsOfObjectsAreWalkedOnce) {
  // The references rely on AddObject numbering from 1, so the order of the calls matters. The
  // first bookmark is its own child and follows the second, which it precedes; object 3 is its own
  // parent and kid, and serves as page tree, form field and name tree at once.
  TestPdf pdf;
  pdf.AddObject("<< /Title (one) /Next 2 0 R /First 1 0 R >>");
  pdf.AddObject("<< /Title (two) /Next 1 0 R >>");
  pdf.AddObject("<< /Kids [3 0 R 4 0 R] /Count 2000000000 /Parent 3 0 R >>");
  pdf.AddObject("<< /Parent 3 0 R >>");
  pdf.Catalog("/Outlines << /First 1 0 R >> /Pages 3 0 R /AcroForm << /Fields [3 0 R] >>")
      .Catalog("/Names << /EmbeddedFiles 3 0 R >>");
  const PDDoc document = Open(pdf);
  EXPECT_EQ(TextOf(document, kDocumentLevel, kContentAny), "one\ntwo");
  // The stated count of two billion is not used: 4 0 R is the one kid that is not the ring itself.
  EXPECT_EQ(host::CountPages(document), 1);
  EXPECT_EQ(TextOf(document), "");
  EXPECT_TRUE(AttachmentsOf(document).empty());
}

TEST_F(CraftedPdfTest, NestingEndsAtAFixedDepth) {
  std::string bytes = TestPdf().Bytes();
  for (int level = 0; level < 20; ++level) bytes = TestPdf().Attach("a.pdf", bytes).Bytes();
  int levels = 0;
  for (auto paths = AttachmentsOf(Open(WriteFile("a.pdf", bytes))); !paths.empty(); ++levels) {
    paths = AttachmentsOf(Open(*paths[0]));
  }
  // Twenty documents lie inside the outermost. The eighth still opens but lists no attachments,
  // though twelve more are within it.
  EXPECT_EQ(levels, 8);
}

TEST_F(CraftedPdfTest, APageOfAHundredThousandHyphenatedWordsIsReadWhole) {
  // The ' operator starts a new line before it shows its text. So the bro- at a line's end joins
  // the ken of the next line, and the final (ken last) completes the last of the 100'000.
  const PDDoc document = Open(TestPdf().RawPage(
      "BT /F1 1 Tf 2 TL " + Repeated("(ken bro-) '", 100'000) + "(ken last) ' ET"));
  int broken = 0;
  VisitWords(document, 0, kContentText, [&](HXWord word) { broken += Spelling(word) == "broken"; });
  EXPECT_EQ(broken, 100'000);
}

TEST_F(CraftedPdfTest, FormsThatMultiplyFailOnlyTheirPage) {
  TestPdf pdf;
  std::string form = pdf.AddStream("BT (x) Tj ET" + std::string(1 << 16, ' '), "/Subtype /Form");
  // Each form draws the one below it ten times, so after 12 levels the innermost would be drawn
  // 10^12 times.
  for (int level = 0; level < 12; ++level) {
    form = pdf.AddStream(Repeated("/X Do ", 10),
                         "/Subtype /Form /Resources << /XObject << /X " + form + " >> >>");
  }
  const PDDoc document = Open(pdf.RawPage("/X Do", "/XObject << /X " + form + " >>").Page("fine"));
  EXPECT_EQ(Refusal([&] { TextOf(document, 0); }), "the page is too large");
  EXPECT_EQ(TextOf(document, 1), "fine");
}

TEST_F(CraftedPdfTest, StreamsThatInflateWithoutEndAreCutOff) {
  TestPdf pdf;
  const std::string endless = AddEndlessStream(pdf, "/Subtype /Form");
  // The same stream serves in four roles: page content, a font's character map, XMP and an
  // attachment. They end differently below: the page is refused, the text is read without the map,
  // the XMP is empty.
  pdf.RawPage("/X Do", "/XObject << /X " + endless + " >>")
      .RawPage("BT /E 9 Tf (readable) Tj ET", "",
               "/E << /Subtype /Type1 /BaseFont /Helvetica /ToUnicode " + endless + " >>")
      .Catalog("/Metadata " + endless)
      .Catalog("/Names << /EmbeddedFiles << /Names [(a) << /EF << /F " + endless + " >> >>] >> >>");
  const PDDoc document = Open(pdf);
  EXPECT_EQ(Refusal([&] { TextOf(document, 0); }), "the page is too large");
  EXPECT_EQ(TextOf(document, 1), "readable");
  EXPECT_EQ(TextOf(document, kDocumentLevel, kContentXmp), "");
  // Listing the attachment works; the refusal comes when it is opened.
  EXPECT_EQ(Refusal([&] { Open(*AttachmentsOf(document).at(0)); }), "File too large");
}

}  // namespace
