/*
 * Builds tool bar actions from the command bar's entries and copies enabled states onto them by
 * position. The button pictures are squares cut from one strip, which is converted once per fill.
 * Pairing by position holds only while the tool bar carries the actions of the present entries, so
 * a change of the entries themselves needs FillToolBar again.
 */
#include "platform/ui/qt/tool_bar_builder.h"

#include <QAction>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QToolBar>

#include "platform/ui/command_bar.h"

namespace ui::qt {
namespace {

QImage ImageOf(const BitmapTemplate& bitmap) {
  QImage image(bitmap.width, bitmap.height, QImage::Format_ARGB32);
  for (int y = 0; y < bitmap.height; ++y) {
    for (int x = 0; x < bitmap.width; ++x) {
      // Pixels missing from a short array become 0, which is transparent, instead of being read
      // past its end.
      const std::size_t at = static_cast<std::size_t>(y) * bitmap.width + x;
      image.setPixel(x, y, at < bitmap.pixels.size() ? bitmap.pixels[at] : 0u);
    }
  }
  return image;
}

}  // namespace

void FillToolBar(QToolBar& target, const CommandBar& bar, const BitmapTemplate* bitmap,
                 const MenuChoice& choice) {
  target.clear();
  const QImage strip = bitmap ? ImageOf(*bitmap) : QImage();
  target.setIconSize(QSize(kCommandBarImageSize, kCommandBarImageSize));
  for (const CommandBar::Entry& entry : bar.entries()) {
    if (entry.button.IsSeparator()) {
      target.addSeparator();
      continue;
    }
    // Image 2 starts at x = 2 * kCommandBarImageSize. Without a bitmap the strip is null, and so
    // is its copy, which gives an empty icon.
    const QImage image = strip.copy(entry.button.image * kCommandBarImageSize, 0,
                                    kCommandBarImageSize, kCommandBarImageSize);
    QAction* action = target.addAction(QIcon(QPixmap::fromImage(image)), QString());
    const int command = entry.button.command;
    QObject::connect(action, &QAction::triggered, &target, [choice, command] { choice(command); });
  }
  target.setVisible(!bar.entries().empty());
  CopyToolBarStates(target, bar);
}

void CopyToolBarStates(QToolBar& target, const CommandBar& bar) {
  const QList<QAction*> actions = target.actions();
  const auto& entries = bar.entries();
  // Separators are actions too, so they count in the index like any entry.
  for (qsizetype index = 0; index < actions.size() && index < qsizetype(entries.size()); ++index) {
    actions[index]->setEnabled(entries[static_cast<std::size_t>(index)].enabled);
  }
}

}  // namespace ui::qt
