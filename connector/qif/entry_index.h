#pragma once
// EntryIndex: the entries of one lookup table by name, built once for an
// import's find-or-create. Find answers the entry whose name equals the
// text in any letter case, else the first entry, in the order of the names
// without case, whose name begins with the text (so "ali" finds "Alimentation"
// but "Ali" itself when it exists). Each entry carries a number of the
// caller's choosing.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace connector::qif {

// The text with letter case dropped: Latin letters (ASCII, Latin-1 and
// Latin Extended-A) become small; everything else stays.
std::u16string FoldCase(std::u16string_view text);

class EntryIndex {
 public:
  // An entry of the same name (any case) added before keeps its place.
  void Add(std::u16string_view name, std::uint32_t value);
  // nullopt for an empty text or when no entry matches.
  std::optional<std::uint32_t> Find(std::u16string_view text) const;

 private:
  std::map<std::u16string, std::uint32_t, std::less<>> by_name_;
};

}  // namespace connector::qif
