// The library holds every resource the program asks for, each control with
// the kind and styles the program relies on. The numbers here are written
// down from the program's contract, not taken from the library's header.

#include <gmock/gmock.h>

#include <algorithm>
#include <iterator>
#include <vector>

#include "platform/ui/resource_check.h"
#include "platform/ui/style.h"
#include "tests/resources/library_test.h"

namespace res_test {
namespace {

using ::testing::IsEmpty;
using Kind = ui::ControlKind;
namespace style = ui::style;

class resContents : public LibraryTest {};

// Ids are looked up within one kind of resource, so a number may serve more than once: 163 is a
// dialog here and a menu below, and 128 is a menu, an accelerator table and a string.
constexpr int kTemplates[] = {100, 129, 130, 131, 132, 133, 134, 135, 136, 137, 138, 139, 140, 141,
                              142, 153, 154, 155, 156, 157, 158, 159, 161, 163, 167, 168, 169, 170,
                              171, 172, 173, 174, 175, 176, 177, 178, 179, 180, 181, 182, 183};
constexpr int kMenus[] = {128, 162, 163, 164};
constexpr int kAccelerators[] = {128};
constexpr int kBitmaps[] = {151};

// The string catalogue: 128, 1001-1052, 1500-1526, the lookup defaults and
// the keys listed for 32771-32887, 57345-57670 and 61190-61247.
std::vector<int> CatalogueKeys() {
  // Ranges without gaps are filled by loops that include both ends: 1001 to 1052 gives 52 keys and
  // 1500 to 1526 gives 27. The other ranges have holes, so their keys are spelled out; 32777, for
  // example, is not asked for.
  std::vector<int> keys = {128};
  for (int key = 1001; key <= 1052; ++key) keys.push_back(key);
  for (int key = 1500; key <= 1526; ++key) keys.push_back(key);
  keys.insert(keys.end(), {10019, 10020, 10023, 10034, 10035, 10037, 10044, 10045, 10046, 10047,
                           10048, 10052});
  keys.insert(keys.end(),
              {32771, 32772, 32773, 32774, 32775, 32776, 32778, 32779, 32780, 32781, 32782, 32783,
               32784, 32785, 32786, 32787, 32788, 32789, 32790, 32791, 32792, 32793, 32794, 32795,
               32796, 32797, 32798, 32799, 32800, 32801, 32802, 32803, 32804, 32805, 32806, 32820,
               32821, 32822, 32823, 32824, 32825, 32826, 32827, 32828, 32829, 32830, 32831, 32832,
               32833, 32834, 32835, 32836, 32837, 32838, 32839, 32840, 32841, 32842, 32843, 32844,
               32847, 32848, 32849, 32850, 32851, 32852, 32853, 32854, 32855, 32856, 32857, 32858,
               32859, 32861, 32862, 32863, 32869, 32873, 32874, 32875, 32876, 32878, 32879, 32880,
               32881, 32882, 32883, 32884, 32885, 32886, 32887});
  keys.insert(keys.end(),
              {57345, 57346, 57632, 57633, 57634, 57635, 57637, 57643, 57644, 57664, 57665, 57670});
  keys.insert(keys.end(),
              {61190, 61203, 61204, 61205, 61206, 61207, 61208, 61209, 61210, 61211, 61212, 61213,
               61214, 61215, 61216, 61217, 61218, 61219, 61220, 61221, 61222, 61223, 61224, 61225,
               61226, 61227, 61228, 61229, 61230, 61231, 61232, 61233, 61234, 61235, 61236, 61237,
               61238, 61239, 61240, 61241, 61242, 61243, 61244, 61245, 61246, 61247});
  return keys;
}

// Needs no list of expected ids: the check looks for contradictions inside the module's own
// tables, such as an id declared twice or a bitmap whose pixel count does not fit its size. The
// tests after it compare the module with the numbers written down here.
TEST_F(resContents, ModuleHasNoFaults) { EXPECT_THAT(ui::FindResourceFaults(module()), IsEmpty()); }

TEST_F(resContents, EveryTemplateMenuTableStringAndBitmapOfTheContractIsThere) {
  const std::vector<int> strings = CatalogueKeys();
  // Guards the list itself, since a key dropped from it by mistake would simply no longer be
  // looked for. The parts add up to 1 + 52 + 27 + 12 + 91 + 12 + 46 = 241, so adding or removing a
  // key means changing this number as well.
  ASSERT_EQ(strings.size(), 241u);
  const ui::ResourceNeeds needs{.dialogs = kTemplates,
                                .menus = kMenus,
                                .accelerators = kAccelerators,
                                .strings = strings,
                                .bitmaps = kBitmaps};
  EXPECT_THAT(ui::FindMissingResources(chain(), needs), IsEmpty());
  // LoadString gives an empty text for an unknown id, so this loop fails for an absent string and
  // also for one that is declared with no text.
  for (int key : strings) EXPECT_FALSE(chain().LoadString(key).empty()) << "string " << key;
}

// Controls of one template that share a kind and the style bits that must
// be set (`with`) or must not be (`without`).
struct Expected {
  int dialog;
  Kind kind;
  // Ids within `dialog`. The kind and both style masks hold for each of them, so a control that
  // needs other styles goes into a group of its own.
  std::vector<int> controls;
  // Left at 0, the mask demands nothing: the style and 0 give 0, which equals the mask.
  std::uint32_t with = 0;
  // Styles named in neither mask are free to change without failing the test, so a group lists
  // only what the program depends on.
  std::uint32_t without = 0;
};

// The table is built on the first call and then shared, so the two passes of the test below go
// over the same groups.
const std::vector<Expected>& ExpectedControls() {
  // A template may have several groups of the same kind when the styles differ: in 170, check box
  // 1190 must be hidden while 1191 and 1207 must not be. Control ids mean something only together
  // with their dialog, as 1001 is a list box in 134 and a list view in 135. Templates 100, 130,
  // 137, 156, 176 and 177 have no group, so this table says nothing about their controls.
  static const std::vector<Expected> expected = {
      // Lookup tables and currencies
      {134, Kind::kListBox, {1001, 1002}, style::kSorted},
      {134, Kind::kEdit, {1011}},
      {134, Kind::kButton, {1012, 1009, 1010}},
      {134, Kind::kComboBox, {1194}, style::kEditable},
      {134, Kind::kStatic, {1219}},
      {131, Kind::kListBox, {1001, 1002}, style::kSorted},
      {131, Kind::kEdit, {1011}},
      {131, Kind::kButton, {1012, 1009, 1010}},
      {153, Kind::kComboBox, {1105, 1110, 1107}, style::kSorted, style::kEditable},
      {153, Kind::kEdit, {1111}},
      {153, Kind::kCheckBox, {1106}},
      {153, Kind::kDatePicker, {1108, 1109}, 0, style::kShowTime},
      {153, Kind::kButton, {1, 2}},
      // Shell, password, administration
      {169, Kind::kEdit, {1185}, style::kPassword},
      {169, Kind::kButton, {1}},
      {171, Kind::kCheckBox, {1189}},
      {171, Kind::kEdit, {1185, 1186}, style::kPassword},
      {171, Kind::kButton, {1}, style::kDefault},
      {171, Kind::kButton, {1092}},
      {168, Kind::kListBox, {1183}, style::kSorted},
      {168, Kind::kButton, {1010}},
      // Overview and bookings
      {135, Kind::kRadio, {1170, 1172, 1171}},
      {135, Kind::kButton, {1182, 1085, 1086}},
      {135, Kind::kCheckBox, {1186}},
      {135, Kind::kListView, {1001}, style::kSingleSelection | style::kOwnerDraw},
      {135, Kind::kButton, {32828}, style::kDefault},
      {135, Kind::kTabStrip, {1000}, style::kHidden},
      {136, Kind::kRadio, {1089, 1090}},
      {136, Kind::kComboBox, {1026}, style::kEditable | style::kSorted},
      {136, Kind::kDatePicker, {1013}, 0, style::kShowTime},
      {136, Kind::kComboBox, {1105, 1028, 1077, 1027}, style::kSorted, style::kEditable},
      {136, Kind::kStatic, {1088, 1153}},
      {136, Kind::kEdit, {1030, 1014}, 0, style::kReadOnly},
      {136, Kind::kCheckBox, {1171}},
      {136, Kind::kButton, {1035, 1093, 1094, 1092}},
      {136, Kind::kButton, {1033}, style::kDefault},
      {136, Kind::kButton, {32774}, style::kHidden | style::kDisabled},
      {136, Kind::kEdit, {1029, 1031}, style::kHidden},
      {136, Kind::kEdit, {1034}, style::kHidden | style::kMultiLine},
      {138, Kind::kEdit, {1026, 1028, 1029, 1031, 1083, 1013, 1030, 1014, 1027}, style::kReadOnly},
      {138, Kind::kStatic, {1088}},
      {138, Kind::kEdit, {1034}, style::kMultiLine, style::kReadOnly},
      {161, Kind::kEdit, {1173, 1178}, style::kReadOnly},
      {161, Kind::kComboBox, {1175}, 0, style::kEditable},
      {161, Kind::kEdit, {1141}, 0, style::kReadOnly},
      {161, Kind::kListView, {1174}, style::kOwnerDraw},
      {161, Kind::kButton, {1177, 1125, 1126}},
      {163, Kind::kRadio, {1089, 1090}, style::kDisabled},
      {163, Kind::kEdit, {1026, 1014}, 0, style::kReadOnly},
      {163, Kind::kComboBox, {1027, 1183, 1078, 1028}, 0, style::kEditable},
      {163, Kind::kEdit, {1030}, style::kReadOnly},
      {163, Kind::kStatic, {1088}},
      {163, Kind::kButton, {1033}, style::kDefault},
      {163, Kind::kButton, {1201}},
      {157, Kind::kEdit, {1149}, style::kMultiLine},
      {157, Kind::kButton, {1, 2}},
      {141, Kind::kStatic, {1091}},
      {141, Kind::kButton, {1, 2}},
      // Attachments
      {132, Kind::kEdit, {1013, 1014, 1015, 1016, 1086, 1087}, style::kReadOnly},
      {132, Kind::kStatic, {1088}},
      {132, Kind::kButton, {1005, 1009, 1011, 1007, 1006, 1008, 1010}},
      {183, Kind::kEdit, {1013, 1014, 1015, 1016, 1086, 1087}, style::kReadOnly},
      {183, Kind::kStatic, {1088}},
      {183, Kind::kButton, {1005, 1009, 1011, 1007, 1006, 1008, 1010}},
      {142, Kind::kEdit, {1093, 1095}},
      {142, Kind::kButton, {1094, 1096, 1, 2}},
      {142, Kind::kCheckBox, {1100, 1101}},
      // Budgets and alarms
      {182, Kind::kRadio, {1077, 1168, 1169}},
      {182, Kind::kStatic, {1211, 1197}},
      {182, Kind::kEdit, {1026, 1206, 1212, 1200}, style::kReadOnly},
      {182, Kind::kListView, {1133}, style::kOwnerDraw},
      {182, Kind::kButton, {1129, 2}},
      {181, Kind::kEdit, {1196}},
      {181, Kind::kButton, {1, 2}},
      {173, Kind::kStatic, {1211}},
      {173, Kind::kEdit, {1202}, style::kReadOnly},
      {173, Kind::kListBox, {1001}, style::kSorted},
      {173, Kind::kButton, {1}},
      {170, Kind::kCheckBox, {1190}, style::kHidden},
      {170, Kind::kCheckBox, {1191, 1207}, 0, style::kHidden},
      {170, Kind::kButton, {1}},
      // Planned payments
      {140, Kind::kRadio, {1090, 1089, 1092, 1091}},
      {140, Kind::kEdit, {1081}, style::kReadOnly},
      {140, Kind::kUpDown, {1056}, style::kAutoBuddy | style::kSetBuddyInt},
      {140, Kind::kStatic, {1208, 1155}},
      {140, Kind::kComboBox, {1029}, 0, style::kSorted | style::kEditable},
      {140, Kind::kDatePicker, {1031}},
      {140, Kind::kComboBox, {1039}, style::kEditable | style::kSorted},
      {140, Kind::kEdit, {1014, 1030}, 0, style::kReadOnly},
      {140, Kind::kComboBox, {1105, 1065, 1028, 1027}, style::kSorted, style::kEditable},
      {140, Kind::kEdit, {1032}, style::kReadOnly},
      {140, Kind::kButton, {1, 2}},
      {172, Kind::kCheckBox, {1191}, 0, style::kHidden},
      {172, Kind::kCheckBox, {1192}, style::kHidden},
      {172, Kind::kButton, {1, 1092}},
      {174, Kind::kListView, {1001}},
      {174, Kind::kButton, {1}},
      {139, Kind::kEdit, {1039, 1027, 1014, 1030}, 0, style::kReadOnly},
      {139, Kind::kComboBox, {1105, 1083, 1028}, 0, style::kEditable},
      {139, Kind::kDatePicker, {1031}},
      {139, Kind::kStatic, {1153}},
      {139, Kind::kListView, {1001}},
      {139, Kind::kButton, {1033}, style::kDefault},
      {139, Kind::kButton, {1043, 1044, 1010}},
      // Travel
      {167, Kind::kEdit, {1112, 1176, 1175, 1130}, 0, style::kReadOnly},
      {167, Kind::kComboBox, {1128}, style::kEditable, style::kSorted},
      {167, Kind::kComboBox, {1180, 1181, 1120, 1129, 1127}, 0, style::kEditable},
      {167, Kind::kDatePicker, {1114, 1115}},
      {167, Kind::kEdit, {1179, 1178}, style::kDigits},
      {167, Kind::kRadio, {1174, 1173}},
      {167, Kind::kButton, {1177, 1125}},
      {167, Kind::kButton, {1124}, style::kDefault},
      {155, Kind::kEdit, {1026}, style::kReadOnly},
      {155, Kind::kComboBox, {1142}, style::kEditable | style::kSorted},
      {155, Kind::kDatePicker, {1135}},
      {155, Kind::kEdit, {1139, 1141}, 0, style::kReadOnly},
      {155, Kind::kComboBox, {1134, 1136, 1105, 1077}, 0, style::kEditable},
      {155, Kind::kRadio, {1137, 1138}},
      {155, Kind::kCheckBox, {1171}},
      {155, Kind::kStatic, {1153}},
      {155, Kind::kButton, {1143}},
      {155, Kind::kButton, {1124}, style::kDefault},
      {175, Kind::kEdit, {1026}},
      {175, Kind::kButton, {1128, 1129, 1130, 1132, 1209}},
      {175, Kind::kCheckBox, {1192}},
      {154, Kind::kEdit, {1112, 1113}},
      {154, Kind::kDatePicker, {1114, 1115}},
      {154, Kind::kEdit, {1117, 1116}, style::kDigits},
      {154, Kind::kComboBox, {1118, 1119}},
      {154, Kind::kListView, {1121}},
      {154, Kind::kButton, {1122, 1124, 1125, 1123, 1143}},
      // Filters and reports
      {159, Kind::kComboBox, {1077, 1015, 1017}, 0, style::kEditable},
      {159, Kind::kDatePicker, {1016, 1018}},
      {159, Kind::kEdit, {1169, 1168, 1170}, style::kReadOnly},
      {159, Kind::kButton, {1167, 1171}},
      {178, Kind::kComboBox, {1077, 1015, 1017}, 0, style::kEditable},
      {178, Kind::kDatePicker, {1016, 1018}},
      {178, Kind::kEdit, {1169, 1168, 1170}, style::kReadOnly},
      {178, Kind::kButton, {1167, 1171}},
      {179, Kind::kRadio, {1182, 1174, 1173}},
      {179, Kind::kDatePicker, {1016, 1018}},
      {179, Kind::kEdit, {1168, 1214, 1215, 1213}, style::kReadOnly},
      {179, Kind::kButton, {1167, 1171}},
      {180, Kind::kEdit, {1216}},
      {180, Kind::kComboBox, {1077, 1015}, 0, style::kEditable},
      {180, Kind::kRadio, {1182, 1218, 1217}},
      {180, Kind::kEdit, {1168, 1214, 1215}, style::kReadOnly},
      {180, Kind::kButton, {1167, 1171}},
      {133, Kind::kRadio, {1067, 1068, 1069, 1145, 1146, 1147}},
      {133, Kind::kDatePicker, {1035, 1060}},
      {133, Kind::kComboBox, {1077, 1015, 1065, 1144}, 0, style::kEditable},
      {133, Kind::kCheckBox, {1083, 1084}},
      {133, Kind::kButton, {1071}},
      // The tab strip of every wide form
      {129, Kind::kTabStrip, {1000}},
      {131, Kind::kTabStrip, {1000}},
      {132, Kind::kTabStrip, {1000}},
      {133, Kind::kTabStrip, {1000}},
      {138, Kind::kTabStrip, {1000}},
      {139, Kind::kTabStrip, {1000}},
      {154, Kind::kTabStrip, {1000}},
      {158, Kind::kTabStrip, {1000}},
  };
  return expected;
}

TEST_F(resContents, ControlsHaveTheKindAndStylesTheProgramExpects) {
  // The groups are flattened to one need for each control, because FindMissingResources knows ids
  // and kinds but not styles. The group {134, kListBox, {1001, 1002}} becomes two needs, one for
  // each id.
  std::vector<ui::ControlNeed> needs;
  for (const Expected& group : ExpectedControls()) {
    for (int control : group.controls) needs.push_back({group.dialog, control, group.kind});
  }
  // An expectation rather than an assertion, so the styles of the controls that do exist are still
  // checked when others are missing.
  EXPECT_THAT(ui::FindMissingResources(chain(), {.controls = needs}), IsEmpty());

  for (const Expected& group : ExpectedControls()) {
    const ui::DialogTemplate* dialog = chain().FindDialog(group.dialog);
    // Has to stop the test, since the lines below read through the pointer.
    ASSERT_NE(dialog, nullptr) << group.dialog;
    for (int id : group.controls) {
      // Compares the id member of each control and stops at the first match. That is enough as
      // long as an id occurs once in a dialog, which ModuleHasNoFaults checks.
      const auto control = std::ranges::find(dialog->controls, id, &ui::ControlTemplate::id);
      if (control == dialog->controls.end()) continue;  // reported above
      // Comparing with the whole mask makes every bit in it count. Button 32774 of dialog 136 must
      // be both hidden and disabled; a mere test for non-zero would pass with one of the two.
      EXPECT_EQ(control->style & group.with, group.with) << "dialog " << group.dialog << " control " << id;
      // Here a single bit is enough to fail: the combo boxes of dialog 140 that must be neither
      // sorted nor editable are reported for either style.
      EXPECT_EQ(control->style & group.without, 0u) << "dialog " << group.dialog << " control " << id;
    }
  }
}

// The fault check asks only that some control stands before an up-down with kAutoBuddy. This test
// pins down which one, because a control inserted between the two would become the buddy without
// any other table changing.
TEST_F(resContents, CountSpinTakesTheCountFieldAsItsBuddy) {
  const ui::DialogTemplate* dialog = chain().FindDialog(140);
  ASSERT_NE(dialog, nullptr);
  const auto spin = std::ranges::find(dialog->controls, 1056, &ui::ControlTemplate::id);
  ASSERT_NE(spin, dialog->controls.end());
  // std::prev must not be called on the first control, so this assertion has to come before the
  // line that steps back.
  ASSERT_NE(spin, dialog->controls.begin());
  // 1081 is the read-only edit of dialog 140. The up-down carries kSetBuddyInt as well, so the
  // number it sets appears in whichever control stands here.
  EXPECT_EQ(std::prev(spin)->id, 1081);
}

TEST_F(resContents, LogoIsAPictureShownByTheAboutAndConfirmationBoxes) {
  const ui::BitmapTemplate* logo = chain().FindBitmap(151);
  ASSERT_NE(logo, nullptr);
  // The top byte of a pixel is its opacity, and only 0xFF counts as fully opaque: 0xFF102030
  // shifted right by 24 bits gives 0xFF and is counted, 0x80102030 gives 0x80 and is not.
  const auto opaque = std::count_if(logo->pixels.begin(), logo->pixels.end(),
                                    [](std::uint32_t pixel) { return (pixel >> 24) == 0xFF; });
  // The two bounds together rule out an empty picture, one without a single opaque pixel and a
  // solid rectangle: at least one pixel must be opaque and at least one must not be.
  EXPECT_GT(opaque, 0);
  // count_if returns a signed number and size() an unsigned one; the cast keeps the comparison
  // between signed values.
  EXPECT_LT(opaque, static_cast<long>(logo->pixels.size()));
  for (int dialog : {100, 141}) {
    const ui::DialogTemplate* box = chain().FindDialog(dialog);
    ASSERT_NE(box, nullptr);
    // Kind and bitmap id must match on the same control, so a picture control that shows another
    // bitmap does not count. Where it stands in the dialog and which id it has are left open.
    EXPECT_TRUE(std::any_of(box->controls.begin(), box->controls.end(), [](const ui::ControlTemplate& c) {
      return c.kind == Kind::kBitmap && c.bitmap == 151;
    })) << "dialog " << dialog;
  }
}

TEST_F(resContents, SubCategoryComboStartsWithItsTwoPlaceholderItems) {
  const ui::DialogTemplate* dialog = chain().FindDialog(134);
  ASSERT_NE(dialog, nullptr);
  // A find that comes up empty returns the end of the controls, which must not be read, hence the
  // assertion before the items are looked at.
  const auto combo = std::ranges::find(dialog->controls, 1194, &ui::ControlTemplate::id);
  ASSERT_NE(combo, dialog->controls.end());
  // Demands exactly these two items in this order, so a third item or a swap in the template fails
  // the test.
  EXPECT_THAT(combo->items, ::testing::ElementsAre(u"Schwarzgeld", u"Blaugeld"));
}

}  // namespace
}  // namespace res_test
