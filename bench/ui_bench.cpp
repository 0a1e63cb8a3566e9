// Opening a dialog of 25 controls headless (create from the template,
// initialise the fields, close) against creating 25 plain control objects of
// the model, in the same run.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/ratio_reporter.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/dialog.h"
#include "platform/ui/edit.h"
#include "platform/ui/headless/headless_backend.h"
#include "platform/ui/static_control.h"
#include "platform/ui/style.h"
#include "platform/ui/window_system.h"

namespace {

using ui::ControlKind;

constexpr int kDialogId = 1;
constexpr std::u16string_view kChoices[] = {u"Cash", u"Bank", u"Card", u"Savings", u"Other"};

// EntryDialog relies on these ids: 10 to 17 are the edit fields, 20 and 22 are combo boxes, and 27
// and 28 form the radio pair. Labels and the group box use kNoId, as nothing addresses them.
// Changing an id here means changing OnInitDialog as well.
constexpr ui::ControlTemplate kControls[] = {
    {ui::kNoId, ControlKind::kStatic, u"Name", 0, {4, 4, 40, 8}},
    {10, ControlKind::kEdit, u"", 0, {50, 4, 100, 12}},
    {ui::kNoId, ControlKind::kStatic, u"Amount", 0, {4, 18, 40, 8}},
    {11, ControlKind::kEdit, u"", 0, {50, 18, 100, 12}},
    {12, ControlKind::kEdit, u"", 0, {50, 32, 100, 12}},
    {13, ControlKind::kEdit, u"", 0, {50, 46, 100, 12}},
    {14, ControlKind::kEdit, u"", ui::style::kReadOnly, {50, 60, 100, 12}},
    {15, ControlKind::kEdit, u"", 0, {50, 74, 100, 12}},
    {16, ControlKind::kEdit, u"", ui::style::kHidden, {50, 88, 100, 12}},
    {17, ControlKind::kEdit, u"", ui::style::kMultiLine, {50, 102, 100, 24}},
    {ui::kNoId, ControlKind::kStatic, u"Account", 0, {4, 130, 40, 8}},
    {20, ControlKind::kComboBox, u"", ui::style::kSorted, {50, 130, 100, 60}, kChoices},
    {21, ControlKind::kComboBox, u"", ui::style::kSorted, {50, 144, 100, 60}, kChoices},
    {22,
     ControlKind::kComboBox,
     u"",
     ui::style::kEditable | ui::style::kSorted,
     {50, 158, 100, 60}},
    {23, ControlKind::kListBox, u"", 0, {50, 172, 100, 30}},
    {24, ControlKind::kListBox, u"", ui::style::kSorted, {50, 204, 100, 30}},
    {25, ControlKind::kCheckBox, u"Checked", 0, {4, 236, 60, 10}},
    {26, ControlKind::kCheckBox, u"Filed", 0, {70, 236, 60, 10}},
    {27, ControlKind::kRadio, u"Income", ui::style::kGroup, {4, 248, 60, 10}},
    {28, ControlKind::kRadio, u"Expense", 0, {70, 248, 60, 10}},
    {29, ControlKind::kDatePicker, u"", ui::style::kGroup, {4, 260, 80, 12}},
    {30, ControlKind::kListView, u"", ui::style::kSingleSelection, {4, 274, 150, 40}},
    {ui::kNoId, ControlKind::kGroupBox, u"Details", 0, {2, 2, 156, 320}},
    {ui::kIdOk, ControlKind::kButton, u"OK", ui::style::kDefault, {60, 318, 40, 14}},
    {ui::kIdCancel, ControlKind::kButton, u"Cancel", 0, {104, 318, 40, 14}},
};
// Ties the table to the 25 controls that TwentyFivePlainControls creates. Adding or removing a row
// stops the build until both sides are brought into line.
static_assert(std::size(kControls) == 25);

constexpr ui::DialogTemplate kDialogs[] = {{kDialogId, u"Entry", {0, 0, 160, 336}, kControls}};
constexpr ui::ResourceModule kModule{.name = "bench", .dialogs = kDialogs};

// Fills its fields as an editor does when it opens, then closes at once.
class EntryDialog : public ui::Dialog {
 public:
  explicit EntryDialog(ui::WindowSystem& system) : ui::Dialog(system, kDialogId) {}

 protected:
  // Runs while DoModal is opening the dialog, when the controls from the template already exist
  // and can be filled.
  bool OnInitDialog() override {
    for (int id = 10; id <= 17; ++id) SetItemText(id, u"[New entry]");
    // Box 22 has no choices in the template, unlike 20 and 21, so its five strings are added one
    // at a time here.
    auto* names = ItemAs<ui::ComboBox>(22);
    for (std::u16string_view choice : kChoices) names->AddString(choice);
    // An index, in range because the template gives box 20 five choices.
    ItemAs<ui::ComboBox>(20)->SetSelection(2);
    // Checks 28 within the group 27 to 28, which leaves 27 unchecked.
    CheckRadioButton(27, 28, 28);
    // Ending the dialog during its own initialisation lets DoModal return without input, which a
    // headless run would not supply.
    EndDialog(ui::kIdOk);
    return true;
  }
};

// The window system is built on the backend and the resources, so both are declared before it and
// destroyed after it. The module is linked in the constructor body, in time for the first dialog
// to find its template.
struct Headless {
  Headless() { resources.Link(kModule); }
  ui::ResourceChain resources;
  ui::HeadlessBackend backend;
  ui::WindowSystem system{backend, resources};
};

// The window system is set up once outside the loop. Constructing the dialog, opening it and
// destroying it all fall within the measured time.
void DialogOpening(benchmark::State& state) {
  Headless headless;
  for (auto _ : state) {
    EntryDialog dialog(headless.system);
    benchmark::DoNotOptimize(dialog.DoModal());
  }
  state.SetItemsProcessed(state.iterations());
}

// Creates control objects on their own, with no dialog, template or field contents, so the ratio
// shows what opening a dialog adds to bare construction. Destroying them at the end of each pass
// is measured too.
void TwentyFivePlainControls(benchmark::State& state) {
  Headless headless;
  for (auto _ : state) {
    std::vector<std::unique_ptr<ui::StaticControl>> controls;
    // Reserving up front spares the vector from growing, and so from moving its pointers, during
    // the loop.
    controls.reserve(25);
    for (int i = 0; i < 25; ++i) {
      controls.push_back(
          std::make_unique<ui::StaticControl>(headless.system, ControlKind::kStatic));
    }
    benchmark::DoNotOptimize(controls.data());
  }
  state.SetItemsProcessed(state.iterations());
}

// Registered without options, so the reported names are the bare function names that main pairs
// up.
BENCHMARK(DialogOpening);
BENCHMARK(TwentyFivePlainControls);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  bench::RatioReporter reporter(
      {bench::RatioReporter::Pair{"DialogOpening", "TwentyFivePlainControls"}});
  // The reporter has to see the results of the run before PrintRatios can compare them.
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintRatios();
  return 0;
}
