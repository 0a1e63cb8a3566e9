#pragma once
// The date format of the date field, so that a picker writes a date as the
// rest of the program does: the environment's short date (LC_TIME "%x"),
// turned into a Qt display format.

#include <QString>

#include <string_view>

namespace ui::qt {

// The Qt display format of a strftime date format, or an empty string when
// `posix` uses a directive that has no Qt equivalent.
QString QtDateFormat(std::string_view posix);

// The display format of the environment's short date; the system locale's
// short format of Qt when that cannot be turned into one.
QString ShortDateFormat();

}  // namespace ui::qt
