/*
 * Finds a spelled-out sequence that a single CJK squared character stands for, and answers that
 * character, its decomposition, or the word with it put in. GetNonLatinSKSeqEquivalent looks in a
 * sorted table for what begins a word, and the functions that replace or decompose build on it.
 * The table is in the host's byte order and words are not, so units pass through Flipped on the
 * way in and again on the way out.
 */
#include "common/words/squared.h"

#include <algorithm>

#include "common/words/characters.h"

namespace quelvix {
namespace {

// In the host's byte order.
struct Square {
  char16_t character;
  // Rows are sorted by this for the binary search, and one out of place stops the build at the
  // static_assert. It must not be empty, as the lookup reads its first unit.
  std::u16string_view sequence;
};

// The squared katakana words, the era names and the telegraph symbols for hours and days.
// clang-format off
constexpr Square kSquares[] = {
    {u'㍘', u"0点"}, {u'㏩', u"10日"}, {u'㍢', u"10点"},
    {u'㏪', u"11日"}, {u'㍣', u"11点"}, {u'㏫', u"12日"},
    {u'㍤', u"12点"}, {u'㏬', u"13日"}, {u'㍥', u"13点"},
    {u'㏭', u"14日"}, {u'㍦', u"14点"}, {u'㏮', u"15日"},
    {u'㍧', u"15点"}, {u'㏯', u"16日"}, {u'㍨', u"16点"},
    {u'㏰', u"17日"}, {u'㍩', u"17点"}, {u'㏱', u"18日"},
    {u'㍪', u"18点"}, {u'㏲', u"19日"}, {u'㍫', u"19点"},
    {u'㏠', u"1日"}, {u'㍙', u"1点"}, {u'㏳', u"20日"},
    {u'㍬', u"20点"}, {u'㏴', u"21日"}, {u'㍭', u"21点"},
    {u'㏵', u"22日"}, {u'㍮', u"22点"}, {u'㏶', u"23日"},
    {u'㍯', u"23点"}, {u'㏷', u"24日"}, {u'㍰', u"24点"},
    {u'㏸', u"25日"}, {u'㏹', u"26日"}, {u'㏺', u"27日"},
    {u'㏻', u"28日"}, {u'㏼', u"29日"}, {u'㏡', u"2日"},
    {u'㍚', u"2点"}, {u'㏽', u"30日"}, {u'㏾', u"31日"},
    {u'㏢', u"3日"}, {u'㍛', u"3点"}, {u'㏣', u"4日"},
    {u'㍜', u"4点"}, {u'㏤', u"5日"}, {u'㍝', u"5点"},
    {u'㏥', u"6日"}, {u'㍞', u"6点"}, {u'㏦', u"7日"},
    {u'㍟', u"7点"}, {u'㏧', u"8日"}, {u'㍠', u"8点"},
    {u'㏨', u"9日"}, {u'㍡', u"9点"}, {u'㌀', u"アパート"},
    {u'㌁', u"アルファ"}, {u'㌂', u"アンペア"}, {u'㌃', u"アール"},
    {u'㌄', u"イニング"}, {u'㌅', u"インチ"}, {u'㌆', u"ウォン"},
    {u'㌇', u"エスクード"}, {u'㌈', u"エーカー"}, {u'㌉', u"オンス"},
    {u'㌊', u"オーム"}, {u'㌋', u"カイリ"}, {u'㌌', u"カラット"},
    {u'㌍', u"カロリー"}, {u'㌎', u"ガロン"}, {u'㌏', u"ガンマ"},
    {u'㌒', u"キュリー"}, {u'㌔', u"キロ"}, {u'㌕', u"キログラム"},
    {u'㌖', u"キロメートル"}, {u'㌗', u"キロワット"}, {u'㌐', u"ギガ"},
    {u'㌑', u"ギニー"}, {u'㌓', u"ギルダー"}, {u'㌚', u"クルゼイロ"},
    {u'㌛', u"クローネ"}, {u'㌘', u"グラム"}, {u'㌙', u"グラムトン"},
    {u'㌜', u"ケース"}, {u'㌝', u"コルナ"}, {u'㌞', u"コーポ"},
    {u'㌟', u"サイクル"}, {u'㌠', u"サンチーム"}, {u'㌡', u"シリング"},
    {u'㌢', u"センチ"}, {u'㌣', u"セント"}, {u'㌤', u"ダース"},
    {u'㌥', u"デシ"}, {u'㌧', u"トン"}, {u'㌦', u"ドル"},
    {u'㌨', u"ナノ"}, {u'㌩', u"ノット"}, {u'㌪', u"ハイツ"},
    {u'㌭', u"バーレル"}, {u'㌫', u"パーセント"}, {u'㌬', u"パーツ"},
    {u'㌱', u"ビル"}, {u'㌮', u"ピアストル"}, {u'㌯', u"ピクル"},
    {u'㌰', u"ピコ"}, {u'㌲', u"ファラッド"}, {u'㌳', u"フィート"},
    {u'㌵', u"フラン"}, {u'㌴', u"ブッシェル"}, {u'㌶', u"ヘクタール"},
    {u'㌹', u"ヘルツ"}, {u'㌼', u"ベータ"}, {u'㌷', u"ペソ"},
    {u'㌸', u"ペニヒ"}, {u'㌺', u"ペンス"}, {u'㌻', u"ページ"},
    {u'㌿', u"ホン"}, {u'㍁', u"ホール"}, {u'㍂', u"ホーン"},
    {u'㌾', u"ボルト"}, {u'㌽', u"ポイント"}, {u'㍀', u"ポンド"},
    {u'㍃', u"マイクロ"}, {u'㍄', u"マイル"}, {u'㍅', u"マッハ"},
    {u'㍆', u"マルク"}, {u'㍇', u"マンション"}, {u'㍈', u"ミクロン"},
    {u'㍉', u"ミリ"}, {u'㍊', u"ミリバール"}, {u'㍋', u"メガ"},
    {u'㍌', u"メガトン"}, {u'㍍', u"メートル"}, {u'㍎', u"ヤード"},
    {u'㍏', u"ヤール"}, {u'㍐', u"ユアン"}, {u'㍑', u"リットル"},
    {u'㍒', u"リラ"}, {u'㍓', u"ルピー"}, {u'㍔', u"ルーブル"},
    {u'㍕', u"レム"}, {u'㍖', u"レントゲン"}, {u'㍗', u"ワット"},
    {u'㍽', u"大正"}, {u'㍻', u"平成"}, {u'㍾', u"明治"},
    {u'㍼', u"昭和"}, {u'㍿', u"株式会社"},
};
// clang-format on
static_assert(std::ranges::is_sorted(kSquares, {}, &Square::sequence));

// A word shorter than the sequence gives false, since the lengths then differ.
bool Begins(WordView word, std::u16string_view sequence) {
  return std::ranges::equal(word.substr(0, sequence.size()), sequence, {}, Flipped);
}

}  // namespace

std::optional<SquaredCharacter> GetNonLatinSKSeqEquivalent(WordView word) {
  if (word.empty()) return std::nullopt;
  const char16_t first = Flipped(word.front());
  const auto firstUnit = [](const Square& square) { return square.sequence.front(); };
  // Backwards, a sequence comes before any shorter one that begins it.
  const Square* square = std::ranges::upper_bound(kSquares, first, {}, firstUnit);
  // The search lands just behind the last row with this first unit. For "ミリバール" that is "メガ", and
  // one step back finds "ミリバール" with length 5 before "ミリ" can match with 2. The first row is still
  // tried, as the check comes before the step.
  while (square != kSquares && firstUnit(*--square) == first) {
    if (Begins(word, square->sequence)) {
      return SquaredCharacter{Flipped(square->character), square->sequence.size()};
    }
  }
  return std::nullopt;
}

std::optional<SquaredSpelling> CheckForNonLatinSKSeq(WordView word) {
  const std::optional<SquaredCharacter> square = GetNonLatinSKSeqEquivalent(word);
  // Null where the character has no decomposition; then there is nothing to answer.
  const char16_t* decomposition = square ? FactsOf(square->unit).decomposition : nullptr;
  if (!decomposition) return std::nullopt;
  return SquaredSpelling{decomposition, square->length};
}

std::optional<SquaredSpelling> NonLatinSKEquivalent(std::span<const Word> subWords) {
  if (subWords.size() < 2) return std::nullopt;
  Word joined;
  for (const Word& subWord : subWords) {
    // One longer word makes the whole answer nothing, even behind the sequence. As each word is
    // one unit, the length in the answer is also the number of words used: 3 for "1", "0", "日".
    if (subWord.size() != 1) return std::nullopt;
    joined += subWord;
  }
  return CheckForNonLatinSKSeq(joined);
}

Word CollapseNonLatinSKSeq(WordView word) {
  Word collapsed;
  while (!word.empty()) {
    // Without a match one unit is copied, so each round shortens the word and the loop ends. "5キロ"
    // keeps its "5" and becomes "5㌔".
    const SquaredCharacter next =
        GetNonLatinSKSeqEquivalent(word).value_or(SquaredCharacter{word.front(), 1});
    collapsed += next.unit;
    word.remove_prefix(next.length);
  }
  return collapsed;
}

bool IsNonLatinSquaredKatakana(char16_t unit) {
  const auto within = [code = Flipped(unit)](char16_t first, char16_t last) {
    return code >= first && code <= last;
  };
  // Both ranges lie inside the outer one and are taken out of it. What stays holds, besides the
  // katakana, the era names and the signs for hours and days, such as U+3358 and U+33E0.
  const bool isLatin = within(u'\u3371', u'\u3376') || within(u'\u3380', u'\u33DD');
  return within(u'\u3300', u'\u33FE') && !isLatin;
}

}  // namespace quelvix
