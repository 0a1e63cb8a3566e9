// The date field's display format follows the program's own short date.
#include <gtest/gtest.h>

#include <QDate>

#include "platform/ui/qt/date_format.h"

namespace ui_qt_test {
namespace {

struct FormatCase {
  const char* posix;
  const char* written;  // 15 December 2025 in that format; empty: no Qt format
};

TEST(DateFormat, WritesADateAsStrftimeWould) {
  const FormatCase cases[] = {
      {"%m/%d/%y", "12/15/25"},           {"%d/%m/%Y", "15/12/2025"},
      {"%d.%m.%Y", "15.12.2025"},         {"%Y-%m-%d", "2025-12-15"},
      {"%F", "2025-12-15"},               {"%D", "12/15/25"},
      {"%e %b %Y", "15 Dec 2025"},        {"%Od de %B", "15 de December"},
      {"%Y年%m月%d日", "2025年12月15日"}, {"d'%d", "d'15"},
      {"%H:%M", ""},                      {"%d/%", ""},
  };
  const QDate date(2025, 12, 15);
  for (const FormatCase& test : cases) {
    SCOPED_TRACE(test.posix);
    const QString format = ui::qt::QtDateFormat(test.posix);
    if (*test.written == '\0') {
      EXPECT_TRUE(format.isEmpty());
    } else {
      EXPECT_EQ(QLocale::c().toString(date, format).toStdString(), test.written);
    }
  }
}

}  // namespace
}  // namespace ui_qt_test
