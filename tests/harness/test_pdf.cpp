/*
 * Writes small PDF files for tests from the pages, annotations, fields and attachments a test asks
 * for. The calls on TestPdf gather syntax in strings and finished objects in a list, where object
 * n is objects_[n - 1], so a reference is known as soon as its object is added. Bytes adds the
 * page tree, the catalog and the table, and then applies the wished changes to the finished bytes:
 * qpdf first, then a hybrid table, then an update by another program. The functions for the last
 * two find their way by reading the file's last cross-reference section.
 */
#include "tests/harness/test_pdf.h"

#include <unicode/ubidi.h>
#include <unicode/unistr.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>
#include <stdexcept>

namespace harness {
namespace {

using std::to_string;

std::string BigEndian(uint64_t value, int byteCount) {
  // Higher bytes than asked for are dropped: 0x010E in two bytes is 01 0E, in one byte only 0E.
  std::string bytes;
  while (byteCount-- > 0) bytes += static_cast<char>(value >> (8 * byteCount));
  return bytes;
}

std::string Hex(const std::string& bytes) {
  std::string digits;
  // The bytes must be unsigned here: 0xFE as a negative char would give an index before the
  // digits.
  for (const unsigned char byte : bytes) {
    digits += {"0123456789ABCDEF"[byte >> 4], "0123456789ABCDEF"[byte & 15]};
  }
  return digits;
}

// In hexadecimal form parentheses, backslashes and line ends need no escape.
std::string ByteString(const std::string& bytes) { return "<" + Hex(bytes) + ">"; }

std::string Utf16(const icu::UnicodeString& text) {
  std::string bytes;
  // These are UTF-16 units, so a character beyond U+FFFF takes two of them, four bytes in all.
  for (int32_t i = 0; i < text.length(); ++i) bytes += BigEndian(text[i], 2);
  return bytes;
}

bool IsPlainAscii(const std::string& text) {
  return std::ranges::all_of(text, [](char c) { return c >= ' ' && c <= '~'; });
}

std::string TextString(const std::string& text) {
  // The mark FE FF tells a reader that UTF-16 follows; "é" becomes <FEFF00E9>. Plain ASCII needs
  // no mark, as it reads the same in the default encoding.
  return ByteString(IsPlainAscii(text) ? text
                                       : "\xFE\xFF" + Utf16(icu::UnicodeString::fromUTF8(text)));
}

std::string Name(const std::string& text) {
  std::string name = "/";
  for (const char c : text) {
    // Other characters than letters and digits are written by their code: "My Key" becomes
    // "/My#20Key".
    name += std::isalnum(static_cast<unsigned char>(c)) ? std::string(1, c) : "#" + Hex({c});
  }
  return name;
}

std::string XmlText(const std::string& text) {
  std::string xml;
  for (const char c : text) xml += c == '<' ? "&lt;" : c == '&' ? "&amp;" : std::string(1, c);
  return xml;
}

// Pages show right-to-left scripts with their last letter first.
icu::UnicodeString InVisualOrder(const icu::UnicodeString& line) {
  UErrorCode status = U_ZERO_ERROR;
  const icu::LocalUBiDiPointer bidi(ubidi_open());
  // The first letter with a direction decides that of the line; a line without one runs left to
  // right.
  ubidi_setPara(bidi.getAlias(), line.getBuffer(), line.length(), UBIDI_DEFAULT_LTR, nullptr,
                &status);
  std::u16string shown(line.length(), u' ');
  // Without options the reordering neither adds nor removes characters, so a buffer as long as the
  // line is enough.
  ubidi_writeReordered(bidi.getAlias(), shown.data(), line.length(), 0, &status);
  return {shown.data(), line.length()};
}

// The start of a JPEG file, whose one EXIF entry is the image's description.
std::string JpegWithExif(const std::string& description) {
  // One zero ends the text. Five make the value longer than four bytes even when the description
  // is empty, and only such a value is stored at an offset instead of inside the entry.
  const std::string value = description + std::string(5, '\0');
  // Tag, type, length and offset of the value. Offsets count from "MM": 8 bytes of header, 2 for
  // the number of entries, 12 for this entry and 4 for the next directory make 26.
  const std::string entry =
      BigEndian(0x010E, 2) + BigEndian(2, 2) + BigEndian(value.size(), 4) + BigEndian(26, 4);
  const std::string exif = std::string("Exif\0\0MM\0*", 10) + BigEndian(8, 4) + BigEndian(1, 2) +
                           entry + BigEndian(0, 4) + value;
  // The segment's length includes its own two bytes but not the marker: "abc" gives 40 bytes of
  // EXIF data and a length of 42. It has to fit in 16 bits.
  return "\xFF\xD8\xFF\xE1" + BigEndian(exif.size() + 2, 2) + exif + "\xFF\xD9";
}

std::string RewriteWithQpdf(const std::string& bytes, const std::string& options) {
  // The name is the same for each call in a process, so calls must not overlap.
  const std::filesystem::path path =
      std::filesystem::temp_directory_path() / ("test-pdf-" + to_string(getpid()));
  std::ofstream(path, std::ios::binary) << bytes;
  // qpdf makes the second half of the identifier from the time unless told otherwise, so the bytes
  // of one TestPdf would differ from one second to the next. Encryption is random all the same.
  const bool isEncrypted = options.find("--encrypt") != std::string::npos;
  const std::string command = "qpdf --replace-input" + options +
                              (isEncrypted ? "" : " --deterministic-id") + " '" + path.string() +
                              "'";
  // The result is kept until the file has been removed, so that a failure leaves nothing behind. A
  // mere warning fails too, since qpdf then also exits with a status other than 0.
  const bool rewritten = std::system(command.c_str()) == 0;
  std::ostringstream result;
  result << std::ifstream(path, std::ios::binary).rdbuf();
  std::filesystem::remove(path);
  if (!rewritten) throw std::runtime_error("failed: " + command);
  return result.str();
}

std::string Offset(size_t offset) {
  // Ten digits, as the table's entries require: 17 becomes 0000000017.
  const std::string digits = to_string(offset);
  return std::string(10 - digits.size(), '0') + digits;
}

// A table of the objects at these offsets, by number.
std::string Table(const std::map<int, size_t>& offsets) {
  std::string table = "xref\n";
  // Numbers without a gap share a section with one heading: objects 0, 3 and 4 give "0 1" and "3
  // 2".
  for (auto run = offsets.begin(); run != offsets.end();) {
    auto end = std::next(run);
    while (end != offsets.end() && end->first == std::prev(end)->first + 1) ++end;
    table += to_string(run->first) + " " + to_string(std::distance(run, end)) + "\n";
    for (; run != end; ++run) {
      // Readers compute where an entry stands, so each has exactly 20 bytes, counting the blank
      // before the line end. Object 0 is not an object but the head of the free list.
      table += Offset(run->second) + (run->first ? " 00000 n \n" : " 65535 f \n");
    }
  }
  return table;
}

struct LastSection {
  size_t offset;
  int size;             // The trailer's Size.
  std::string entries;  // Those of the trailer that a new section repeats.
};

LastSection FindLastSection(const std::string& bytes) {
  // An updated file has several of these keywords, and the last one counts.
  const size_t keyword = bytes.rfind("startxref");
  const size_t offset = std::stoul(bytes.substr(keyword + std::string_view("startxref").size()));
  // Reaches from the section's start to the keyword, so it holds the trailer after a table as well
  // as the dictionary of a cross-reference stream.
  const std::string section = bytes.substr(offset, keyword - offset);
  std::smatch match;
  std::regex_search(section, match, std::regex(R"(/Size (\d+))"));
  LastSection last{offset, std::stoi(match[1]), ""};
  // Readers start from the newest trailer, so without these a file would lose its catalog or no
  // longer count as encrypted. Values are taken as a reference or an array, and a key that is
  // absent is left out.
  for (const std::string key : {"Root", "Info", "Encrypt", "ID"}) {
    if (std::regex_search(section, match, std::regex("/" + key + R"( *(\d+ \d+ R|\[[^\]]*\]))"))) {
      last.entries += " /" + key + " " + match[1].str();
    }
  }
  return last;
}

std::string EndOfFile(size_t table) { return "startxref\n" + to_string(table) + "\n%%EOF\n"; }

// Lists what is not packed in a table too, beside the stream that lists all.
std::string MakeHybrid(const std::string& bytes) {
  const LastSection last = FindLastSection(bytes);
  // Object 0 must be in the table, and the search below does not find it.
  std::map<int, size_t> offsets = {{0, 0}};
  static const std::regex kObject(R"(\n(\d+) 0 obj\b)");
  for (auto it = std::sregex_iterator(bytes.begin(), bytes.end(), kObject);
       it != std::sregex_iterator(); ++it) {
    // The match begins with the line end before the number, hence the 1. Packed objects have no
    // "obj" line of their own, so they are not found and stay out of the table.
    offsets[std::stoi((*it)[1])] = it->position() + 1;
  }
  std::string file = bytes.substr(0, bytes.rfind("startxref"));
  const size_t table = file.size();
  // XRefStm leads readers that know it to the stream, and so to the packed objects.
  file += Table(offsets) + "trailer\n<< /Size " + to_string(last.size) + last.entries +
          " /XRefStm " + to_string(last.offset) + " >>\n";
  return file + EndOfFile(table);
}

}  // namespace

std::string UpdatedElsewhere(std::string file, const std::string& entries) {
  // Size is one more than the highest number, so it is the next free one. With a Size of 12 the
  // new object is 12, and the new Size 13.
  const LastSection last = FindLastSection(file);
  const size_t info = file.size();
  file += to_string(last.size) + " 0 obj\n<< /Producer (another program) >>\nendobj\n";
  const size_t table = file.size();
  // The new trailer names its own Info, and a key must not appear twice in a dictionary.
  const std::string repeated =
      std::regex_replace(last.entries, std::regex(R"( /Info \d+ \d+ R)"), "");
  // Prev leads back to the older section for the objects that are not listed here. The old bytes
  // stay as they were.
  file += Table({{last.size, info}}) + "trailer\n<< /Size " + to_string(last.size + 1) + repeated +
          " /Info " + to_string(last.size) + " 0 R /Prev " + to_string(last.offset) + " " +
          entries + " >>\n";
  return file + EndOfFile(table);
}

namespace {

// Gives the first table's entry for the object that holds `text` another offset or generation.
std::string WithAnEntryOf(std::string pdf, const std::string& text, int lateBy, int generation) {
  const size_t object = pdf.rfind(" 0 obj", pdf.find(text));
  // The object's number begins the line, so this is the offset that the table gives for it.
  const size_t start = pdf.rfind('\n', object) + 1;
  const auto entry = [](size_t offset, int its) {
    char digits[20];
    std::snprintf(digits, sizeof digits, "%010zu %05d n", offset, its);
    return std::string(digits);
  };
  // Old and new entry both have 18 characters, so nothing behind them moves and the other offsets
  // still hold. The file needs a plain table with this entry; without it, replace throws.
  return pdf.replace(pdf.find(entry(start, 0)), entry(start, 0).size(),
                     entry(start + lateBy, generation));
}

}  // namespace

std::string WithALateEntry(std::string pdf, const std::string& text) {
  // One byte late, "12 0 obj" reads as "2 0 obj".
  return WithAnEntryOf(std::move(pdf), text, 1, 0);
}

std::string WithAnEntryOfAnotherGeneration(std::string pdf, const std::string& text) {
  // The table now says generation 1, while the object itself still says 0.
  return WithAnEntryOf(std::move(pdf), text, 0, 1);
}

TestPdf::TestPdf(const std::vector<std::string>& pages) {
  for (const std::string& text : pages) Page(text);
}

TestPdf& TestPdf::Page(std::string text) {
  // Lines are 12 units apart, from 756 downwards, so 63 of them fit above the lower edge of the
  // page.
  std::string content = "BT 12 TL 36 756 Td\n";
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) content += ShowLine(line) + " T*\n";
  return RawPage(content + "ET");
}

std::string TestPdf::ShowLine(const std::string& line) {
  if (IsPlainAscii(line)) return "/F1 10 Tf " + ByteString(line) + " Tj";
  const icu::UnicodeString shown = InVisualOrder(icu::UnicodeString::fromUTF8(line));
  std::string codes;
  // Steps by whole characters, so that a surrogate pair gets one code and not two.
  for (int32_t i = 0; i < shown.length(); i = shown.moveIndex32(i, 1)) {
    // A new character gets the next code, from 1 on, and a known one keeps its own: "дад" is
    // written as 0001 0002 0001. AddUnicodeFont later maps the codes back.
    const auto entry = glyphCodes_.emplace(shown.char32At(i), glyphCodes_.size() + 1).first;
    codes += BigEndian(entry->second, 2);
  }
  return "/F2 10 Tf " + ByteString(codes) + " Tj";
}

TestPdf& TestPdf::RawPage(std::string content, std::string resources, std::string fonts) {
  pages_.push_back({std::move(content), std::move(resources), std::move(fonts)});
  return *this;
}

TestPdf::PageParts& TestPdf::LastPage() {
  // Lets a test add a comment or an image without making a page first.
  if (pages_.empty()) Page("");
  return pages_.back();
}

TestPdf& TestPdf::Comment(std::string text) {
  LastPage().annotations +=
      AddObject("<< /Subtype /Text /Rect [0 0 9 9] /Contents " + TextString(text) + " >>") + " ";
  return *this;
}

TestPdf& TestPdf::ImageWithExif(std::string description) {
  // The stream below adds an object, so the next call sees another count and makes another name.
  const std::string name = "/Image" + to_string(objects_.size());
  LastPage().images += name + " " +
                       AddStream(JpegWithExif(description),
                                 "/Subtype /Image /Width 1 /Height 1 /BitsPerComponent 8 "
                                 "/ColorSpace /DeviceGray /Filter /DCTDecode");
  LastPage().content += " " + name + " Do";
  return *this;
}

TestPdf& TestPdf::ObjectMetadata(std::string description) {
  const std::string name = "/Form" + to_string(objects_.size());
  // Comes first, because the form's dictionary has to name it.
  const std::string metadata = AddXmp({{"description", description}});
  LastPage().images +=
      name + " " + AddStream("", "/Subtype /Form /BBox [0 0 9 9] /Metadata " + metadata);
  LastPage().content += " " + name + " Do";
  return *this;
}

TestPdf& TestPdf::FormField(std::string name, std::string value) {
  const std::string field = AddObject("<< /Subtype /Widget /Rect [0 0 9 9] /FT /Tx /T " +
                                      TextString(name) + " /V " + TextString(value) + " >>");
  // One object is both the field and its place on the page, so the page and the form each list it.
  LastPage().annotations += field + " ";
  formFields_ += field + " ";
  return *this;
}

TestPdf& TestPdf::AttachInAnnotation(std::string name, std::string contents) {
  // Only the annotation refers to this file; it does not join attachments_, from which the
  // catalog's list is made.
  const std::string fileSpec = AddFileSpec(name, contents, "");
  LastPage().annotations +=
      AddObject("<< /Subtype /FileAttachment /Rect [0 0 9 9] /FS " + fileSpec + " >>") + " ";
  return *this;
}

TestPdf& TestPdf::Info(std::string key, std::string value) {
  info_ += Name(key) + " " + TextString(value);
  return *this;
}

TestPdf& TestPdf::Bookmark(std::string title) {
  bookmarks_.push_back(std::move(title));
  return *this;
}

TestPdf& TestPdf::Xmp(std::string property, std::string value) {
  xmp_.emplace_back(std::move(property), std::move(value));
  return *this;
}

TestPdf& TestPdf::Signature(std::string signer, std::string reason) {
  // This field has no rectangle and is on no page, so it can be found only through the form.
  formFields_ += AddObject("<< /FT /Sig /T (Signature" + to_string(objects_.size()) +
                           ") /V << /Type /Sig /Name " + TextString(signer) + " /Reason " +
                           TextString(reason) + " >> >>") +
                 " ";
  return *this;
}

TestPdf& TestPdf::Certification(int permissions) {
  // An object of its own, since both the form field and the catalog's Perms refer to it.
  const std::string signature = AddObject(
      "<< /Type /Sig /Reference [<< /Type /SigRef /TransformMethod /DocMDP /TransformParams "
      "<< /Type /TransformParams /P " +
      to_string(permissions) + " /V /1.2 >> >>] >>");
  formFields_ += AddObject("<< /FT /Sig /T (Certification) /V " + signature + " >>") + " ";
  return Catalog("/Perms << /DocMDP " + signature + " >>");
}

TestPdf& TestPdf::Attach(std::string name, std::string contents, std::vector<Field> fields) {
  std::string item;
  for (const Field& field : fields) {
    // The schema is shared by all attachments, so for a field name used twice the later type wins.
    schema_[field.name] = field.type;
    item += Name(field.name) + " " +
            (field.type == Field::kNumber ? field.value : TextString(field.value));
  }
  // Keys must differ, but names need not: a second "a.txt" gets the key "a.txt+", while its file
  // specification keeps the name.
  std::string key = name;
  while (attachments_.contains(key)) key += "+";
  attachments_[key] = AddFileSpec(name, contents, item.empty() ? "" : "/CI << " + item + " >>");
  return *this;
}

TestPdf& TestPdf::Collection() {
  isCollection_ = true;
  return *this;
}

TestPdf& TestPdf::AssociatedIndex(std::string path) {
  // The path goes in byte for byte, without the change to UTF-16 that TextString makes.
  return Catalog("/AssociatedIndex " + ByteString(path));
}

TestPdf& TestPdf::Id(std::string id) {
  id_ = std::move(id);
  return *this;
}

// An identifier set to nothing leaves ID out of the trailer, whereas one that was not set is made
// from the content.
TestPdf& TestPdf::NoId() { return Id(""); }

TestPdf& TestPdf::Catalog(std::string entries) {
  catalog_ += entries + " ";
  return *this;
}

std::string TestPdf::AddObject(std::string syntax) {
  objects_.push_back(std::move(syntax));
  return to_string(objects_.size()) + " 0 R";
}

std::string TestPdf::AddStream(const std::string& data, const std::string& entries) {
  // Length covers the data alone, not the line end before "endstream".
  return AddObject("<< /Length " + to_string(data.size()) + " " + entries + " >>\nstream\n" + data +
                   "\nendstream");
}

TestPdf& TestPdf::Encrypt(const std::string& userPassword, bool mayModify) {
  // A shell reads this, so the password must not contain a single quote. The last "--" ends the
  // encryption options, and those of other calls can follow.
  qpdfOptions_ += " --encrypt '" + userPassword + "' owner 128 --use-aes=y" +
                  (mayModify ? "" : " --modify=none") + " --";
  return *this;
}

TestPdf& TestPdf::CompressObjects() {
  qpdfOptions_ += " --object-streams=generate";
  return *this;
}

TestPdf& TestPdf::Linearize() {
  qpdfOptions_ += " --linearize";
  return *this;
}

TestPdf& TestPdf::Hybrid() {
  isHybrid_ = true;
  // The hybrid form needs a cross-reference stream to point to, which qpdf writes along with
  // object streams.
  return CompressObjects();
}

TestPdf& TestPdf::UpdatedElsewhere() {
  isUpdatedElsewhere_ = true;
  return *this;
}

std::string TestPdf::Bytes() const {
  // Serialize adds objects, so it works on a copy. This one can then be written again, or
  // extended, without leftovers.
  std::string bytes = TestPdf(*this).Serialize();
  if (!qpdfOptions_.empty()) bytes = RewriteWithQpdf(bytes, qpdfOptions_);
  // The last two steps come after qpdf because it writes the whole file anew and would not keep
  // them.
  if (isHybrid_) bytes = MakeHybrid(bytes);
  // The qualified name is needed, since the member function hides the free one.
  return isUpdatedElsewhere_ ? harness::UpdatedElsewhere(bytes) : bytes;
}

std::filesystem::path TestPdf::Write(const std::filesystem::path& path) const {
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << Bytes();
  return path;
}

std::string TestPdf::AddFileSpec(const std::string& name, const std::string& contents,
                                 const std::string& entries) {
  const std::string file = AddStream(
      contents, "/Type /EmbeddedFile /Params << /Size " + to_string(contents.size()) + " >>");
  // F holds the name's bytes as given, UF the same name as Unicode text.
  return AddObject("<< /Type /Filespec /F " + ByteString(name) + " /UF " + TextString(name) +
                   " /EF << /F " + file + " >> " + entries + " >>");
}

std::string TestPdf::AddXmp(const Entries& properties) {
  std::string xml =
      "<rdf:RDF xmlns:rdf='http://www.w3.org/1999/02/22-rdf-syntax-ns#'>"
      "<rdf:Description rdf:about='' xmlns:test='urn:test:'>";
  for (const auto& [name, value] : properties) {
    // The name becomes an element's name unescaped, so it has to be valid as one; the value may
    // hold any text.
    xml += "<test:" + name + ">" + XmlText(value) + "</test:" + name + ">";
  }
  return AddStream(xml + "</rdf:Description></rdf:RDF>", "/Type /Metadata /Subtype /XML");
}

std::string TestPdf::AddUnicodeFont() {
  std::string map = "begincmap 1 begincodespacerange <0000> <FFFF> endcodespacerange\n";
  // Without this map the made-up codes could not be turned back into text. It is complete only
  // when all pages have been added, as ShowLine gives out the codes.
  for (const auto& [character, code] : glyphCodes_) {
    const icu::UnicodeString text(static_cast<UChar32>(character));
    map += "1 beginbfchar " + ByteString(BigEndian(code, 2)) + " " + ByteString(Utf16(text)) +
           " endbfchar\n";
  }
  const std::string toUnicode = AddStream(map + "endcmap");
  return AddObject(
      "<< /Type /Font /Subtype /Type0 /BaseFont /Any /Encoding /Identity-H /ToUnicode " +
      toUnicode +
      " /DescendantFonts [<< /Type /Font /Subtype /CIDFontType2 /BaseFont /Any /DW 600"
      " /CIDSystemInfo << /Registry (Test) /Ordering (Identity) /Supplement 0 >>"
      " /FontDescriptor << /Type /FontDescriptor /FontName /Any /Flags 32 >> >>] >>");
}

std::string TestPdf::AddPages() {
  std::string fonts = "/F1 " + AddObject(
                                   "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica"
                                   " /Encoding /WinAnsiEncoding >>");
  if (!glyphCodes_.empty()) fonts += " /F2 " + AddUnicodeFont();

  const size_t treeIndex = objects_.size();
  // The pages name their parent and the parent names its pages. An empty object reserves the
  // number, and its syntax is filled in once the pages are known.
  const std::string tree = AddObject("");
  std::string kids;
  for (const PageParts& page : pages_) {
    const std::string content = AddStream(page.content);
    const std::string images = page.images.empty() ? "" : "/XObject << " + page.images + " >> ";
    kids += AddObject("<< /Type /Page /Parent " + tree + " /MediaBox [0 0 612 792] /Contents " +
                      content + " /Resources << /Font << " + fonts + " " + page.fonts + " >> " +
                      images + page.resources + " >> /Annots [" + page.annotations + "] >>") +
            " ";
  }
  objects_[treeIndex] =
      "<< /Type /Pages /Count " + to_string(pages_.size()) + " /Kids [" + kids + "] >>";
  return tree;
}

std::string TestPdf::AddBookmarks() {
  // The outline's entries point forward, so their numbers are worked out ahead. With nine objects
  // so far the outline is 10 and two titles are 11 and 12. No other object may be added in
  // between, and there must be at least one title.
  const size_t root = objects_.size() + 1;
  const size_t last = root + bookmarks_.size();
  const auto link = [](const char* key, size_t number) { return key + to_string(number) + " 0 R"; };
  const std::string outline =
      AddObject("<<" + link(" /First ", root + 1) + link(" /Last ", last) + " >>");
  for (const std::string& title : bookmarks_) {
    const size_t number = objects_.size() + 1;
    AddObject("<< /Title " + TextString(title) + link(" /Parent ", root) +
              (number > root + 1 ? link(" /Prev ", number - 1) : "") +
              (number < last ? link(" /Next ", number + 1) : "") + " >>");
  }
  return outline;
}

std::string TestPdf::AddCatalog() {
  // Called for its effect: a document without pages gets an empty one.
  LastPage();
  std::string entries = "/Type /Catalog /Pages " + AddPages();
  if (!bookmarks_.empty()) entries += " /Outlines " + AddBookmarks();
  if (!xmp_.empty()) entries += " /Metadata " + AddXmp(xmp_);
  if (!formFields_.empty()) entries += " /AcroForm << /Fields [" + formFields_ + "] >>";
  if (!attachments_.empty()) {
    entries += " /Names << /EmbeddedFiles << /Names [";
    for (const auto& [key, fileSpec] : attachments_) entries += TextString(key) + " " + fileSpec;
    entries += "] >> >>";
  }
  if (isCollection_) {
    entries += " /Collection << /Type /Collection /Schema << ";
    for (const auto& [name, type] : schema_) {
      // The type's value picks the letter, so the types must keep the order of "SDN".
      entries += Name(name) + " << /Subtype /" + "SDN"[type] + " /N " + TextString(name) + " >> ";
    }
    entries += ">> >>";
  }
  return AddObject("<< " + entries + " " + catalog_ + ">>");
}

std::string TestPdf::Serialize() {
  // Catalog and Info add the last objects, so both come before the objects are counted and
  // written.
  std::string trailer = "/Root " + AddCatalog();
  if (!info_.empty()) trailer += " /Info " + AddObject("<< " + info_ + " >>");

  std::string file = "%PDF-1.7\n";
  // Counts object 0 as well: three objects give a Size of 4.
  const std::string size = to_string(objects_.size() + 1);
  std::string table = "xref\n0 " + size + "\n0000000000 65535 f \n";
  for (size_t i = 0; i < objects_.size(); ++i) {
    // Taken before the object is appended, so it is the object's first byte.
    table += Offset(file.size()) + " 00000 n \n";
    file += to_string(i + 1) + " 0 obj\n" + objects_[i] + "\nendobj\n";
  }

  // The identifier depends on the objects alone, so equal documents get equal bytes. The hash has
  // 8 bytes, and twice that makes the usual 16.
  const std::string digest = BigEndian(std::hash<std::string>()(file), 8);
  const std::string id = id_.value_or(digest + digest);
  if (!id.empty()) trailer += " /ID [" + ByteString(id) + ByteString(id) + "]";
  // The table follows the objects directly, so their length is also its offset.
  return file + table + "trailer\n<< /Size " + size + " " + trailer + " >>\nstartxref\n" +
         to_string(file.size()) + "\n%%EOF\n";
}

bool EndsInTable(const std::string& pdf) {
  // A cross-reference stream would begin with its object number instead.
  return pdf.compare(FindLastSection(pdf).offset, 4, "xref") == 0;
}

}  // namespace harness
