/*
 * Runs a set of pages as one modal window, sized to the largest page, with a tab strip above and a
 * row of buttons below. DoModal checks the templates, builds the sheet and loops until EndDialog
 * sets ended_. Pages are created lazily by ShowPage, which alone moves active_ from one page to
 * another while the sheet runs. Leaving a page takes its OnKillActive consent first, whether
 * through a tab, SetActivePage or OK; Cancel does not ask.
 */
#include "platform/ui/property_sheet.h"

#include <algorithm>

#include "platform/ui/modal_owner.h"
#include "platform/ui/style.h"
#include "platform/ui/tab_strip.h"
#include "platform/ui/window_system.h"

namespace ui {
namespace {

// Layout in dialog units: margins around the tab strip, the page area and
// the row of buttons under it.
constexpr int kMargin = 7;
constexpr int kTabHeight = 14;
constexpr int kButtonWidth = 50;
constexpr int kButtonHeight = 14;

}  // namespace

PropertySheet::PropertySheet(WindowSystem& system, std::u16string_view caption) : Window(system) {
  text_ = caption;
}

PropertySheet::~PropertySheet() { Destroy(); }

const MessageMap* PropertySheet::GetMessageMap() const {
  static constexpr MessageEntry kEntries[] = {
      OnCommand<&PropertySheet::PressOk>(kIdOk),
      OnCommand<&PropertySheet::PressCancel>(kIdCancel),
      OnNotify<&PropertySheet::OnTabChanging>(Notify::kSelChanging, kTabsId),
      OnNotify<&PropertySheet::OnTabChanged>(Notify::kSelChange, kTabsId),
  };
  // The map is built once and chains to the base class's, so messages without an entry here can
  // still match there. It views kEntries, which must therefore be static too.
  static const MessageMap kMap{kEntries, Window::GetMessageMap()};
  return &kMap;
}

void PropertySheet::AddPage(PropertyPage& page) {
  page.sheet_ = this;
  pages_.push_back(&page);
}

PropertyPage* PropertySheet::page(int index) const {
  return index >= 0 && index < page_count() ? pages_[index] : nullptr;
}

int PropertySheet::DoModal() {
  if (system().quitting() || IsCreated() || pages_.empty()) return -1;
  Rect page_area{kMargin, kMargin + kTabHeight, 0, 0};
  // Every template is checked before anything is created, which is why ShowPage and
  // CreateOwnControls can dereference LoadTemplate() unchecked. Width and height grow separately:
  // pages of 200x100 and 150x120 give an area of 200x120.
  for (PropertyPage* page : pages_) {
    const DialogTemplate* form = page->LoadTemplate();
    if (!form) return -1;
    page_area.width = std::max(page_area.width, form->rect.width);
    page_area.height = std::max(page_area.height, form->rect.height);
  }
  ModalOwner owner(system());
  const int width = page_area.width + 2 * kMargin;
  // A page area 100 high starts at y 21, so the sheet is 21 + 100 + 14 + 14 = 149 high: the
  // buttons take 128 to 142, with a margin of 7 on either side.
  const int height = page_area.y + page_area.height + 2 * kMargin + kButtonHeight;
  // A copy, so that the view given to Attach does not point into the window's own text_.
  const std::u16string caption = text_;
  Attach(nullptr, 0, caption, 0, system().ToPixels(Rect{0, 0, width, height}));
  if (!system().main_window()) system().SetMainWindow(this);
  // The member is in pixels, for building pages; the local of nearly the same name stays in dialog
  // units, for the sheet's own controls.
  page_area_ = system().ToPixels(page_area);
  CreateOwnControls(page_area);
  // Reset before the first page shows, because its OnInitDialog or OnSetActive may already call
  // EndDialog; the sheet is then not shown.
  ended_ = false;
  result_ = -1;
  active_ = -1;
  ShowPage(0);
  if (!ended_) Show(true);
  system().RunModalLoop([this] { return ended_; });
  // The loop can also return without EndDialog, which counts as -1.
  const int result = ended_ ? result_ : -1;
  owner.Release();
  Destroy();
  return result;
}

void PropertySheet::EndDialog(int result) {
  ended_ = true;
  result_ = result;
}

bool PropertySheet::SetActivePage(int index) {
  if (!page(index)) return false;
  if (index == active_) return true;
  if (active_page() && !active_page()->OnKillActive()) return false;
  // The strip is moved only after the page agreed, so a refusal leaves tab and page in step.
  if (auto* tabs = ItemAs<TabStrip>(kTabsId)) tabs->SetSelection(index);
  ShowPage(index);
  return true;
}

// The shown page comes first, so a control of its own hides a sheet control with the same number.
Window* PropertySheet::FindControl(int id) const {
  Window* control = active_page() ? active_page()->Item(id) : nullptr;
  return control ? control : Item(id);
}

bool PropertySheet::HandleDialogKey(Key key) {
  const int command = key == Key::kEnter ? kIdOk : key == Key::kEscape ? kIdCancel : 0;
  if (command == 0) return false;
  const Window* button = Item(command);
  // A disabled button is not pressed, but the key still counts as handled.
  if (button && button->IsEnabled()) SendCommand(command);
  return true;
}

void PropertySheet::UserSelectPage(int index) {
  if (auto* tabs = ItemAs<TabStrip>(kTabsId)) tabs->UserSelect(index);
}

void PropertySheet::OnClose() {
  if (active_page()) {
    active_page()->Close();
  } else {
    SendCommand(kIdCancel);
  }
}

void PropertySheet::PressOk() {
  if (active_page() && !active_page()->OnKillActive()) return;
  for (PropertyPage* page : pages_) {
    if (page->IsCreated()) page->OnOK();
  }
  EndDialog(kIdOk);
}

void PropertySheet::PressCancel() {
  for (PropertyPage* page : pages_) {
    if (page->IsCreated()) page->OnCancel();
  }
  EndDialog(kIdCancel);
}

void PropertySheet::OnTabChanging(Event& event) {
  if (active_page() && !active_page()->OnKillActive()) event.refuse = true;
}

// Does not ask OnKillActive again: OnTabChanging did so before the selection moved.
void PropertySheet::OnTabChanged() {
  if (auto* tabs = ItemAs<TabStrip>(kTabsId)) ShowPage(tabs->selection());
}

void PropertySheet::ShowPage(int index) {
  PropertyPage* next = page(index);
  if (!next || index == active_) return;
  if (PropertyPage* previous = active_page()) previous->Show(false);
  // Set after the previous page is looked up through active_, and before the new one is built, so
  // that active_page() already names the new page in its OnInitDialog.
  active_ = index;
  if (!next->IsCreated()) {
    next->Build(this, *next->LoadTemplate(), page_area_);
    if (next->OnInitDialog()) next->FocusFirstControl();
  } else {
    next->Show(true);
  }
  next->OnSetActive();
}

void PropertySheet::CreateOwnControls(const Rect& page_area) {
  const int buttons_y = page_area.y + page_area.height + kMargin;
  const int right = page_area.x + page_area.width;
  // Slots count from the right edge, 4 units apart. With `right` at 207, slot 1 spans 157 to 207
  // and slot 2 spans 103 to 153.
  auto button_at = [&](int slot) {
    return Rect{right - slot * (kButtonWidth + 4) + 4, buttons_y, kButtonWidth, kButtonHeight};
  };
  // Buttons not asked for are still created, only hidden, and may then share a slot with a visible
  // one.
  const std::uint32_t apply = show_apply_ ? 0 : style::kHidden;
  const std::uint32_t help = show_help_ ? 0 : style::kHidden;
  const int slots = 2 + (show_apply_ ? 1 : 0) + (show_help_ ? 1 : 0);
  const ControlTemplate controls[] = {
      {kTabsId, ControlKind::kTabStrip, u"", 0,
       Rect{page_area.x, kMargin, page_area.width, kTabHeight}},
      {kIdOk, ControlKind::kButton, u"OK", style::kDefault, button_at(slots)},
      {kIdCancel, ControlKind::kButton, u"Cancel", 0, button_at(slots - 1)},
      {kApplyId, ControlKind::kButton, u"Apply", apply, button_at(show_help_ ? 2 : 1)},
      {kHelpId, ControlKind::kButton, u"Help", help, button_at(1)},
  };
  for (const ControlTemplate& control : controls) CreateControl(control);
  auto* tabs = ItemAs<TabStrip>(kTabsId);
  // Tabs must stand in the order of pages_, since OnTabChanged uses the strip's selection as a
  // page index.
  for (PropertyPage* page : pages_) tabs->InsertTab(-1, page->LoadTemplate()->caption);
}

}  // namespace ui
