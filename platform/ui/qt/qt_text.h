#pragma once
// Text and colour conversions between the window model and Qt.

#include <QColor>
#include <QString>

#include <cstdint>
#include <string_view>

namespace ui::qt {

inline QString ToQString(std::u16string_view text) {
  return QString(reinterpret_cast<const QChar*>(text.data()), static_cast<qsizetype>(text.size()));
}

// The model's 0x00BBGGRR.
inline QColor ToQColor(std::uint32_t colour) {
  return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}

}  // namespace ui::qt
