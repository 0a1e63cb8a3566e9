#pragma once
// How lists compare item texts: by ICU's French collation, without regard to
// case, accented letters sorting beside their base letter (É beside E, not
// after Z).

#include <string_view>

namespace ui {

// < 0, 0, > 0. Letters are compared by their base letter first, then accents
// decide, and case never does.
int CompareTextNoCase(std::u16string_view a, std::u16string_view b);

// Equal but for case (accents count).
bool EqualNoCase(std::u16string_view a, std::u16string_view b);

}  // namespace ui
