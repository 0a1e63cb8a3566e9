/*
 * Builds a dialog from templates held in this module and turns what happens to it into short lines
 * of text. The message map sends notifications and commands from any control to two handlers,
 * while previewed keys arrive through an override; all three append to the same log, so its order
 * is the order of arrival. A test links CountingModule into its resource chain before it creates
 * the dialog.
 */
#include "tests/platform/ui/qt/counting_dialog.h"

#include "platform/ui/message_map.h"
#include "platform/ui/style.h"

namespace ui_qt_test {
namespace {

// The combo box and the list box share these items, so valid selections in both are 0 to 2.
constexpr std::u16string_view kComboItems[] = {u"Espèces", u"Carte", u"Chèque"};
// Order matters: the "&Montant" text has no id, and the input tests find it as child 1, after the
// tab strip.
constexpr ui::ControlTemplate kControls[] = {
    {kTabs, ui::ControlKind::kTabStrip, u"", 0, {0, 0, 150, 14}},
    {ui::kNoId, ui::ControlKind::kStatic, u"&Montant", 0, {4, 20, 40, 10}},
    {kEdit, ui::ControlKind::kEdit, u"", 0, {46, 18, 100, 12}},
    {kCheck, ui::ControlKind::kCheckBox, u"&Vérifié", 0, {4, 34, 80, 10}},
    {kCombo, ui::ControlKind::kComboBox, u"", 0, {4, 48, 100, 60}, kComboItems},
    {kStranger, static_cast<ui::ControlKind>(99), u"", 0, {4, 64, 40, 12}},
    {kPush, ui::ControlKind::kButton, u"&Appliquer", 0, {4, 80, 50, 14}},
    {ui::kIdOk, ui::ControlKind::kButton, u"OK", ui::style::kDefault, {96, 80, 50, 14}},
    {kTallCheck, ui::ControlKind::kCheckBox, u"Afficher le rappel au lancement du programme.", 0,
     {4, 98, 90, 20}},
    {kList, ui::ControlKind::kListBox, u"", 0, {4, 120, 60, 30}, kComboItems},
    {kNarrowText, ui::ControlKind::kStatic, u"Facteur de conversion", 0, {70, 120, 62, 10}},
};
constexpr ui::DialogTemplate kDialogs[] = {
    {kCountingDialog, u"Compter", {0, 0, 150, 154}, kControls}};
constexpr ui::ResourceModule kModule{.name = "counting", .dialogs = kDialogs};

// A code without a name here still gives a readable line, "notify" and its number.
std::string CodeName(ui::Notify code) {
  switch (code) {
    case ui::Notify::kChange:
      return "change";
    case ui::Notify::kEditChange:
      return "editchange";
    case ui::Notify::kSelChange:
      return "selchange";
    case ui::Notify::kSelChanging:
      return "selchanging";
    case ui::Notify::kDropDown:
      return "dropdown";
    case ui::Notify::kCloseUp:
      return "closeup";
    default:
      return "notify " + std::to_string(static_cast<int>(code));
  }
}

}  // namespace

const ui::ResourceModule& CountingModule() { return kModule; }

// Focus notifications have no entry, since clicks in a test would otherwise add lines for focus.
// The command range includes kIdOk, and its handler only logs.
const ui::MessageMap* CountingDialog::GetMessageMap() const {
  using N = ui::Notify;
  constexpr int kAny = ui::kAnyControl;
  static constexpr ui::MessageEntry kEntries[] = {
      ui::OnNotify<&CountingDialog::OnAnyNotify>(N::kChange, kAny),
      ui::OnNotify<&CountingDialog::OnAnyNotify>(N::kEditChange, kAny),
      ui::OnNotify<&CountingDialog::OnAnyNotify>(N::kSelChange, kAny),
      ui::OnNotify<&CountingDialog::OnAnyNotify>(N::kSelChanging, kAny),
      ui::OnNotify<&CountingDialog::OnAnyNotify>(N::kDropDown, kAny),
      ui::OnNotify<&CountingDialog::OnAnyNotify>(N::kCloseUp, kAny),
      ui::OnCommandRange<&CountingDialog::OnAnyCommand>(0, 0xFFFF),
  };
  static const ui::MessageMap kMap{kEntries, ui::Dialog::GetMessageMap()};
  return &kMap;
}

void CountingDialog::OnAnyNotify(ui::Event& event) {
  log.push_back(CodeName(event.code) + " " + std::to_string(event.id));
}

// The key is logged as its enum number, so expected lines are built with the same cast.
void CountingDialog::PreviewKey(ui::Key key) {
  log.push_back("preview " + std::to_string(static_cast<int>(key)));
}

void CountingDialog::OnAnyCommand(ui::Event& event) {
  log.push_back("command " + std::to_string(event.id));
}

}  // namespace ui_qt_test
