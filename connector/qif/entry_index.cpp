/*
 * Matches names without regard to case by keeping them folded in a sorted map, where one
 * lower_bound serves both the exact and the prefix search.
 */
#include "connector/qif/entry_index.h"

namespace connector::qif {

namespace {

// Latin Extended-A: capitals and small letters in pairs, the capital first.
bool IsPairedCapital(char16_t c) {
  if ((c >= 0x100 && c <= 0x137) || (c >= 0x14A && c <= 0x177)) return c % 2 == 0;
  // In these ranges the capitals are odd: 0x139 pairs with 0x13A.
  if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) return c % 2 == 1;
  return false;
}

}  // namespace

std::u16string FoldCase(std::u16string_view text) {
  std::u16string folded(text);
  for (char16_t& c : folded) {
    if ((c >= u'A' && c <= u'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7))
      c = static_cast<char16_t>(c + 0x20);
    else if (IsPairedCapital(c))
      c = static_cast<char16_t>(c + 1);
    else if (c == 0x178)  // Ÿ
      c = 0xFF;
  }
  return folded;
}

void EntryIndex::Add(std::u16string_view name, std::uint32_t value) {
  by_name_.try_emplace(FoldCase(name), value);
}

std::optional<std::uint32_t> EntryIndex::Find(std::u16string_view text) const {
  if (text.empty()) return std::nullopt;
  const std::u16string folded = FoldCase(text);
  const auto it = by_name_.lower_bound(folded);
  // A text sorts before its own extensions, so an exact name comes first; if this key lacks the
  // prefix, no later key has it.
  if (it == by_name_.end() || it->first.compare(0, folded.size(), folded) != 0) return std::nullopt;
  return it->second;
}

}  // namespace connector::qif
