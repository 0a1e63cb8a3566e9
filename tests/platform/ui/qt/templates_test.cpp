// Every dialog and form-view template of the resource library, opened with
// the Qt backend off-screen: it draws, each control's widget stands at its
// template place, and it closes again. With TALVERO_TEMPLATE_PNG_DIR set, each
// template's picture is saved there as <id>.png, to be looked at.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QImage>
#include <QPixmap>

#include <cstdlib>
#include <memory>
#include <set>
#include <string>

#include "platform/ui/control.h"
#include "platform/ui/dialog.h"
#include "platform/ui/frame.h"
#include "resources/resource_ids.h"
#include "tests/resources/library_test.h"
#include "tests/platform/ui/qt/qt_test_support.h"

namespace ui_qt_test {
namespace {

// The templates that are form views, shown inside the frame; all others are dialogs.
const std::set<int> kFormViews = {
    res::IDD_TABS_ONLY_VIEW, res::IDD_EMPTY_VIEW,  res::IDD_TABLES_VIEW,   res::IDD_MULTIMEDIA_VIEW,
    res::IDD_REPORTS_VIEW,   res::IDD_OVERVIEW,    res::IDD_BOOKING_VIEW,  res::IDD_PLANNED_VIEW,
    res::IDD_TRIPS_VIEW,     res::IDD_SELECTION_VIEW};

bool HasSeveralColours(const QImage& image) {
  const QRgb first = image.pixel(0, 0);
  for (int y = 0; y < image.height(); y += 2) {
    for (int x = 0; x < image.width(); x += 2) {
      if (image.pixel(x, y) != first) return true;
    }
  }
  return false;
}

class TemplatesTest : public res_test::LibraryTest {
 protected:
  // Checks that `holder` drew and that every control of `dialog` stands where
  // its template puts it, shown as its template says.
  void CheckDrawn(const ui::Window& holder, const ui::DialogTemplate& dialog) {
    QWidget* widget = ShownWidget(*qt_, holder);
    ASSERT_NE(widget, nullptr);
    const QImage image = widget->window()->grab().toImage();
    ASSERT_FALSE(image.isNull());
    if (const char* folder = std::getenv("TALVERO_TEMPLATE_PNG_DIR")) {
      EXPECT_TRUE(image.save(QString("%1/%2.png").arg(folder).arg(dialog.id)));
    }
    EXPECT_GT(image.width() * image.height(), 0);
    if (!dialog.controls.empty()) {
      EXPECT_TRUE(HasSeveralColours(image));
    }
    ASSERT_EQ(holder.children().size(), dialog.controls.size());
    for (std::size_t index = 0; index < dialog.controls.size(); ++index) {
      const ui::ControlTemplate& control = dialog.controls[index];
      const ui::Window& model = *holder.children()[index];
      QWidget* shown = qt_->backend.WidgetOf(model);
      ASSERT_NE(shown, nullptr) << "control " << control.id;
      const ui::Rect place = qt_->system.ToPixels(control.rect);
      const QRect geometry = shown->geometry();
      SCOPED_TRACE("control " + std::to_string(control.id) + " (" +
                   std::string(model.KindName()) + ")");
      EXPECT_EQ(geometry.x(), place.x);
      EXPECT_EQ(geometry.y(), place.y);
      EXPECT_EQ(geometry.width(), place.width);
      // A combo box's field keeps its own height; its template height is the dropped list's.
      if (qobject_cast<QComboBox*>(shown)) {
        EXPECT_LE(geometry.height(), place.height + shown->sizeHint().height());
      } else {
        EXPECT_EQ(geometry.height(), place.height);
      }
      EXPECT_EQ(shown->isVisibleTo(widget), model.IsShown());
    }
  }

  std::unique_ptr<QtSystem> qt_;  // a new one per template: closing the frame ends a run
};

TEST_F(TemplatesTest, EveryTemplateDrawsWithItsControlsInPlaceAndCloses) {
  const auto& dialogs = module().dialogs;
  EXPECT_EQ(dialogs.size(), 41u);
  for (const ui::DialogTemplate& dialog : dialogs) {
    SCOPED_TRACE("template " + std::to_string(dialog.id));
    qt_ = std::make_unique<QtSystem>(chain());
    if (kFormViews.contains(dialog.id)) {
      ui::Frame frame(qt_->system);
      ASSERT_TRUE(frame.Create(u"Talvero", res::IDR_MAINFRAME, res::IDR_MAINFRAME, 480, 272));
      ASSERT_TRUE(frame.SetView(std::make_unique<ui::FormView>(qt_->system, dialog.id), nullptr));
      frame.Show(true);
      CheckDrawn(*frame.active_view(), dialog);
      frame.Destroy();
      EXPECT_EQ(qt_->backend.WidgetOf(frame), nullptr);
    } else {
      ui::Dialog shown(qt_->system, dialog.id);
      ASSERT_TRUE(shown.Create());
      CheckDrawn(shown, dialog);
      shown.Destroy();
      EXPECT_EQ(qt_->backend.WidgetOf(shown), nullptr);
    }
  }
}

}  // namespace
}  // namespace ui_qt_test
