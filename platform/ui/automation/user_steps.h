#pragma once
// The steps of automation as functions over the model, one per step of the
// script language. Each step runs on the user-interface thread: it checks
// what a user could do and writes its verdict first; only when the verdict is
// ok does it perform the input, which may then block in a nested loop.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "platform/ui/status.h"
#include "platform/ui/types.h"

namespace ui {

class WindowSystem;

namespace steps {

using Step = std::function<void(WindowSystem& system, Status& verdict)>;

// Input
Step Command(int command);
Step Click(int control);
Step Type(int control, std::u16string text);
Step Set(int control, std::u16string text);
Step SelectText(int control, std::u16string text);
Step SelectIndex(int control, int index);
Step PickDate(int control, DateTime value);
Step Focus(int control);
Step RowIndex(int control, int row);
Step RowText(int control, std::u16string text);
Step DoubleClick(int control, int row);
Step Header(int control, int column);
Step PressKey(int control, Key key);
Step Spin(int control, int steps);
Step Tab(int index);
Step Page(int index);
Step Choose(int command);
Step Answer(int answer);
// nullopt: cancel.
Step File(std::optional<std::filesystem::path> path);
Step Close();
// Closes the main window as its user would; fails while a dialog, message
// box or pop-up menu is open over it.
Step CloseMainWindow();
Step Resize(int width, int height);
Step Screenshot(std::filesystem::path file);

// Expectations: the verdict only, nothing performed.
Step ExpectDialog(int id);
Step ExpectMessage(int string_id, std::optional<std::u16string> text);
Step ExpectNone();
Step ExpectCaption(std::u16string caption);
Step ExpectText(int control, std::u16string text);
// In pairs: a property, then its opposite.
enum class Condition {
  kEnabled, kDisabled, kVisible, kHidden, kChecked, kUnchecked, kReadOnly, kWritable
};
Step ExpectCondition(int control, Condition condition);
Step ExpectSelected(int control, std::u16string text);
Step ExpectRows(int control, int rows);
Step ExpectCell(int control, int row, int column, std::u16string text);
enum class MenuState { kEnabled, kDisabled, kAbsent };
Step ExpectMenu(int command, MenuState state);

}  // namespace steps
}  // namespace ui
