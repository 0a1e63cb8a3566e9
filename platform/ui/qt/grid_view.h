#pragma once
// The widget of a list view: a header and rows painted straight from the
// model's ListView (no copy is kept), as the program's grid list draws them
// when the view is owner-drawn: the selected row in the highlight colour,
// rows with a background of their own (the light and dark marks) in it, the
// leading column without data in the button-face colour, thin cell borders,
// and texts 2 pixels in and 1 down, cut by characters from their end until
// they fit. Header clicks, row clicks, double clicks and keys become the
// model's input.

#include <QAbstractScrollArea>

#include "platform/ui/qt/input_sink.h"

namespace ui {
class ListView;
}

namespace ui::qt {

class GridView : public QAbstractScrollArea {
 public:
  GridView(Handle handle, InputSink& sink, QWidget* parent);

  // The model changed: new scroll ranges, the selected row into view, repaint.
  void Refresh();
  int header_height() const;
  int row_height() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  ListView* Model() const;
  // The row under viewport point y (-1 for the header or below the rows).
  int RowAt(int y) const;
  int ColumnAt(int x) const;
  void UpdateScrollRanges();
  void ScrollToSelection();

  Handle handle_;
  InputSink& sink_;
  int last_selected_ = -1;
};

}  // namespace ui::qt
