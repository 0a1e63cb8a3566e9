// The resource chain, resource libraries, and the checks over whole tables.

#include <gmock/gmock.h>

#include "platform/ui/format_text.h"
#include "platform/ui/resource_check.h"
#include "platform/ui/resource_library.h"
#include "platform/ui/style.h"
#include "platform/ui/text_compare.h"
#include "tests/platform/ui/sample_resources.h"

namespace ui_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST(uiResourceChain, ProgramModuleComesFirstAndALibraryLinksInAndOut) {
  ui::ResourceChain chain;
  chain.Link(SampleModule());
  std::string error;
  {
    auto library = ui::ResourceLibrary::Load(chain, UI_TEST_MODULE_PATH, &error);
    ASSERT_NE(library, nullptr) << error;
    EXPECT_EQ(library->module().name, "library");
    // Both modules declare string 1001. The sample module was linked first, so its text wins over
    // "Title from the library"; 7000 and 7100 exist in the library alone and are found further
    // down the chain.
    EXPECT_EQ(chain.LoadString(kTitleString), u"Sample ");
    EXPECT_EQ(chain.LoadString(7000), u"Only in the library");
    ASSERT_NE(chain.FindDialog(7100), nullptr);
    EXPECT_EQ(chain.FindDialog(7100)->caption, u"Library dialog");
  }
  // The library object died at the closing brace and took its module out of the chain, so its
  // string and dialog are gone while dialog 100 of the sample module stays. The chain is declared
  // outside the block and so outlives the library.
  EXPECT_EQ(chain.LoadString(7000), u"");
  EXPECT_EQ(chain.FindDialog(7100), nullptr);
  EXPECT_NE(chain.FindDialog(kEntryDialog), nullptr);
}

TEST(uiResourceChain, LibraryThatCannotLoadSaysWhy) {
  ui::ResourceChain chain;
  std::string error;
  EXPECT_EQ(ui::ResourceLibrary::Load(chain, "libno_such_module.so", &error), nullptr);
  EXPECT_THAT(error, ::testing::HasSubstr("libno_such_module.so"));
}

TEST(uiResourceChain, StringsLoadIntoABufferCutToFit) {
  ui::ResourceChain chain;
  chain.Link(SampleModule());
  struct Case {
    int id;
    int size;
    int copied;
    std::u16string_view text;
  };
  // The size counts the terminator: "Sample " has 7 characters, so size 4 leaves room for "Sam"
  // and a zero, and size 1 for the zero alone. The return value leaves the terminator out, and the
  // unknown id 4242 gives 0.
  for (const Case& c : {Case{kTitleString, 63, 7, u"Sample "}, Case{kTitleString, 4, 3, u"Sam"},
                        Case{kTitleString, 1, 0, u""}, Case{4242, 10, 0, u""}}) {
    // Starts as "xx" so that an empty result shows a terminator was written; an untouched buffer
    // would not equal an empty text.
    char16_t buffer[64] = {u'x', u'x'};
    EXPECT_EQ(chain.LoadString(c.id, buffer, c.size), c.copied) << c.id << "/" << c.size;
    EXPECT_EQ(std::u16string_view(buffer), c.text);
  }
  EXPECT_EQ(chain.LoadString(kTitleString, nullptr, 0), 0);
  EXPECT_EQ(chain.LoadString(4242), u"");
}

// Only id 7 counts as repeated, even though its two controls differ in kind; kNoId may stand on
// several controls of one template.
constexpr ui::ControlTemplate kRepeated[] = {
    {ui::kNoId, ui::ControlKind::kStatic, u"a"},
    {ui::kNoId, ui::ControlKind::kStatic, u"b"},
    {7, ui::ControlKind::kEdit},
    {7, ui::ControlKind::kButton},
};
// An up-down with kAutoBuddy pairs with the control declared before it, and here it is the first.
constexpr ui::ControlTemplate kLonelySpin[] = {
    {9, ui::ControlKind::kUpDown, u"", ui::style::kAutoBuddy},
};
constexpr ui::DialogTemplate kFaultyDialogs[] = {
    {1, u"", {}, kRepeated}, {2, u"", {}, kLonelySpin}, {2, u"", {}, {}}};
// The depth jumps from 0 to 2, which leaves no item at depth 1 to hang the second one under.
constexpr ui::MenuItemTemplate kSkippingMenu[] = {{0, u"Top"}, {2, u"Too deep", 5}};
constexpr ui::MenuTemplate kFaultyMenus[] = {{3, kSkippingMenu}};
constexpr ui::StringEntry kRepeatedStrings[] = {{4, u"x"}, {4, u"y"}};
// One short of the 2 x 2 = 4 pixels that bitmap 5 declares.
constexpr std::uint32_t kThreePixels[] = {0, 0, 0};
constexpr ui::BitmapTemplate kFaultyBitmaps[] = {{5, 2, 2, kThreePixels}};
constexpr ui::AcceleratorTemplate kKeyless[] = {{ui::Key::kNone, 0, 6}};
constexpr ui::AcceleratorTable kFaultyAccelerators[] = {{8, kKeyless}};
constexpr ui::ResourceModule kFaultyModule{.name = "faulty",
                                           .dialogs = kFaultyDialogs,
                                           .menus = kFaultyMenus,
                                           .accelerators = kFaultyAccelerators,
                                           .strings = kRepeatedStrings,
                                           .bitmaps = kFaultyBitmaps};

TEST(uiResourceCheck, FindsEveryKindOfFault) {
  // ElementsAre fixes the order too: repeated ids come first, then the faults inside dialogs,
  // menus, accelerator tables and bitmaps.
  EXPECT_THAT(ui::FindResourceFaults(kFaultyModule),
              ElementsAre("dialog 2 is declared twice", "string 4 is declared twice",
                          "dialog 1: control 7 appears twice",
                          "dialog 2: up-down 9 has no control before it",
                          "menu 3: item 5 at depth 2 follows depth 0",
                          "accelerator table 8: command 6 has no key",
                          "bitmap 5 holds 3 pixels for 2 x 2"));
  EXPECT_THAT(ui::FindResourceFaults(SampleModule()),
              ElementsAre("dialog 300: control 5 appears twice"));
}

TEST(uiResourceCheck, FindsWhatAProgramNeedsAndTheChainLacks) {
  ui::ResourceChain chain;
  chain.Link(SampleModule());
  constexpr int kDialogs[] = {kEntryDialog, 4711};
  constexpr int kStrings[] = {kTitleString, 4712};
  constexpr int kMenus[] = {kMainMenu, kPopupMenu};
  // The first need is met, the second asks for a list box where the template has a combo box, and
  // the third names a control that form 200 lacks, so two of the three show up in the result.
  constexpr ui::ControlNeed kControls[] = {{kEntryDialog, kNameEdit, ui::ControlKind::kEdit},
                                           {kEntryDialog, kFruitList, ui::ControlKind::kListBox},
                                           {kForm, 4713, ui::ControlKind::kButton}};
  EXPECT_THAT(
      ui::FindMissingResources(
          chain,
          {.dialogs = kDialogs, .menus = kMenus, .strings = kStrings, .controls = kControls}),
      ElementsAre("no dialog 4711", "no string 4712",
                  "dialog 100: no list box 12 (it is a combo box)", "dialog 200: no button 4713"));
  EXPECT_THAT(ui::FindMissingResources(chain, {.menus = kMenus}), IsEmpty());
}

TEST(uiFormatText, FillsNumberedPlaceholders) {
  // A % without a number after it stays as it is, and so does a number beyond the arguments, such
  // as %3 when there are two.
  EXPECT_EQ(ui::FormatText(u"%1 of %2 done, 100%", {u"3", u"7"}), u"3 of 7 done, 100%");
  EXPECT_EQ(ui::FormatText(u"%2 before %1, %3 stays", {u"a", u"b"}), u"b before a, %3 stays");
  EXPECT_EQ(ui::FormatText(u"%", {}), u"%");
}

TEST(uiTextCompare, IgnoresCaseAndSortsAccentsBesideTheirLetter) {
  struct Case {
    std::u16string_view a;
    std::u16string_view b;
    int sign;
  };
  // An accent decides only between words whose letters are otherwise equal: Éclair follows eclair,
  // yet comes before ecole because l sorts before o. A word also comes before its own extension,
  // as ab before abc.
  for (const Case& c :
       {Case{u"apple", u"Apple", 0}, Case{u"Éclair", u"eclair", 1}, Case{u"Éclair", u"Zebra", -1},
        Case{u"Éclair", u"ecole", -1}, Case{u"ab", u"abc", -1}, Case{u"Œuf", u"oz", -1},
        Case{u"Écritures", u"Dépenses", 1}, Case{u"Écritures", u"entrées", -1}}) {
    const int result = ui::CompareTextNoCase(c.a, c.b);
    // Only the sign of the result matters, so it is brought down to -1, 0 or 1 first: a result of
    // 5 gives 1 - 0 = 1.
    EXPECT_EQ((result > 0) - (result < 0), c.sign) << std::string(c.a.begin(), c.a.end());
  }
  EXPECT_TRUE(ui::EqualNoCase(u"Crème", u"CRÈME"));
  EXPECT_FALSE(ui::EqualNoCase(u"Creme", u"Crème"));
}

}  // namespace
}  // namespace ui_test
