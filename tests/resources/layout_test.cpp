// Every template fits its screen, keeps its controls inside, and shows no two
// controls on top of each other.

#include <gmock/gmock.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/ui/style.h"
#include "tests/resources/library_test.h"

namespace res_test {
namespace {

using ::testing::IsEmpty;
using Kind = ui::ControlKind;

class resLayout : public LibraryTest {};

constexpr ui::Rect kWide{0, 0, 426, 123};
constexpr int kNarrowWidth = 155;
constexpr int kNarrowHeight = 158;
// Landscape form views, and the one landscape dialog.
constexpr int kWideForms[] = {129, 130, 131, 132, 133, 138, 139, 154, 158};
constexpr int kWideDialog = 176;

bool IsWideForm(int dialog) { return std::ranges::find(kWideForms, dialog) != std::end(kWideForms); }

bool Overlap(const ui::Rect& a, const ui::Rect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

bool Contains(const ui::Rect& outer, const ui::Rect& inner) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
         inner.y + inner.height <= outer.y + outer.height;
}

std::string Describe(const ui::DialogTemplate& dialog, const ui::ControlTemplate& control) {
  std::string text;  // ASCII is enough to recognise a label
  for (char16_t c : control.text) text += c < 0x80 ? static_cast<char>(c) : '?';
  return "dialog " + std::to_string(dialog.id) + " " + std::string(ui::KindName(control.kind)) + " " +
         (control.id == ui::kNoId ? "\"" + text + "\"" : std::to_string(control.id));
}

bool Hidden(const ui::ControlTemplate& control) { return control.style & ui::style::kHidden; }

// Group boxes and tab strips hold controls; a control may lie on one when it
// lies wholly within it.
bool Holds(const ui::ControlTemplate& outer, const ui::ControlTemplate& inner) {
  return (outer.kind == Kind::kGroupBox || outer.kind == Kind::kTabStrip) &&
         Contains(outer.rect, inner.rect);
}

// The overview's default button lies under its list on purpose: it makes the
// action key open the selected row.
bool CoveredOnPurpose(int dialog, const ui::ControlTemplate& a, const ui::ControlTemplate& b) {
  return dialog == 135 && a.id == 1001 && b.id == 32828 && Contains(a.rect, b.rect);
}

TEST_F(resLayout, TemplatesFitTheirScreen) {
  for (const ui::DialogTemplate& dialog : module().dialogs) {
    SCOPED_TRACE("dialog " + std::to_string(dialog.id));
    if (IsWideForm(dialog.id) || dialog.id == kWideDialog) {
      EXPECT_EQ(dialog.rect, kWide);
    } else {
      EXPECT_GT(dialog.rect.width, 0);
      EXPECT_GT(dialog.rect.height, 0);
      EXPECT_LE(dialog.rect.width, kNarrowWidth);
      EXPECT_LE(dialog.rect.height, kNarrowHeight);
    }
  }
}

TEST_F(resLayout, EveryControlLiesInsideItsTemplate) {
  std::vector<std::string> outside;
  for (const ui::DialogTemplate& dialog : module().dialogs) {
    const ui::Rect area{0, 0, dialog.rect.width, dialog.rect.height};
    for (const ui::ControlTemplate& control : dialog.controls) {
      if (control.rect.width <= 0 || control.rect.height <= 0 || !Contains(area, control.rect)) {
        outside.push_back(Describe(dialog, control));
      }
    }
  }
  EXPECT_THAT(outside, IsEmpty());
}

TEST_F(resLayout, NoTwoShownControlsOverlap) {
  std::vector<std::string> overlaps;
  for (const ui::DialogTemplate& dialog : module().dialogs) {
    const auto& controls = dialog.controls;
    for (std::size_t i = 0; i < controls.size(); ++i) {
      for (std::size_t j = i + 1; j < controls.size(); ++j) {
        const ui::ControlTemplate& a = controls[i];
        const ui::ControlTemplate& b = controls[j];
        if (!Overlap(a.rect, b.rect) || Hidden(a) || Hidden(b)) continue;
        if (Holds(a, b) || Holds(b, a) || CoveredOnPurpose(dialog.id, a, b)) continue;
        overlaps.push_back(Describe(dialog, a) + " overlaps " + Describe(dialog, b));
      }
    }
  }
  EXPECT_THAT(overlaps, IsEmpty());
}

TEST_F(resLayout, WideFormsShowTheTabStripAcrossTheTopAndEverythingBelowIt) {
  for (int id : kWideForms) {
    const ui::DialogTemplate* form = chain().FindDialog(id);
    ASSERT_NE(form, nullptr) << id;
    SCOPED_TRACE("form " + std::to_string(id));
    const auto tabs = std::ranges::find(form->controls, 1000, &ui::ControlTemplate::id);
    if (id == 130) {  // the empty form
      EXPECT_TRUE(form->controls.empty());
      continue;
    }
    ASSERT_NE(tabs, form->controls.end());
    EXPECT_EQ(tabs->rect.x, 0);
    EXPECT_EQ(tabs->rect.y, 0);
    EXPECT_EQ(tabs->rect.width, form->rect.width);
    EXPECT_FALSE(Hidden(*tabs));
    for (const ui::ControlTemplate& control : form->controls) {
      if (&control == &*tabs) continue;
      EXPECT_GE(control.rect.y, tabs->rect.y + tabs->rect.height) << Describe(*form, control);
    }
  }
}

// A radio button after any other control starts a new set, so that sets
// separated by other controls never untick each other.
TEST_F(resLayout, EveryRadioSetStartsAGroup) {
  std::vector<std::string> ungrouped;
  for (const ui::DialogTemplate& dialog : module().dialogs) {
    Kind previous = Kind::kStatic;
    for (const ui::ControlTemplate& control : dialog.controls) {
      if (control.kind == Kind::kRadio && previous != Kind::kRadio &&
          !(control.style & ui::style::kGroup)) {
        ungrouped.push_back(Describe(dialog, control));
      }
      previous = control.kind;
    }
  }
  EXPECT_THAT(ungrouped, IsEmpty());
}

// The planned payment editor's two sets stand next to each other.
TEST_F(resLayout, KindAndRepetitionOfAPlannedPaymentAreSeparateSets) {
  const ui::DialogTemplate* dialog = chain().FindDialog(140);
  ASSERT_NE(dialog, nullptr);
  const auto one_off = std::ranges::find(dialog->controls, 1092, &ui::ControlTemplate::id);
  ASSERT_NE(one_off, dialog->controls.end());
  EXPECT_TRUE(one_off->style & ui::style::kGroup);
}

}  // namespace
}  // namespace res_test
