/*
 * Paints a list window's header and rows, and turns clicks and keys into input for the model. The
 * ListView is looked up again by handle for each paint, hit test and range calculation, so no
 * pointer to it is kept between events. Painting and hit testing share one geometry: a header band
 * that scrolls sideways only, and rows of row_height() below it that scroll both ways. A change to
 * one must be matched in the other. Input goes out through the sink, and Refresh() reads back the
 * selection that the model settled on.
 */
#include "platform/ui/qt/grid_view.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOptionHeader>

#include "platform/ui/list_view.h"
#include "platform/ui/qt/key_map.h"
#include "platform/ui/qt/qt_text.h"
#include "platform/ui/style.h"
#include "platform/ui/window_system.h"

namespace ui::qt {
namespace {

// Drops characters from the end of `text` until it fits in `width` pixels.
QString CutToFit(QString text, const QFontMetrics& metrics, int width) {
  while (!text.isEmpty() && metrics.horizontalAdvance(text) > width) text.chop(1);
  return text;
}

Qt::Alignment ToQtAlignment(Align align) {
  switch (align) {
    case Align::kCenter:
      return Qt::AlignHCenter;
    case Align::kRight:
      return Qt::AlignRight;
    case Align::kLeft:
      break;
  }
  return Qt::AlignLeft;
}

}  // namespace

GridView::GridView(Handle handle, InputSink& sink, QWidget* parent)
    : QAbstractScrollArea(parent), handle_(handle), sink_(sink) {
  setFocusPolicy(Qt::StrongFocus);
  setFrameShape(QFrame::StyledPanel);
  viewport()->setAutoFillBackground(true);
  viewport()->setBackgroundRole(QPalette::Base);
}

// Null when the handle finds no window or one that is not a ListView, so callers check the result
// each time.
ListView* GridView::Model() const {
  return dynamic_cast<ListView*>(sink_.system().Find(handle_));
}

int GridView::header_height() const { return fontMetrics().height() + 6; }

int GridView::row_height() const { return fontMetrics().height() + 3; }

// Ranges come first, because a scroll bar clamps setValue() to its range and a newly added row
// could not be reached otherwise. The view moves only when the selected row differs from the last
// one seen, so a refresh for another reason leaves the user's scroll position alone.
void GridView::Refresh() {
  UpdateScrollRanges();
  const ListView* list = Model();
  const int selected = list ? list->selected_row() : -1;
  if (selected != last_selected_) {
    last_selected_ = selected;
    ScrollToSelection();
  }
  viewport()->update();
}

// The vertical bar counts pixels, not rows. With a font height of 16, the header is 22 and a row
// 19: 20 rows take 380, a viewport of 222 leaves 200 for them, and the range ends at 180. The
// max() calls cover a viewport lower than the header, where the difference is negative.
void GridView::UpdateScrollRanges() {
  const ListView* list = Model();
  if (!list) return;
  int total_width = 0;
  for (const ListView::Column& column : list->columns()) total_width += column.width;
  const int rows_height = list->row_count() * row_height();
  const QSize area = viewport()->size();
  verticalScrollBar()->setRange(0, std::max(0, rows_height - (area.height() - header_height())));
  verticalScrollBar()->setSingleStep(row_height());
  verticalScrollBar()->setPageStep(std::max(row_height(), area.height() - header_height()));
  horizontalScrollBar()->setRange(0, std::max(0, total_width - area.width()));
  horizontalScrollBar()->setPageStep(area.width());
}

// Moves by the least that shows the whole row. With rows of 19, 200 visible pixels and the bar at
// 0, row 15 spans 285 to 304, so the bar goes to 104; a row already in full view moves nothing.
void GridView::ScrollToSelection() {
  if (last_selected_ < 0) return;
  const int top = last_selected_ * row_height();
  const int visible = viewport()->height() - header_height();
  QScrollBar* bar = verticalScrollBar();
  if (top < bar->value()) bar->setValue(top);
  if (top + row_height() > bar->value() + visible) bar->setValue(top + row_height() - visible);
}

void GridView::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  UpdateScrollRanges();
}

void GridView::paintEvent(QPaintEvent* /*event*/) {
  const ListView* list = Model();
  if (!list) return;
  QPainter painter(viewport());
  const QPalette& colours = palette();
  const QFontMetrics& metrics = fontMetrics();
  const bool owner_draw = list->style() & style::kOwnerDraw;
  const int x0 = -horizontalScrollBar()->value();
  const int y0 = header_height() - verticalScrollBar()->value();
  // The difference is the scroll value, so this is the first row not wholly scrolled away. At
  // value 50 with rows of 19 it is row 2, which starts 12 pixels above the header's lower edge.
  const int first = std::max(0, (header_height() - y0) / row_height());
  const int rows = list->row_count();

  // Keeps a partly scrolled first row from painting into the header band.
  painter.setClipRect(0, header_height(), viewport()->width(), viewport()->height());
  for (int row = first; row < rows; ++row) {
    const int y = y0 + row * row_height();
    if (y > viewport()->height()) break;
    const ListView::Row& data = list->rows()[row];
    const bool selected = data.state & kItemSelected;
    // Later assignments win: the palette's base, then the row's own colour, then the highlight of
    // a selected row.
    QColor background = colours.color(QPalette::Base);
    if (data.background != kDefaultColour) background = ToQColor(data.background);
    if (selected) background = colours.color(QPalette::Highlight);
    QColor text = data.text_colour == kDefaultColour ? colours.color(QPalette::Text)
                                                     : ToQColor(data.text_colour);
    if (selected) text = colours.color(QPalette::HighlightedText);
    int x = x0;
    for (std::size_t column = 0; column < list->columns().size(); ++column) {
      const ListView::Column& info = list->columns()[column];
      const QRect cell(x, y, info.width, row_height());
      // Such a cell keeps the button colour even in a selected row, and its text is not drawn.
      const bool leading = owner_draw && !info.carries_data;
      painter.fillRect(cell, leading ? colours.color(QPalette::Button) : background);
      if (owner_draw) {
        painter.setPen(colours.color(QPalette::Mid));
        // drawRect() with a thin pen reaches one pixel past the rectangle's width and height, so
        // it is shrunk to keep the border inside the cell.
        painter.drawRect(cell.adjusted(0, 0, -1, -1));
      }
      // A row may hold fewer texts than there are columns; the remaining cells get only their
      // background.
      if (!leading && column < data.texts.size()) {
        painter.setPen(text);
        const QRect inner = cell.adjusted(2, 1, -2, 0);
        const QString shown = CutToFit(ToQString(data.texts[column]), metrics, info.width - 2);
        const Qt::Alignment align = owner_draw ? Qt::AlignLeft : ToQtAlignment(info.align);
        painter.drawText(inner, align | Qt::AlignTop | Qt::TextSingleLine, shown);
      }
      x += info.width;
    }
  }

  painter.setClipping(false);
  int x = x0;
  for (const ListView::Column& info : list->columns()) {
    QStyleOptionHeader option;
    option.initFrom(this);
    option.rect = QRect(x, 0, info.width, header_height());
    option.text = CutToFit(ToQString(info.heading), metrics, info.width - 4);
    option.textAlignment = ToQtAlignment(info.align);
    style()->drawControl(QStyle::CE_Header, &option, &painter, this);
    x += info.width;
  }
}

// Inverse of the row placement in paintEvent. With a header of 22, rows of 19 and the bar at 50, y
// 30 gives 58 / 19, row 3, which is painted from y 29.
int GridView::RowAt(int y) const {
  if (y < header_height()) return -1;
  const int row = (y - header_height() + verticalScrollBar()->value()) / row_height();
  const ListView* list = Model();
  return list && row < list->row_count() ? row : -1;
}

int GridView::ColumnAt(int x) const {
  const ListView* list = Model();
  if (!list) return -1;
  // Running right edge of the columns in viewport coordinates. With widths 50 and 80 scrolled by
  // 20, the edges are 30 and 110, so x 40 falls in column 1.
  int right = -horizontalScrollBar()->value();
  for (std::size_t column = 0; column < list->columns().size(); ++column) {
    right += list->columns()[column].width;
    if (x < right) return static_cast<int>(column);
  }
  return -1;
}

void GridView::mousePressEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  if (event->button() != Qt::LeftButton) return;
  if (at.y() < header_height()) {
    const int column = ColumnAt(at.x());
    if (column >= 0) {
      sink_.Deliver(handle_, [column](Window& window) {
        if (auto* list = dynamic_cast<ListView*>(&window)) list->UserClickHeader(column);
      });
    }
    return;
  }
  const int row = RowAt(at.y());
  if (row < 0) return;
  sink_.Deliver(handle_, [row](Window& window) {
    if (auto* list = dynamic_cast<ListView*>(&window)) list->UserClickRow(row);
  });
}

void GridView::mouseDoubleClickEvent(QMouseEvent* event) {
  const int row = RowAt(event->position().toPoint().y());
  if (row < 0 || event->button() != Qt::LeftButton) return;
  sink_.Deliver(handle_, [row](Window& window) {
    if (auto* list = dynamic_cast<ListView*>(&window)) list->UserDoubleClick(row);
  });
}

void GridView::keyPressEvent(QKeyEvent* event) {
  const Key key = ModelKey(*event);
  if (key != Key::kUp && key != Key::kDown && key != Key::kDelete) {
    // An ignored key event is passed by Qt to the parent widget.
    event->ignore();  // Enter and Escape go on to the dialog
    return;
  }
  sink_.Deliver(handle_, [key](Window& window) {
    if (auto* list = dynamic_cast<ListView*>(&window)) list->UserKey(key);
  });
}

}  // namespace ui::qt
