/*
 * Gives tests a fixture that opens documents through the host and reads their words, attachments,
 * objects and streams back as plain C++ values. Open puts a document on a list, Close takes it
 * off, and the destructor closes what is left, so a test that wants a document closed early must
 * go through Close. The static helpers keep no state between calls and work on the document or
 * object passed in.
 */
#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "host/api/attachments.h"
#include "host/api/documents.h"
#include "host/api/objects.h"
#include "host/api/words.h"
#include "host/core/atoms.h"
#include "host/core/encodings.h"
#include "host/core/errors.h"
#include "host/files/path.h"
#include "tests/harness/host_test.h"
#include "tests/harness/test_pdf.h"

// Reaches documents through the host's calls alone, and closes them after the test.
class PdfTest : public harness::HostTest {
 protected:
  using TestPdf = harness::TestPdf;
  using OwnedPath = std::unique_ptr<plenavo::Path>;

  ~PdfTest() override {
    for (const PDDoc document : opened_) host::CloseDocument(document);
  }

  PDDoc Open(plenavo::Path& path) {
    return opened_.emplace_back(host::OpenDocument(&path, path.FileSys(), nullptr, true));
  }
  PDDoc Open(const std::filesystem::path& file) { return Open(*plenavo::MakeLocalPath(file)); }
  // Numbers the files 1.pdf, 2.pdf and so on, so that several made-up documents can be open at
  // once without overwriting each other.
  PDDoc Open(const TestPdf& pdf) {
    return Open(pdf.Write(PathOf(std::to_string(++fileCount_) + ".pdf")));
  }
  // The document must have come from Open and not be closed yet: find would otherwise return the
  // end of the list, which erase must not be given.
  void Close(PDDoc document) {
    opened_.erase(std::ranges::find(opened_, document));
    host::CloseDocument(document);
  }

  static void VisitWords(PDDoc document, int page, uint16_t kind,
                         const std::function<void(HXWord)>& visit) {
    const std::shared_ptr<HXWordFinderRec> finder(host::NewWordFinder(document, nullptr),
                                                  host::DestroyWordFinder);
    // A word is handed to `visit` while the list is held, so a visitor copies what it needs. The
    // list is released before the finder goes at the end of the scope.
    const HXWordList list = host::AcquireWords(finder.get(), page, kind, kind);
    for (int32_t i = 0; i < host::CountWords(list); ++i) visit(host::WordAt(list, i));
    host::ReleaseWords(list);
  }

  static std::string Spelling(HXWord word) {
    return plenavo::ToUtf8({host::WordUnits(word), static_cast<size_t>(host::WordLength(word))});
  }

  // Put together again from the words and their flags, without the last line's end.
  static std::string TextOf(PDDoc document, int page = 0, uint16_t kind = kContentText) {
    std::string text;
    VisitWords(document, page, kind, [&](HXWord word) {
      const uint16_t flags = host::WordFlags(word);
      text += Spelling(word) + (flags & kWordEndsLine ? "\n" : flags & kWordBeforeSpace ? " " : "");
    });
    // Drops the separator of the last word, which must therefore carry one of the two flags. On a
    // page without words size() - 1 wraps round to the largest size_t, and substr then returns the
    // empty text unharmed.
    return text.substr(0, text.size() - 1);
  }

  static std::vector<OwnedPath> AttachmentsOf(PDDoc document, uint32_t where = ~0U) {
    std::vector<OwnedPath> paths;
    const PDAttachmentWalk walk = host::NewAttachmentWalk(document, where);
    for (; host::IsAtAttachment(walk); host::AdvanceAttachmentWalk(walk)) {
      HXFileSys fileSys = nullptr;
      HXPathName path = nullptr;
      // Places that yield no path are skipped, so an index into the result can be lower than the
      // place in the walk.
      if (host::MakeWalkedPath(walk, &fileSys, &path)) paths.emplace_back(path);
    }
    host::DestroyAttachmentWalk(walk);
    return paths;
  }

  static ZamObj RootOf(PDDoc document) {
    return host::RootObject(host::ObjectsOfDocument(document));
  }
  // Goes one level deeper with each key, looking the next one up in what the last one gave; an
  // empty list returns `dict` itself.
  static ZamObj Entry(ZamObj dict, std::initializer_list<const char*> keys) {
    for (const char* key : keys) dict = host::LookUpKey(dict, plenavo::Intern(key));
    return dict;
  }
  // The string is made in the file that `dict` belongs to. Its length is passed along, so the
  // bytes may hold zeros, as a document's identifier can.
  static ZamObj PutString(ZamObj dict, const char* key, std::string_view bytes) {
    const ZamObj string =
        host::NewStringObject(host::FileOfObject(dict), false, bytes.data(), bytes.size());
    host::PutKey(dict, plenavo::Intern(key), string);
    return string;
  }
  static std::string StringIn(ZamObj string) {
    int32_t count = 0;
    const char* const bytes = host::StringOf(string, &count);
    return {bytes, static_cast<size_t>(count)};
  }
  // Closes the stream.
  static std::string ReadAll(HXStm stream) {
    // Closes the stream on leaving, also when a read throws.
    const std::shared_ptr<HXStmRec> owned(stream, host::CloseStream);
    std::string bytes;
    char block[1000];
    while (const int32_t count = host::ReadStream(block, 1, sizeof block, stream)) {
      bytes.append(block, count);
    }
    return bytes;
  }

  // The reason of the error that `work` raises.
  static std::string Refusal(const std::function<void()>& work) {
    const auto error = plenavo::Try(work);
    return error ? error->what() : "no error";
  }

 private:
  std::vector<PDDoc> opened_;
  int fileCount_ = 0;
};
