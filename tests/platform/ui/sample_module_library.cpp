// A resource library as a program would load it: plain tables and the one
// exported function.

#include "platform/ui/resource_module.h"

namespace {

constexpr ui::StringEntry kStrings[] = {
    {1001, u"Title from the library"},
    {7000, u"Only in the library"},
};

constexpr ui::ControlTemplate kControls[] = {
    {1, ui::ControlKind::kButton, u"OK", 0, {4, 4, 40, 14}},
};

constexpr ui::DialogTemplate kDialogs[] = {{7100, u"Library dialog", {0, 0, 60, 30}, kControls}};

constexpr ui::ResourceModule kModule{.name = "library", .dialogs = kDialogs, .strings = kStrings};

}  // namespace

extern "C" const ui::ResourceModule* ui_resource_module() { return &kModule; }
