/*
 * Finds the short date format of the system's locale and rewrites it from strftime notation into
 * Qt's. Translation is all or nothing: one directive without a Qt counterpart yields an empty
 * string, and ShortDateFormat then falls back on QLocale.
 */
#include "platform/ui/qt/date_format.h"

#include <langinfo.h>
#include <locale.h>

#include <QLocale>

namespace ui::qt {
namespace {

// The Qt format of one strftime directive; empty when there is none.
QString Directive(char directive) {
  switch (directive) {
    case 'd': return QStringLiteral("dd");
    case 'e': return QStringLiteral("d");
    case 'm': return QStringLiteral("MM");
    case 'b':
    case 'h': return QStringLiteral("MMM");
    case 'B': return QStringLiteral("MMMM");
    case 'a': return QStringLiteral("ddd");
    case 'A': return QStringLiteral("dddd");
    case 'y': return QStringLiteral("yy");
    case 'Y': return QStringLiteral("yyyy");
    case 'D': return QStringLiteral("MM/dd/yy");
    case 'F': return QStringLiteral("yyyy-MM-dd");
    case '%': return QStringLiteral("'%'");
    // Time directives such as %H end here too, which makes the caller give up the whole format.
    default: return {};
  }
}

}  // namespace

// "%d/%m/%Y" becomes dd'/'MM'/'yyyy. Text between directives is quoted, so that Qt does not read
// its letters as fields. Cutting at '%' never splits a UTF-8 character, as bytes of multibyte
// characters are not ASCII.
QString QtDateFormat(std::string_view posix) {
  QString format;
  std::string_view::size_type literal = 0;  // start of the text since the last directive
  auto flush_literal = [&](std::string_view::size_type end) {
    if (end == literal) return;
    QString text = QString::fromUtf8(posix.data() + literal, static_cast<qsizetype>(end - literal));
    format += QLatin1Char('\'') + text.replace(QLatin1Char('\''), QStringLiteral("''")) +
              QLatin1Char('\'');
  };
  for (std::string_view::size_type i = 0; i < posix.size(); ++i) {
    if (posix[i] != '%') continue;
    flush_literal(i);
    // Glibc's flags and the E and O modifiers change no field of a date.
    ++i;
    while (i < posix.size() && (posix[i] == 'E' || posix[i] == 'O' || posix[i] == '-')) ++i;
    // The format ends inside a directive, as with a lone '%' at the end.
    if (i == posix.size()) return {};
    const QString part = Directive(posix[i]);
    if (part.isEmpty()) return {};
    format += part;
    literal = i + 1;
  }
  // Text after the last directive has no '%' behind it to flush it.
  flush_literal(posix.size());
  return format;
}

QString ShortDateFormat() {
  QString format;
  // A separate locale object leaves the process's global locale as it is.
  locale_t locale = newlocale(LC_TIME_MASK, "", static_cast<locale_t>(0));
  if (locale != static_cast<locale_t>(0)) {
    // Converted before freelocale, since the returned string may belong to the locale.
    format = QtDateFormat(nl_langinfo_l(D_FMT, locale));
    freelocale(locale);
  }
  return format.isEmpty() ? QLocale::system().dateFormat(QLocale::ShortFormat) : format;
}

}  // namespace ui::qt
