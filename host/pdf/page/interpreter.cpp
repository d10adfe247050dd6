/*
 * Runs a page's content streams and collects the text they show, along with the objects and
 * marked-content properties they use. ReadPage joins the page's streams and passes them to Run,
 * which feeds each operation to Execute; a form drawn on the way goes through Draw and RunForm
 * back into Run. Graphics state, painter and open marks are held in a Frame for each stream, while
 * the budget, layout, current marking and list of objects are shared by all of them.
 */
#include "host/pdf/page/interpreter.h"

#include <algorithm>
#include <unordered_set>

#include "host/core/errors.h"
#include "host/pdf/page/marked_content.h"
#include "host/pdf/page/text_painter.h"
#include "host/pdf/syntax/stream_reader.h"

namespace plenavo {
namespace {

constexpr size_t kDeepestForms = 32;
constexpr size_t kDeepestStack = 4096;
// Work is counted in bytes of content. This much is added for each stream, and for each byte shown.
constexpr size_t kCostOfStream = 512;
constexpr size_t kCostOfShownByte = 16;
constexpr float kPercent = 100;
// The numbers a to f of a transformation.
constexpr size_t kMatrixNumbers = 6;

using Operands = std::span<const Operand>;

// Operands count from the operator backward, and a missing one is 0.
float NumberAt(Operands operands, size_t fromEnd) {
  // For "3 7 Td", place 0 is 7 and place 1 is 3. Names and strings carry the number 0.
  return fromEnd < operands.size() ? operands[operands.size() - 1 - fromEnd].number : 0;
}

fz_matrix MatrixOf(Operands o) {
  // Zeros in place of missing numbers would collapse all text to a point, so an incomplete matrix
  // changes nothing.
  if (o.size() < kMatrixNumbers) return fz_identity;
  return {NumberAt(o, 5), NumberAt(o, 4), NumberAt(o, 3),
          NumberAt(o, 2), NumberAt(o, 1), NumberAt(o, 0)};
}

Operands Last(Operands operands) { return operands.last(std::min<size_t>(1, operands.size())); }

// The name is the first operand, and is copied because its bytes have no terminator of their own.
PdfObject Named(const PdfObject& dict, Operands operands) {
  return operands.empty() ? PdfObject() : dict[std::string(operands.front().bytes).c_str()];
}

class Interpreter {
 public:
  Interpreter(const PdfFile& file, FontCache& fonts, size_t byteLimit)
      : file_(file), fonts_(fonts), budget_(byteLimit) {}

  PageContent ReadPage(const PdfObject& page) {
    const PdfObject contents = page["Contents"];
    std::string bytes;
    Load(contents, bytes);
    for (int i = 0; i < contents.Size(); ++i) Load(contents.At(i), bytes);
    Run(bytes, page.Inherited("Resources"), {});
    return {layout_.Finish(), std::move(objects_)};
  }

 private:
  // What holds inside a marked-content sequence.
  struct Marking {
    HXAtom tag = kNullAtom;
    bool isHidden = false;
    bool isReplaced = false;
  };

  // The state of one content stream.
  struct Frame {
    PdfObject resources;
    PdfObject fonts;
    TextPainter painter;
    TextState state;
    std::vector<TextState> savedStates;
    // Run closes what is left in here, so a form cannot leave its marks open in the stream that
    // drew it.
    std::vector<Marking> outerMarkings;
  };

  void Spend(size_t cost) {
    // Comparing before subtracting keeps the unsigned budget from wrapping round.
    if (cost > budget_) Raise(kErrorSizeOverflow, "the page is too large");
    budget_ -= cost;
  }

  void Load(const PdfObject& stream, std::string& bytes) {
    const size_t before = bytes.size();
    AppendStream(stream, before + budget_, bytes);
    // The fixed part is charged for empty streams too, so a long list of them also uses up the
    // budget.
    Spend(bytes.size() - before + kCostOfStream);
    // Keeps the last token of one stream from running into the first of the next.
    bytes += '\n';
  }

  void Run(std::string& bytes, const PdfObject& resources, const TextState& state) {
    Frame frame{resources, resources["Font"], TextPainter(layout_), state};
    for (ContentLexer lexer(bytes); lexer.Next();) {
      Execute(lexer.Operator(), lexer.Operands(), frame);
    }
    while (!frame.outerMarkings.empty()) EndMark(frame);
  }

  void Execute(uint32_t code, Operands operands, Frame& frame) {
    TextState& state = frame.state;
    switch (code) {
      case OperatorCode("q"): return SaveState(frame);
      case OperatorCode("Q"): return RestoreState(frame);
      // The new matrix applies first: with a shift by 10 in force, scaling by 2 takes x = 3 to 6
      // and then to 16.
      case OperatorCode("cm"): state.toPage = fz_concat(MatrixOf(operands), state.toPage); return;
      case OperatorCode("Do"): return Draw(Named(frame.resources["XObject"], operands), frame);
      case OperatorCode("BMC"):
      case OperatorCode("BDC"): return BeginMark(operands, frame);
      case OperatorCode("EMC"): return EndMark(frame);

      case OperatorCode("Tc"): state.characterSpacing = NumberAt(operands, 0); return;
      case OperatorCode("Tw"): state.wordSpacing = NumberAt(operands, 0); return;
      case OperatorCode("Tz"): state.stretch = NumberAt(operands, 0) / kPercent; return;
      case OperatorCode("TL"): state.leading = NumberAt(operands, 0); return;
      case OperatorCode("Tf"):
        // The pointer stays good while more fonts are added, since unordered_map does not move its
        // entries, but not after the cache is trimmed.
        state.font = &fonts_.FontOf(Named(frame.fonts, operands));
        state.fontSize = NumberAt(operands, 0);
        return;

      case OperatorCode("BT"): return frame.painter.StartLineAt(fz_identity);
      case OperatorCode("Tm"): return frame.painter.StartLineAt(MatrixOf(operands));
      // "0 -14 TD" sets the leading to 14 and then moves down by 14 as Td does.
      case OperatorCode("TD"): state.leading = -NumberAt(operands, 0); [[fallthrough]];
      case OperatorCode("Td"):
        return frame.painter.StartLineAtOffset(NumberAt(operands, 1), NumberAt(operands, 0));
      case OperatorCode("T*"): return frame.painter.StartLineAtOffset(0, -state.leading);

      case OperatorCode("\""):
        // The string is last, so the word spacing lies two places before it and the character
        // spacing one.
        state.wordSpacing = NumberAt(operands, 2);
        state.characterSpacing = NumberAt(operands, 1);
        [[fallthrough]];
      case OperatorCode("'"): frame.painter.StartLineAtOffset(0, -state.leading); [[fallthrough]];
      case OperatorCode("Tj"): return Show(Last(operands), frame);
      // The array arrives as plain operands, strings and adjustments mixed, so all of them are
      // passed on.
      case OperatorCode("TJ"): return Show(operands, frame);
      default: return;
    }
  }

  static void SaveState(Frame& frame) {
    if (frame.savedStates.size() < kDeepestStack) frame.savedStates.push_back(frame.state);
  }

  static void RestoreState(Frame& frame) {
    if (frame.savedStates.empty()) return;
    frame.state = frame.savedStates.back();
    frame.savedStates.pop_back();
  }

  void Show(Operands pieces, Frame& frame) {
    // Hidden text counts as well. Otherwise RunForm would take a form shown inside a hidden
    // sequence for one without text.
    ++showCount_;
    if (marking_.isHidden) return;
    for (const Operand& piece : pieces) Spend(piece.bytes.size() * kCostOfShownByte);
    // Text shown before any Tf gets the substitute that Font loads when it has no dictionary.
    if (!frame.state.font) frame.state.font = &fonts_.FontOf({});
    frame.painter.Show(pieces, frame.state, marking_.tag);
  }

  void BeginMark(Operands operands, Frame& frame) {
    if (frame.outerMarkings.size() >= kDeepestStack) return;
    // The outer marking is saved before it is changed, and the new one starts as its copy. Nested
    // sequences thus inherit the tag and stay hidden inside a hidden one.
    frame.outerMarkings.push_back(marking_);
    ContentMark mark = ReadContentMark(file_, frame.resources, operands);
    Note(mark.properties);
    if (mark.tag != kNullAtom) marking_.tag = mark.tag;
    marking_.isHidden |= mark.isHidden;
    if (mark.actualText) Spend(mark.actualText->size() * kCostOfShownByte);
    // Only the outermost replacement counts, since it already stands for everything within.
    if (mark.actualText && !marking_.isReplaced) {
      marking_.isReplaced = true;
      layout_.BeginReplacement(std::move(*mark.actualText));
    }
  }

  void EndMark(Frame& frame) {
    if (frame.outerMarkings.empty()) return;
    marking_ = frame.outerMarkings.back();
    frame.outerMarkings.pop_back();
    // If the outer marking is replaced too, its replacement is still running and must go on. This
    // call is also reached when none was begun.
    if (!marking_.isReplaced) layout_.EndReplacement();
  }

  void Draw(const PdfObject& object, const Frame& frame) {
    if (marking_.isHidden || formsToSkip_.contains(object.Number())) return;
    if (IsLayerHidden(file_, object["OC"])) return;
    Note(object);
    if (object["Subtype"].Name() == "Form" && formDepth_ < kDeepestForms) RunForm(object, frame);
  }

  void RunForm(const PdfObject& form, const Frame& outer) {
    std::string bytes;
    Load(form, bytes);
    // A copy, so nothing the form sets reaches the stream that drew it.
    TextState state = outer.state;
    state.toPage = fz_concat(Mu(pdf_to_matrix, form["Matrix"].get()), state.toPage);
    const PdfObject resources = form["Resources"];

    const size_t showsBefore = showCount_;
    // While it runs, the form is skipped if it draws itself, directly or through another form.
    formsToSkip_.insert(form.Number());
    ++formDepth_;
    Run(bytes, resources ? resources : outer.resources, state);
    --formDepth_;
    // Text shown by nested forms counts too. If the count was 7 before and is still 7, the form
    // stays in the set and later draws of it cost nothing.
    if (showCount_ != showsBefore) formsToSkip_.erase(form.Number());
  }

  void Note(const PdfObject& object) {
    // Objects are listed once, in the order they were first met.
    if (object && noted_.insert(object.Identity()).second) objects_.push_back(object);
  }

  const PdfFile& file_;
  FontCache& fonts_;
  size_t budget_;
  TextLayout layout_;
  Marking marking_;
  size_t showCount_ = 0;
  size_t formDepth_ = 0;
  std::unordered_set<int> formsToSkip_;  // Those that are running, and those without text.
  std::vector<PdfObject> objects_;
  std::unordered_set<const pdf_obj*> noted_;
};

}  // namespace

PageContent InterpretPage(const PdfFile& file, const PdfObject& page, FontCache& fonts,
                          size_t byteLimit) {
  // A new Interpreter for each call means that the budget and the skipped forms apply to one page,
  // while fonts carry over in the cache.
  return Interpreter(file, fonts, byteLimit).ReadPage(page);
}

}  // namespace plenavo
