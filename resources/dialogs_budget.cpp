// Templates of budgets and alarms: the budget dialog (and its unused narrower
// layout), the limit editor, the limit warning and the alarm settings.

#include "resources/layout.h"
#include "resources/library_parts.h"

namespace res::parts {
namespace {

using namespace layout;
using namespace budget;
using ui::kIdCancel;
using ui::kIdOk;
namespace style = ui::style;

// Mode radios on top (in travel mode the trip's name takes their place), the
// list, then the totals: the limits, the amount reached and its percentage.
constexpr Column kBudgetColumn = NarrowColumn(52);
// The list above ends at 17 + 86 = 103, so the totals start 4 units below it, with row 0 at 107
// and row 1 at 121.
constexpr Rows kTotalRows{.top = 107, .pitch = 14};
// The right half of the field in the second totals row. kBudget divides it again: 10 units for the
// percent sign, a gap of 2, then the edit, whose width is cut by the same 12 so that its right
// edge stays in place.
constexpr ui::Rect kPercentPart = kBudgetColumn.FieldPart(kTotalRows, 1, 1, 2);
// The hidden trip label and field occupy row 0, the same place as the three radios. Code that
// switches to travel mode must hide the radios and show both trip controls together, or they
// overlap.
constexpr ControlTemplate kBudget[] = {
    FirstRadio(IDC_ACCOUNTS, u"Comptes", kBudgetColumn.Cell(kNarrowRows, 0, 0, 3)),
    Radio(IDC_EXPENSE_TYPES, u"Dépenses", kBudgetColumn.Cell(kNarrowRows, 0, 1, 3)),
    Radio(IDC_INCOME_TYPES, u"Recettes", kBudgetColumn.Cell(kNarrowRows, 0, 2, 3)),
    Text(IDC_TRIP_LABEL, u"Voyage", kBudgetColumn.Label(kNarrowRows, 0), style::kHidden),
    ReadOnlyEdit(IDC_TRIP, kBudgetColumn.Field(kNarrowRows, 0), style::kHidden),
    GridList(IDC_LIST, {kMargin, 17, 147, 86}),
    Text(IDC_LIMIT_TOTAL_LABEL, u"Total", kBudgetColumn.Label(kTotalRows, 0)),
    ReadOnlyEdit(IDC_LIMIT_TOTAL, kBudgetColumn.FieldPart(kTotalRows, 0, 0, 2)),
    Label(u"Total actuel", kBudgetColumn.Label(kTotalRows, 1)),
    ReadOnlyEdit(IDC_ACTUAL_TOTAL, kBudgetColumn.FieldPart(kTotalRows, 1, 0, 2)),
    Label(u"%", Baseline({kPercentPart.x, kPercentPart.y, 10, kPercentPart.height})),
    ReadOnlyEdit(IDC_PERCENT,
                 {kPercentPart.x + 12, kPercentPart.y, kPercentPart.width - 12, kPercentPart.height}),
    Button(IDC_EDIT, u"Traiter", BottomButton(kNarrow, 0, 2)),
    Button(kIdCancel, u"Fermer", BottomButton(kNarrow, 1, 2)),
};

// The same budget on a narrower screen: the radios take two rows.
constexpr ui::Rect kNarrowBudgetRect{0, 0, 130, 158};
// Written out instead of using NarrowColumn because the box is only 130 wide; 122 leaves 8 units
// for both margins, as 147 does in a box of 155.
constexpr Column kNarrowBudgetColumn{.x = kMargin, .width = 122, .label_width = 48};
// Three rows, at 100, 113 and 126. The list ends at 30 + 66 = 96, so the gap of 4 is the same as
// in kBudget.
constexpr Rows kNarrowTotalRows{.top = 100, .pitch = 13};
// Reuses the IDs of kBudget but has no trip label or trip field, so code serving both layouts
// cannot count on finding those two. The percentage gets a row of its own instead of half of one.
constexpr ControlTemplate kNarrowBudget[] = {
    FirstRadio(IDC_ACCOUNTS, u"Comptes", kNarrowBudgetColumn.Cell(kNarrowRows, 0, 0, 2)),
    Radio(IDC_EXPENSE_TYPES, u"Dépenses", kNarrowBudgetColumn.Cell(kNarrowRows, 0, 1, 2)),
    Radio(IDC_INCOME_TYPES, u"Recettes", kNarrowBudgetColumn.Cell(kNarrowRows, 1, 0, 2)),
    GridList(IDC_LIST, {kMargin, 30, 122, 66}),
    Text(IDC_LIMIT_TOTAL_LABEL, u"Total", kNarrowBudgetColumn.Label(kNarrowTotalRows, 0)),
    ReadOnlyEdit(IDC_LIMIT_TOTAL, kNarrowBudgetColumn.Field(kNarrowTotalRows, 0)),
    Label(u"Total actuel", kNarrowBudgetColumn.Label(kNarrowTotalRows, 1)),
    ReadOnlyEdit(IDC_ACTUAL_TOTAL, kNarrowBudgetColumn.Field(kNarrowTotalRows, 1)),
    Label(u"%", kNarrowBudgetColumn.Label(kNarrowTotalRows, 2)),
    ReadOnlyEdit(IDC_PERCENT, kNarrowBudgetColumn.Field(kNarrowTotalRows, 2)),
    Button(IDC_EDIT, u"Traiter", BottomButton(kNarrowBudgetRect, 0, 2)),
    Button(kIdCancel, u"Fermer", BottomButton(kNarrowBudgetRect, 1, 2)),
};

constexpr ui::Rect kLimitRect{0, 0, 150, 58};
// Label and edit span 6 to 144 of the 150 units, with equal margins; the edit ends at y 30, which
// leaves 28 units for the buttons.
constexpr ControlTemplate kLimit[] = {
    Label(u"Modifier saisie", {6, 6, 138, 10}),
    Edit(limit::IDC_AMOUNT, {6, 18, 138, 12}),
    DefaultButton(kIdOk, u"OK", BottomButton(kLimitRect, 0, 2)),
    Button(kIdCancel, u"Annuler", BottomButton(kLimitRect, 1, 2)),
};

constexpr Column kWarningColumn = NarrowColumn(40);
// Only row 0 is used, so just the top matters: 24 lies below the message, which ends at y 21, and
// above the list, which starts at 40.
constexpr Rows kWarningTripRow{.top = 24};
// The trip's label and field both have IDs, so code can address the pair. The only button takes
// the middle one of three bottom slots and is thereby centred.
constexpr ControlTemplate kLimitWarning[] = {
    Label(u"La limite a été dépassée pour les catégories affichées.", {kMargin, 3, 147, 18}),
    Text(limit_warning::IDC_TRIP_LABEL, u"Voyage", kWarningColumn.Label(kWarningTripRow, 0)),
    ReadOnlyEdit(limit_warning::IDC_TRIP, kWarningColumn.Field(kWarningTripRow, 0)),
    ListBox(limit_warning::IDC_LIST, {kMargin, 40, 147, 96}),
    DefaultButton(kIdOk, u"OK", BottomButton(kNarrow, 1, 3)),
};

// A heading, a line under it, then the check boxes; the accounts alarm is
// stored but has no effect, so it stays hidden.
constexpr ui::Rect kAlarmRect{0, 0, 155, 96};
// Starts the check boxes under the line, which ends at 17 + 2 = 19; the heading stays on row 0 of
// kNarrowRows.
constexpr Rows kAlarmRows{.top = 21};
constexpr Column kAlarmColumn = NarrowColumn(50);
// The group box is 2 units high, so it shows as a line and not as a frame. The second button has
// its own ID instead of kIdCancel, so a handler for cancel alone does not see it.
constexpr ControlTemplate kAlarmSettings[] = {
    Label(u"Afficher au lancement du programme", kAlarmColumn.Whole(kNarrowRows, 0)),
    GroupBox(u"", {kMargin, 17, 147, 2}),
    CheckBox(alarm_settings::IDC_EXPENSES_ACTIVE, u"Dépenses comptabilisées", kAlarmColumn.Whole(kAlarmRows, 0)),
    CheckBox(alarm_settings::IDC_TRAVEL_ACTIVE, u"Dépenses de voyage", kAlarmColumn.Whole(kAlarmRows, 1)),
    Label(u"Comptes", kAlarmColumn.Label(kAlarmRows, 2), style::kHidden),
    CheckBox(alarm_settings::IDC_ACCOUNTS_ACTIVE, u"Afficher", kAlarmColumn.Field(kAlarmRows, 2), style::kHidden),
    DefaultButton(kIdOk, u"OK", BottomButton(kAlarmRect, 0, 2)),
    Button(alarm_settings::IDC_QUIT, u"Quitter", BottomButton(kAlarmRect, 1, 2)),
};

// Both budget layouts are listed under separate IDs, so the caller picks one by ID.
constexpr ui::DialogTemplate kDialogs[] = {
    {IDD_BUDGET, u"Frais de voyage", kNarrow, kBudget},
    {IDD_BUDGET_NARROW, u"", kNarrowBudgetRect, kNarrowBudget},
    {IDD_LIMIT, u"Limites/budgets", kLimitRect, kLimit},
    {IDD_LIMIT_WARNING, u"Avertissement", kNarrow, kLimitWarning},
    {IDD_ALARM_SETTINGS, u"Affichage de l'alarme", kAlarmRect, kAlarmSettings},
};

}  // namespace

// The span takes its length from the array, so a new row needs no count to be updated.
std::span<const ui::DialogTemplate> BudgetDialogs() { return kDialogs; }

}  // namespace res::parts
