#pragma once
// The resources of one module (the program itself, or a resource library) as
// plain constant tables: dialog and form-view templates, menus, accelerator
// tables, strings and bitmaps, each found by its number.
//
// A resource library declares its tables as constexpr data and exports one
// function, named kModuleEntryPoint, that returns its module:
//
//   constexpr ui::StringEntry kStrings[] = {{1001, u"Title"}};
//   constexpr ui::ResourceModule kModule{.name = "Sample", .strings = kStrings};
//   extern "C" const ui::ResourceModule* ui_resource_module() { return &kModule; }
//
// ResourceLibrary loads such a library and links its module into a chain.

#include <cstdint>
#include <span>
#include <string_view>

#include "platform/ui/types.h"

namespace ui {

enum class ControlKind : std::uint8_t {
  kStatic,  // static text
  kBitmap,  // a bitmap resource
  kGroupBox,
  kEdit,
  kButton,  // push button; style::kDefault makes it the default button
  kCheckBox,
  kRadio,
  kComboBox,
  kListBox,
  kListView,
  kDatePicker,
  kUpDown,
  kTabStrip,
  kProgressBar,
};

// "edit", "combo box", ... for diagnostics and dumps.
std::string_view KindName(ControlKind kind);

struct ControlTemplate {
  int id = kNoId;
  ControlKind kind = ControlKind::kStatic;
  std::u16string_view text = {};
  std::uint32_t style = 0;                          // ui::style bits
  Rect rect = {};                                   // dialog units
  std::span<const std::u16string_view> items = {};  // initial combo or list box items
  int bitmap = 0;                                   // kBitmap: the bitmap's number
};

struct DialogTemplate {
  int id = 0;
  std::u16string_view caption = {};
  Rect rect = {};  // dialog units; a form view or page fills its parent instead
  std::span<const ControlTemplate> controls = {};
};

inline constexpr std::uint32_t kMenuDisabled = 1u << 0;
inline constexpr std::uint32_t kMenuChecked = 1u << 1;

// One line of a menu outline. Depth 0 is the menu's top row; an item followed
// by items one level deeper opens them as its pop-up. An item with empty text
// and command 0 is a separator.
struct MenuItemTemplate {
  int depth = 0;
  std::u16string_view text = {};
  int command = 0;
  std::uint32_t flags = 0;  // kMenuDisabled, kMenuChecked
};

struct MenuTemplate {
  int id = 0;
  std::span<const MenuItemTemplate> items = {};
};

struct AcceleratorTemplate {
  Key key = Key::kNone;
  std::uint8_t modifiers = kNoModifier;  // ui::Modifier bits
  int command = 0;
};

struct AcceleratorTable {
  int id = 0;
  std::span<const AcceleratorTemplate> entries = {};
};

struct StringEntry {
  int id = 0;
  std::u16string_view text = {};
};

// Pixels as 0xAARRGGBB, row after row from the top.
struct BitmapTemplate {
  int id = 0;
  int width = 0;
  int height = 0;
  std::span<const std::uint32_t> pixels = {};
};

struct ResourceModule {
  std::string_view name = {};  // for diagnostics
  std::span<const DialogTemplate> dialogs = {};
  std::span<const MenuTemplate> menus = {};
  std::span<const AcceleratorTable> accelerators = {};
  std::span<const StringEntry> strings = {};
  std::span<const BitmapTemplate> bitmaps = {};
};

// The name of the function a resource library exports, and its type.
inline constexpr char kModuleEntryPoint[] = "ui_resource_module";
using ModuleEntryPoint = const ResourceModule* (*)();

}  // namespace ui
