#include "host/cli/contexts.h"

#include <algorithm>
#include <map>

#include "host/core/atoms.h"
#include "host/core/encodings.h"

namespace plenavo {
namespace {

// How far a context reaches to either side of a hit.
constexpr int32_t kReachInWords = 16;
// Between the stretches around two hits of a line, fewer words than this are shown, not left out.
constexpr int32_t kFewestLeftOut = kReachInWords / 2;
constexpr std::string_view kGap = " \u2026 ";

HXContentKind KindOf(const SearchWordHit& hit) {
  const auto* found = std::ranges::find(kContentKindNames, std::string_view(NameOfAtom(hit.kind)));
  return found == std::end(kContentKindNames)
             ? kContentText
             : static_cast<HXContentKind>(found - std::begin(kContentKindNames));
}

// The words of one kind of content on one page.
class PageWords {
 public:
  PageWords(HXWordFinder finder, int32_t page, HXContentKind kind)
      : kind_(kind),
        list_(host::AcquireWords(finder, page, kind, kind)),
        count_(list_ ? host::CountWords(list_.get()) : 0) {}

  // One context a line, however far apart its hits.
  std::vector<Context> Around(const std::vector<SearchWordHit>& hits) const {
    const std::vector<int32_t> marked = Locate(hits);
    std::vector<Context> contexts;
    int32_t shown = -1;  // The last word of the latest context.
    for (auto next = marked.begin(); next != marked.end();) {
      int32_t first = Reach(*next, -1);
      int32_t last = Reach(*next, +1);
      // A match that runs on into the next line stays in one piece.
      for (++next; next != marked.end() && (*next <= last || Adjoins(next[-1], *next)); ++next) {
        last = Reach(*next, +1);
      }
      if (contexts.empty() || !IsOneLine(shown, first)) {
        contexts.push_back({kind_});
      } else if (first - shown - 1 >= kFewestLeftOut) {
        Append(contexts.back(), kGap, false);
      } else {
        first = shown + 1;  // It reaches back into what is shown already, or nearly.
        AppendSpaceAfter(contexts.back(), shown, marked);
      }
      AppendWords(contexts.back(), first, last, marked);
      shown = last;
    }
    return contexts;
  }

 private:
  HXWord At(int32_t index) const { return host::WordAt(list_.get(), index); }
  uint16_t FieldAt(int32_t index) const { return host::WordField(At(index)); }
  bool Adjoins(int32_t a, int32_t b) const { return a + 1 == b && FieldAt(a) == FieldAt(b); }

  int32_t StartOfField(uint32_t field) const {
    int32_t low = 0;
    for (int32_t high = count_; low < high;) {
      const int32_t middle = low + (high - low) / 2;
      FieldAt(middle) < field ? low = middle + 1 : high = middle;
    }
    return low;
  }

  // The indexes of the hits' words, in order.
  std::vector<int32_t> Locate(const std::vector<SearchWordHit>& hits) const {
    std::vector<int32_t> indexes;
    for (const SearchWordHit& hit : hits) {
      // A position may have only 16 bits. In a longer field the ordinal can supply the rest.
      const bool ordinalFits = static_cast<uint16_t>(hit.ordinal) == hit.position &&
                               hit.ordinal < static_cast<uint32_t>(count_);
      const int64_t index =
          int64_t{StartOfField(hit.field)} + (ordinalFits ? hit.ordinal : hit.position);
      if (index < count_ && FieldAt(static_cast<int32_t>(index)) == hit.field) {
        indexes.push_back(static_cast<int32_t>(index));
      }
    }
    std::ranges::sort(indexes);
    indexes.erase(std::unique(indexes.begin(), indexes.end()), indexes.end());
    return indexes;
  }

  // Whether the word after this one is on the same line.
  bool ContinuesLine(int32_t index) const {
    return index >= 0 && index + 1 < count_ && Adjoins(index, index + 1) &&
           !(host::WordFlags(At(index)) & kWordEndsLine);
  }

  bool IsOneLine(int32_t first, int32_t last) const {
    for (int32_t index = first; index < last; ++index) {
      if (!ContinuesLine(index)) return false;
    }
    return true;
  }

  // The farthest word of the same line in one direction.
  int32_t Reach(int32_t index, int32_t direction) const {
    for (int32_t steps = 0; steps < kReachInWords; ++steps, index += direction) {
      if (!ContinuesLine(std::min(index, index + direction))) break;
    }
    return index;
  }

  static void Append(Context& context, std::string_view text, bool isHit) {
    if (context.pieces.empty() || context.pieces.back().isHit != isHit) {
      context.pieces.push_back({"", isHit});
    }
    context.pieces.back().text += text;
  }

  void AppendWords(Context& context, int32_t first, int32_t last,
                   const std::vector<int32_t>& marked) const {
    for (int32_t index = first; index <= last; ++index) {
      const HXWord word = At(index);
      Append(context, ToUtf8({host::WordUnits(word), static_cast<size_t>(host::WordLength(word))}),
             std::ranges::binary_search(marked, index));
      if (index < last) AppendSpaceAfter(context, index, marked);
    }
  }

  void AppendSpaceAfter(Context& context, int32_t index, const std::vector<int32_t>& marked) const {
    if (!(host::WordFlags(At(index)) & (kWordBeforeSpace | kWordEndsLine))) return;
    const bool isInHit =
        std::ranges::binary_search(marked, index) && std::ranges::binary_search(marked, index + 1);
    Append(context, " ", isInHit);
  }

  HXContentKind kind_;
  Held<HXWordList, host::ReleaseWords> list_;
  int32_t count_;
};

}  // namespace

ContextReader::ContextReader(Path& path) {
  Try([&] {
    doc_ = OpenDocument(path);
    const Held<HXWordFinderConfig, host::ReleaseWordFinderConfig> config(
        host::NewWordFinderConfig(doc_.get(), kNewestWordFinderVersion));
    finder_.reset(host::NewWordFinder(doc_.get(), config.get()));
  });
}

std::vector<Context> ContextReader::Read(int32_t page, std::span<const SearchWordHit> hits) {
  std::map<HXContentKind, std::vector<SearchWordHit>> hitsByKind;
  for (const SearchWordHit& hit : hits) hitsByKind[KindOf(hit)].push_back(hit);

  std::vector<Context> contexts;
  for (const auto& ofKind : hitsByKind) {
    std::vector<Context> found;
    if (finder_) {
      Try([&] { found = PageWords(finder_.get(), page, ofKind.first).Around(ofKind.second); });
    }
    if (found.empty()) found.push_back({ofKind.first});
    std::ranges::move(found, std::back_inserter(contexts));
  }
  return contexts;
}

}  // namespace plenavo
