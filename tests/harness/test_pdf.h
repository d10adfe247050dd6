// Makes small PDFs for tests. All texts are UTF-8, and the calls chain:
//
//   TestPdf().Page("first line\nsecond line").Comment("on that page").Write(PathOf("a.pdf"));

#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace harness {

class TestPdf {
 public:
  using Entries = std::vector<std::pair<std::string, std::string>>;

  // A member's entry in a collection.
  struct Field {
    enum Type { kText, kDate, kNumber };
    std::string name;
    std::string value;  // A date as "D:20200131120000Z".
    Type type = kText;
  };

  TestPdf() = default;
  explicit TestPdf(const std::vector<std::string>& pages);

  TestPdf& Page(std::string text);
  // A page with this content stream. It has the font /F1, a WinAnsi Helvetica, and `resources`
  // are further entries of its resource dictionary; `fonts` those of its font dictionary.
  TestPdf& RawPage(std::string content, std::string resources = "", std::string fonts = "");

  // These add to the last page.
  TestPdf& Comment(std::string text);
  TestPdf& ImageWithExif(std::string description);
  TestPdf& ObjectMetadata(std::string description);
  TestPdf& FormField(std::string name, std::string value);
  TestPdf& AttachInAnnotation(std::string name, std::string contents);

  TestPdf& Info(std::string key, std::string value);
  TestPdf& Bookmark(std::string title);
  TestPdf& Xmp(std::string property, std::string value);
  TestPdf& Signature(std::string signer, std::string reason = "");
  // A signature that certifies the document and allows the changes of `permissions`: 1 none, 2
  // filling in forms and signing, 3 annotating too.
  TestPdf& Certification(int permissions);
  // To nest documents, attach another one's Bytes(). Names may repeat.
  TestPdf& Attach(std::string name, std::string contents, std::vector<Field> fields = {});
  // Makes the attachments the members of a portable collection.
  TestPdf& Collection();
  TestPdf& AssociatedIndex(std::string path);

  // The bytes of both elements. Unless one is chosen, the identifier follows from the contents.
  TestPdf& Id(std::string id);
  TestPdf& NoId();

  // Entries in PDF syntax, such as "/PieceInfo << /SearchIndex << >> >>".
  TestPdf& Catalog(std::string entries);
  // Both add an indirect object and answer the reference to it. The first is "1 0 R".
  std::string AddObject(std::string syntax);
  std::string AddStream(const std::string& data, const std::string& entries = "");

  // These have qpdf rewrite the file, which gives it a modification identifier of qpdf's choice.
  // With an empty password the document opens unasked.
  TestPdf& Encrypt(const std::string& userPassword = "", bool mayModify = true);
  TestPdf& CompressObjects();  // Into object streams, with a cross-reference stream.
  TestPdf& Linearize();
  // Compresses objects and lists the others in a table whose trailer names the cross-reference
  // stream by XRefStm, as some word processors write.
  TestPdf& Hybrid();
  // Appends an update with a table, as another program's save may, that gives the document new
  // information: a Producer of "another program".
  TestPdf& UpdatedElsewhere();

  std::string Bytes() const;
  // Makes the folders on the way, and answers the path.
  std::filesystem::path Write(const std::filesystem::path& path) const;

 private:
  struct PageParts {
    std::string content;
    std::string resources;
    std::string fonts;
    std::string images;
    std::string annotations;
  };

  PageParts& LastPage();
  std::string ShowLine(const std::string& line);
  std::string AddFileSpec(const std::string& name, const std::string& contents,
                          const std::string& entries);
  std::string AddXmp(const Entries& properties);
  std::string AddUnicodeFont();
  std::string AddPages();
  std::string AddBookmarks();
  std::string AddCatalog();
  std::string Serialize();

  std::vector<std::string> objects_;
  std::vector<PageParts> pages_;
  std::map<char32_t, size_t> glyphCodes_;
  std::vector<std::string> bookmarks_;
  Entries xmp_;
  std::string info_;
  std::string formFields_;
  std::map<std::string, std::string> attachments_;  // By key.
  std::map<std::string, Field::Type> schema_;
  bool isCollection_ = false;
  std::string catalog_;
  std::optional<std::string> id_;  // Empty for none.
  std::string qpdfOptions_;
  bool isHybrid_ = false;
  bool isUpdatedElsewhere_ = false;
};

// Appends to a PDF the update of TestPdf::UpdatedElsewhere; `entries` go into its trailer too.
std::string UpdatedElsewhere(std::string pdf, const std::string& entries = "");

// Makes the first table's entry for the object that holds `text` one byte late. The file opens, and
// shows its damage only once that object is read.
std::string WithALateEntry(std::string pdf, const std::string& text);
// Makes the first table's entry for the object that holds `text` give generation 1, while the
// object itself and what refers to it give 0. MuPDF reads the file without a word.
std::string WithAnEntryOfAnotherGeneration(std::string pdf, const std::string& text);

// Whether the newest section of a PDF's cross-reference is a table, not a stream.
bool EndsInTable(const std::string& pdf);

}  // namespace harness
