/*
 * Orders texts with a shared ICU collator and tests equality with a simple case fold, one UTF-16
 * unit at a time. The same fold also orders texts when the collator cannot be made.
 */
#include "platform/ui/text_compare.h"

#include <unicode/coll.h>
#include <unicode/locid.h>

#include <algorithm>
#include <memory>

namespace ui {
namespace {

char16_t FoldCase(char16_t c) {
  if (c >= u'A' && c <= u'Z') return c + 32;
  // Capitals À to Þ lie 32 below their small letters, so É (0xC9) gives é (0xE9); the
  // multiplication sign 0xD7 sits among them and has no case.
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 32;
  if (c == 0x152) return 0x153;
  if (c == 0x178) return 0xFF;
  return c;
}

// French collation at secondary strength: base letters first, then accents;
// case never counts. Built once; comparing with it does not change it.
const icu::Collator* ListCollator() {
  static const std::unique_ptr<icu::Collator> collator = [] {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::Collator> made(icu::Collator::createInstance(icu::Locale::getFrench(), status));
    if (U_FAILURE(status)) return std::unique_ptr<icu::Collator>();
    made->setStrength(icu::Collator::SECONDARY);
    return made;
  }();
  return collator.get();
}

template <typename Fold>
int CompareFolded(std::u16string_view a, std::u16string_view b, Fold fold) {
  const std::size_t common = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < common; ++i) {
    const char16_t x = fold(a[i]);
    const char16_t y = fold(b[i]);
    if (x != y) return x < y ? -1 : 1;
  }
  // All common units match, so the shorter text comes first: "ab" before "abc".
  if (a.size() == b.size()) return 0;
  return a.size() < b.size() ? -1 : 1;
}

}  // namespace

int CompareTextNoCase(std::u16string_view a, std::u16string_view b) {
  const icu::Collator* collator = ListCollator();
  // The fallback orders by code unit, so é (0xE9) lands after z (0x7A) here.
  if (collator == nullptr) return CompareFolded(a, b, FoldCase);
  UErrorCode status = U_ZERO_ERROR;
  return collator->compare(a.data(), static_cast<int32_t>(a.size()), b.data(),
                           static_cast<int32_t>(b.size()), status);
}

bool EqualNoCase(std::u16string_view a, std::u16string_view b) {
  return CompareFolded(a, b, FoldCase) == 0;
}

}  // namespace ui
