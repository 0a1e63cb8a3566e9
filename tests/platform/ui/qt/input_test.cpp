// User input through real Qt events reaches the model once; changes made by
// code reach the widgets without coming back as notifications.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabBar>
#include <QTest>

#include "platform/ui/button.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/list_box.h"
#include "platform/ui/tab_strip.h"
#include "tests/platform/ui/qt/counting_dialog.h"
#include "tests/platform/ui/qt/qt_test_support.h"

namespace ui_qt_test {
namespace {

using Log = std::vector<std::string>;

class InputTest : public ::testing::Test {
 protected:
  // The module is linked before the dialog is created, because the dialog's template comes from
  // it. The log is cleared last, so that each test starts without lines from creating and showing
  // the dialog.
  void SetUp() override {
    chain_.Link(CountingModule());
    qt_ = std::make_unique<QtSystem>(chain_);
    dialog_ = std::make_unique<CountingDialog>(qt_->system);
    ASSERT_TRUE(dialog_->Create());
    ShownWidget(*qt_, *dialog_);
    dialog_->log.clear();
  }

  // Gives null when the control's widget is not a W. The id must belong to a control of the
  // dialog, as the item is dereferenced unchecked.
  template <typename W>
  W* Widget(int id) {
    return qobject_cast<W*>(qt_->backend.WidgetOf(*dialog_->Item(id)));
  }

  // Members are destroyed in reverse order: the dialog goes before the window system it uses, and
  // that before the resource chain.
  ui::ResourceChain chain_;
  std::unique_ptr<QtSystem> qt_;
  std::unique_ptr<CountingDialog> dialog_;
};

TEST_F(InputTest, TypedTextAndClicksReachTheModelOnceEach) {
  auto* field = Widget<QLineEdit>(kEdit);
  ASSERT_NE(field, nullptr);
  QTest::keyClicks(field, "12,5");
  EXPECT_EQ(dialog_->ItemText(kEdit), u"12,5");
  // Parentheses make four equal entries, one for each character of "12,5"; the braces used further
  // down list the entries themselves.
  EXPECT_EQ(dialog_->log, Log(4, "change 10"));

  dialog_->log.clear();
  QTest::mouseClick(Widget<QPushButton>(kPush), Qt::LeftButton);
  EXPECT_EQ(dialog_->log, Log{"command 12"});

  dialog_->log.clear();
  auto* check = Widget<QCheckBox>(kCheck);
  // The click goes near the left edge, onto the box. The default is the widget's centre, which may
  // lie beyond the caption, where a check box does not react.
  QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(5, check->height() / 2));
  EXPECT_EQ(dialog_->log, Log{"command 11"});
  EXPECT_TRUE(dialog_->IsChecked(kCheck));
  EXPECT_TRUE(Widget<QCheckBox>(kCheck)->isChecked());

  dialog_->log.clear();
  QTest::keyClick(Widget<QComboBox>(kCombo), Qt::Key_Down);
  // One Down key is previewed first, then gives a single selection change between a drop-down and
  // a close-up.
  EXPECT_EQ(dialog_->log, (Log{"preview " + std::to_string(static_cast<int>(ui::Key::kDown)),
                               "dropdown 13", "selchange 13", "closeup 13"}));
  EXPECT_EQ(dialog_->ItemAs<ui::ComboBox>(kCombo)->selection(),
            Widget<QComboBox>(kCombo)->currentIndex());
}

TEST_F(InputTest, ChangesByCodeShowWithoutEchoingBack) {
  dialog_->SetItemText(kEdit, u"xyz");  // an edit set from code notifies once, itself
  // A second "change 10" would mean that the line edit's own signal had come back to the model.
  EXPECT_EQ(dialog_->log, Log{"change 10"});
  EXPECT_EQ(Widget<QLineEdit>(kEdit)->text(), "xyz");

  dialog_->log.clear();
  dialog_->Check(kCheck, true);
  dialog_->ItemAs<ui::ComboBox>(kCombo)->SetSelection(2);
  auto* tabs = dialog_->ItemAs<ui::TabStrip>(kTabs);
  for (const char16_t* title : {u"Aperçu", u"Tables", u"Rapports"}) tabs->InsertTab(-1, title);
  tabs->SetSelection(1);
  // Unlike SetItemText, none of these calls from code announces anything.
  EXPECT_EQ(dialog_->log, Log{});
  EXPECT_TRUE(Widget<QCheckBox>(kCheck)->isChecked());
  EXPECT_EQ(Widget<QComboBox>(kCombo)->currentIndex(), 2);
  EXPECT_EQ(Widget<QTabBar>(kTabs)->count(), 3);
  EXPECT_EQ(Widget<QTabBar>(kTabs)->currentIndex(), 1);

  // The user's choice of another tab, by contrast, is announced.
  QTabBar* bar = Widget<QTabBar>(kTabs);
  // Tab 1 is selected, so clicking tab 2 is a real change; "selchanging" must come before
  // "selchange".
  QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(2).center());
  EXPECT_EQ(dialog_->log, (Log{"selchanging 14", "selchange 14"}));
  EXPECT_EQ(tabs->selection(), 2);
}

TEST_F(InputTest, TextsLongerThanOneLineStayWholeAndClickable) {
  // A check box two lines tall wraps its text in a label beside its box; a
  // click on that label is one click on the check box.
  auto* check = Widget<QCheckBox>(kTallCheck);
  auto* caption = check->findChild<QLabel*>();
  ASSERT_NE(caption, nullptr);
  // The label carries the caption, so the check box's own text stays empty and the words are not
  // drawn twice.
  EXPECT_TRUE(check->text().isEmpty());
  EXPECT_EQ(caption->text(), "Afficher le rappel au lancement du programme.");
  EXPECT_TRUE(caption->wordWrap());
  // Two bounds: the text needs more than one line's height at this width, so it did wrap, and no
  // more than the label has, so nothing is cut off.
  EXPECT_GT(caption->heightForWidth(caption->width()), caption->fontMetrics().height());
  EXPECT_LE(caption->heightForWidth(caption->width()), caption->height());
  QTest::mouseClick(caption, Qt::LeftButton);
  EXPECT_EQ(dialog_->log, Log{"command 16"});
  EXPECT_TRUE(dialog_->IsChecked(kTallCheck));
  EXPECT_TRUE(check->isChecked());
  dialog_->Check(kTallCheck, false);
  EXPECT_FALSE(check->isChecked());

  // A static text too wide for its one line keeps to it in a smaller font.
  auto* narrow = Widget<QLabel>(kNarrowText);
  EXPECT_FALSE(narrow->wordWrap());
  EXPECT_LT(narrow->font().pointSizeF(), QApplication::font().pointSizeF());
  // The smaller font has to be small enough for the whole text to fit the label's width.
  EXPECT_LE(narrow->fontMetrics().horizontalAdvance(narrow->text()), narrow->width());
  // One that fits keeps the application's font.
  EXPECT_EQ(Widget<QCheckBox>(kCheck)->text(), "&Vérifié");
  // The "&Montant" text has no id, so it is reached by its position in the template, second after
  // the tab strip.
  EXPECT_EQ(qobject_cast<QLabel*>(qt_->backend.WidgetOf(*dialog_->children()[1]))->font(),
            QApplication::font());
}

TEST_F(InputTest, DeleteUpAndDownGoToTheHoldersFirstThenTheControl) {
  const std::string preview = "preview ";
  auto* field = Widget<QLineEdit>(kEdit);
  dialog_->SetItemText(kEdit, u"xyz");
  dialog_->log.clear();
  // Setting the text leaves the cursor at the end, where Delete would remove nothing. From
  // position 0 it removes "x" and leaves "yz".
  field->setCursorPosition(0);
  QTest::keyClick(field, Qt::Key_Delete);
  EXPECT_EQ(dialog_->log,
            (Log{preview + std::to_string(static_cast<int>(ui::Key::kDelete)), "change 10"}));
  EXPECT_EQ(dialog_->ItemText(kEdit), u"yz");

  dialog_->log.clear();
  auto* list = Widget<QListWidget>(kList);
  QTest::keyClick(list, Qt::Key_Down);
  QTest::keyClick(list, Qt::Key_Down);
  const std::string down = preview + std::to_string(static_cast<int>(ui::Key::kDown));
  // The list starts without a selection: the first Down selects row 0 and the second row 1, each
  // previewed before the selection changes.
  EXPECT_EQ(dialog_->log, (Log{down, "selchange 17", down, "selchange 17"}));
  EXPECT_EQ(dialog_->ItemAs<ui::ListBox>(kList)->selection(), 1);
  EXPECT_EQ(list->currentRow(), 1);
}

TEST_F(InputTest, AControlOfAnUnknownKindShowsAsAnEmptyFrame) {
  auto* frame = Widget<QFrame>(kStranger);
  ASSERT_NE(frame, nullptr);
  // The cast also accepts classes derived from QFrame, such as QLabel, so the box shape is checked
  // as well.
  EXPECT_EQ(frame->frameShape(), QFrame::Box);
  EXPECT_TRUE(frame->isVisibleTo(frame->window()));
}

}  // namespace
}  // namespace ui_qt_test
