#include "platform/ui/text_compare.h"

#include <algorithm>

namespace ui {
namespace {

// Base letters of U+00C0 to U+00FF; '.' keeps the character itself.
constexpr std::u16string_view kLatin1Base =
    u"AAAAAAACEEEEIIIIDNOOOOO.OUUUUY.."
    u"aaaaaaaceeeeiiiidnooooo.ouuuuy.y";

char16_t FoldCase(char16_t c) {
  if (c >= u'A' && c <= u'Z') return c + 32;
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 32;
  if (c == 0x152) return 0x153;
  if (c == 0x178) return 0xFF;
  return c;
}

char16_t BaseLetter(char16_t c) {
  if (c >= 0xC0 && c <= 0xFF && kLatin1Base[c - 0xC0] != u'.') c = kLatin1Base[c - 0xC0];
  if (c == 0x152 || c == 0x153) c = u'o';
  if (c == 0x178) c = u'y';
  return FoldCase(c);
}

template <typename Fold>
int CompareFolded(std::u16string_view a, std::u16string_view b, Fold fold) {
  const std::size_t common = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < common; ++i) {
    const char16_t x = fold(a[i]);
    const char16_t y = fold(b[i]);
    if (x != y) return x < y ? -1 : 1;
  }
  if (a.size() == b.size()) return 0;
  return a.size() < b.size() ? -1 : 1;
}

}  // namespace

int CompareTextNoCase(std::u16string_view a, std::u16string_view b) {
  const int by_base = CompareFolded(a, b, BaseLetter);
  return by_base != 0 ? by_base : CompareFolded(a, b, FoldCase);
}

bool EqualNoCase(std::u16string_view a, std::u16string_view b) {
  return CompareFolded(a, b, FoldCase) == 0;
}

}  // namespace ui
