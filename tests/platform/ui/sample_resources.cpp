/*
 * Constant tables describe the dialogs, menus, accelerators and strings that the user-interface
 * tests run on, and SampleModule hands them out as one module. The tables build on each other from
 * the bottom up: item lists go into controls, controls into dialogs, and dialogs, menus and the
 * rest into kModule. Each level refers to the one before it, so an array has to be declared before
 * the table that uses it. Tests find an entry by the ids in the header, and several rely on the
 * exact texts, styles and order of controls.
 */
#include "tests/platform/ui/sample_resources.h"

#include "platform/ui/style.h"

namespace ui_test {
namespace {

using ui::ControlKind;
namespace style = ui::style;

// The fruits are out of alphabetical order, and kFruitList, which takes them, carries kSorted; the
// lists that take kNames and kLetters do not.
constexpr std::u16string_view kFruits[] = {u"Pear", u"apple", u"Éclair", u"banana"};
constexpr std::u16string_view kNames[] = {u"One", u"Two"};
constexpr std::u16string_view kLetters[] = {u"a", u"b", u"c"};

// Order matters here, not the size of the ids. kCountEdit (20) stands right before kSpin (19)
// because kAutoBuddy pairs the up-down with the control before it. kGroup stands on the first
// radio button and again on the date picker after the last one, which marks the two radio buttons
// off as one group.
constexpr ui::ControlTemplate kEntryControls[] = {
    {ui::kNoId, ControlKind::kStatic, u"Name", 0, {4, 4, 40, 8}},
    {kNameEdit, ControlKind::kEdit, u"", 0, {50, 4, 100, 12}},
    {kDigitsEdit, ControlKind::kEdit, u"", style::kDigits, {50, 18, 100, 12}},
    {kFruitList, ControlKind::kComboBox, u"", style::kSorted, {50, 32, 100, 60}, kFruits},
    {kNameCombo, ControlKind::kComboBox, u"", style::kEditable, {50, 46, 100, 60}, kNames},
    {kLetterList, ControlKind::kListBox, u"", 0, {50, 60, 100, 30}, kLetters},
    {kCheck, ControlKind::kCheckBox, u"Checked", 0, {4, 94, 60, 10}},
    {kIncomeRadio, ControlKind::kRadio, u"Income", style::kGroup, {4, 106, 60, 10}},
    {kExpenseRadio, ControlKind::kRadio, u"Expense", 0, {70, 106, 60, 10}},
    {kDate, ControlKind::kDatePicker, u"", style::kGroup, {4, 118, 80, 12}},
    {kCountEdit, ControlKind::kEdit, u"", style::kReadOnly, {90, 118, 30, 12}},
    {kSpin, ControlKind::kUpDown, u"", style::kAutoBuddy | style::kSetBuddyInt, {120, 118, 10, 12}},
    {kRows,
     ControlKind::kListView,
     u"",
     style::kSingleSelection | style::kOwnerDraw,
     {4, 132, 150, 40}},
    {kTabs, ControlKind::kTabStrip, u"", 0, {4, 174, 150, 12}},
    {kProgress, ControlKind::kProgressBar, u"", 0, {4, 188, 150, 8}},
    {kNotes, ControlKind::kEdit, u"", style::kMultiLine | style::kWantReturn, {4, 198, 150, 24}},
    {kAskButton, ControlKind::kButton, u"Ask", 0, {4, 226, 40, 14}},
    {kDisabledButton, ControlKind::kButton, u"Disabled", style::kDisabled, {48, 226, 40, 14}},
    {kHiddenButton, ControlKind::kButton, u"Hidden", style::kHidden, {92, 226, 40, 14}},
    {kSecretEdit, ControlKind::kEdit, u"", style::kPassword, {4, 242, 80, 12}},
    {ui::kIdOk, ControlKind::kButton, u"OK", style::kDefault, {60, 258, 40, 14}},
    {ui::kIdCancel, ControlKind::kButton, u"Cancel", 0, {104, 258, 40, 14}},
};

constexpr ui::ControlTemplate kFormControls[] = {
    {kFormTabs, ControlKind::kTabStrip, u"", 0, {0, 0, 200, 12}},
    {kFormAction, ControlKind::kButton, u"Open", style::kDefault, {4, 20, 40, 14}},
    {kFormList, ControlKind::kListView, u"", style::kSingleSelection, {4, 16, 190, 80}},
    {kFormEdit, ControlKind::kEdit, u"", 0, {4, 100, 100, 12}},
};

// The repeated id 5 is the one fault the resource check is expected to report for this module, so
// a second fault in these tables would fail that test.
constexpr ui::ControlTemplate kFaultyControls[] = {
    {5, ControlKind::kEdit, u"", 0, {4, 4, 40, 12}},
    {5, ControlKind::kButton, u"Again", 0, {4, 20, 40, 14}},
};

// Both pages use id 10, since control ids have to be unique only within one dialog.
constexpr ui::ControlTemplate kFirstPageControls[] = {
    {10, ControlKind::kEdit, u"", 0, {4, 4, 80, 12}},
    {11, ControlKind::kCheckBox, u"Keep", 0, {4, 20, 80, 10}},
};

constexpr ui::ControlTemplate kSecondPageControls[] = {
    {10, ControlKind::kEdit, u"", 0, {4, 4, 80, 12}},
};

constexpr ui::DialogTemplate kDialogs[] = {
    {kEntryDialog, u"Entry", {0, 0, 160, 276}, kEntryControls},
    {kForm, u"", {0, 0, 200, 120}, kFormControls},
    {kFaultyDialog, u"Faulty", {0, 0, 100, 60}, kFaultyControls},
    {kFirstPage, u"First", {0, 0, 120, 60}, kFirstPageControls},
    {kSecondPage, u"Second", {0, 0, 120, 40}, kSecondPageControls},
};

// The menu tree is written flat, with the depth as first number: an item hangs under the nearest
// one before it that is a level higher. Deep (2) thus belongs to More (1), which belongs to
// Settings (0). Depth may grow by only one from an item to the next.
constexpr ui::MenuItemTemplate kMainMenuItems[] = {
    {0, u"&File"},
    {1, u"&New", kNewCommand},
    {1, u"&Delete", kDeleteCommand},
    {1, u""},
    {1, u"&Close", kCloseCommand},
    {0, u"&Settings"},
    {1, u"Landscape only", kLandscapeCommand},
    {1, u"More"},
    {2, u"Deep", kDeepCommand},
    {0, u"&Help"},
    {1, u"About", kAboutCommand},
};

constexpr ui::MenuItemTemplate kPopupItems[] = {
    {0, u"Entries"},
    {1, u"New", kPopupNew},
    {1, u"Delete", kPopupDelete},
    {1, u"Unhandled", kPopupUnhandled},
};

constexpr ui::MenuTemplate kMenus[] = {
    {kMainMenu, kMainMenuItems},
    {kPopupMenu, kPopupItems},
};

// No menu item above carries kSaveCommand, so Ctrl+S is the only entry in these tables that leads
// to it; F1 shares its command with the About item.
constexpr ui::AcceleratorTemplate kAcceleratorEntries[] = {
    {static_cast<ui::Key>('S'), ui::kCtrl, kSaveCommand},
    {ui::Key::kF1, ui::kNoModifier, kAboutCommand},
};

constexpr ui::AcceleratorTable kAcceleratorTables[] = {{kAccelerators, kAcceleratorEntries}};

constexpr ui::StringEntry kStrings[] = {
    {kTitleString, u"Sample "},
    {kQuestionString, u"Really delete?"},
    {kCountString, u"%1 of %2 done, 100%"},
};

// Lives as long as the program, like the arrays it refers to, so the reference SampleModule
// returns stays valid.
constexpr ui::ResourceModule kModule{
    .name = "sample",
    .dialogs = kDialogs,
    .menus = kMenus,
    .accelerators = kAcceleratorTables,
    .strings = kStrings,
};

}  // namespace

const ui::ResourceModule& SampleModule() { return kModule; }

}  // namespace ui_test
