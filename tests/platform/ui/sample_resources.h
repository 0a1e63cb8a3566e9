#pragma once
// Small resource tables of the tests' own, in the shape a resource library
// declares them.

#include "platform/ui/resource_module.h"

namespace ui_test {

// Dialog of every control kind: entry dialog.
inline constexpr int kEntryDialog = 100;
inline constexpr int kNameEdit = 10;
inline constexpr int kDigitsEdit = 11;
inline constexpr int kFruitList = 12;   // drop-down list, sorted
inline constexpr int kNameCombo = 13;   // editable combo box
inline constexpr int kLetterList = 14;  // list box
inline constexpr int kCheck = 15;
inline constexpr int kIncomeRadio = 16;
inline constexpr int kExpenseRadio = 17;
inline constexpr int kDate = 18;
inline constexpr int kCountEdit = 20;  // read-only buddy of kSpin
inline constexpr int kSpin = 19;
inline constexpr int kRows = 21;  // list view
inline constexpr int kTabs = 22;
inline constexpr int kProgress = 23;
inline constexpr int kNotes = 24;  // multi-line edit taking Enter
inline constexpr int kAskButton = 25;
inline constexpr int kDisabledButton = 26;
inline constexpr int kHiddenButton = 27;
inline constexpr int kSecretEdit = 28;  // password

// A form view: tab strip, list view, a default button under the list, an edit.
inline constexpr int kForm = 200;
inline constexpr int kFormTabs = 1000;
inline constexpr int kFormList = 1001;
inline constexpr int kFormEdit = 1002;
inline constexpr int kFormAction = 32828;

inline constexpr int kFaultyDialog = 300;  // names control 5 twice
inline constexpr int kMissingDialog = 399;

inline constexpr int kFirstPage = 400;
inline constexpr int kSecondPage = 401;

inline constexpr int kMainMenu = 128;
inline constexpr int kNewCommand = 100;
inline constexpr int kDeleteCommand = 101;
inline constexpr int kCloseCommand = 102;
inline constexpr int kLandscapeCommand = 103;
inline constexpr int kDeepCommand = 104;
inline constexpr int kAboutCommand = 105;
inline constexpr int kSaveCommand = 106;

inline constexpr int kPopupMenu = 162;
inline constexpr int kPopupNew = 200;
inline constexpr int kPopupDelete = 201;
inline constexpr int kPopupUnhandled = 202;

inline constexpr int kAccelerators = 128;

inline constexpr int kTitleString = 1001;
inline constexpr int kQuestionString = 1027;
inline constexpr int kCountString = 2000;

const ui::ResourceModule& SampleModule();

}  // namespace ui_test
