// Templates of filters and reports: the four filter dialogs, the wide
// reports view, and two unused German layouts (a wide selection view and a
// travel report choice).

#include <array>

#include "resources/layout.h"
#include "resources/library_parts.h"

namespace res::parts {
namespace {

using namespace layout;
using namespace filter;
using ui::kIdCancel;

// The two framed parts of a narrow filter dialog: the criteria, then the
// totals of the records that pass them.
constexpr Column kFramed{.x = 10, .width = 135, .label_width = 62};
// Start of a period: 10 to 76, with a label part just wide enough for a two-letter word.
constexpr Column kFramedFrom{.x = 10, .width = 66, .label_width = 10};
// End of the period, 3 units after the start column; 79 + 66 = 145 matches the right edge of
// kFramed, 10 + 135.
constexpr Column kFramedTo{.x = 79, .width = 66, .label_width = 10};
// Rows at 13, 27, 41 and 55. The booking filter uses four of them in a frame from 2 to 76, the
// trip filter two in a frame from 2 to 48.
constexpr Rows kCriteriaRows{.top = 13, .pitch = 14};

// Bookings and planned payments share one layout; only the labels of the two
// sums differ.
constexpr Rows kBookingTotalRows{.top = 91, .pitch = 14};
// The array size is written out and has to match the list below, 20 controls. One entry too many
// does not compile, but one too few can, and then leaves an empty template at the end. Pass string
// literals as labels: they are views, and the text must outlive the finished array.
constexpr std::array<ControlTemplate, 20> BookingFilter(std::u16string_view income_label,
                                                        std::u16string_view expense_label) {
  // Returned as a std::array because a function cannot return a plain array. The sums stand at 91,
  // 105 and 119, inside the frame from 80 to 138. Income comes before expense in the criteria and
  // in the sums, as in the order of the parameters.
  return {
      GroupBox(u"Critères", {kMargin, 2, 147, 74}),
      Label(u"Compte", kFramed.Label(kCriteriaRows, 0)),
      SortedDropList(IDC_ACCOUNT, kFramed.Field(kCriteriaRows, 0)),
      Label(u"Type de recette", kFramed.Label(kCriteriaRows, 1)),
      SortedDropList(IDC_INCOME_TYPE, kFramed.Field(kCriteriaRows, 1)),
      Label(u"Type de dépense", kFramed.Label(kCriteriaRows, 2)),
      SortedDropList(IDC_EXPENSE_TYPE, kFramed.Field(kCriteriaRows, 2)),
      Label(u"Du", kFramedFrom.Label(kCriteriaRows, 3)),
      DatePicker(IDC_FROM, kFramedFrom.Field(kCriteriaRows, 3)),
      Label(u"au", kFramedTo.Label(kCriteriaRows, 3)),
      DatePicker(IDC_TO, kFramedTo.Field(kCriteriaRows, 3)),
      GroupBox(u"Totaux", {kMargin, 80, 147, 58}),
      Label(income_label, kFramed.Label(kBookingTotalRows, 0)),
      ReadOnlyEdit(IDC_INCOME_SUM, kFramed.Field(kBookingTotalRows, 0)),
      Label(expense_label, kFramed.Label(kBookingTotalRows, 1)),
      ReadOnlyEdit(IDC_EXPENSE_SUM, kFramed.Field(kBookingTotalRows, 1)),
      Label(u"Solde", kFramed.Label(kBookingTotalRows, 2)),
      ReadOnlyEdit(IDC_BALANCE, kFramed.Field(kBookingTotalRows, 2)),
      DefaultButton(IDC_SHOW_PREVIEW, u"Afficher aperçu", BottomButton(kNarrow, 0, 2)),
      Button(IDC_SHOW_REPORT, u"Afficher rapport", BottomButton(kNarrow, 1, 2)),
  };
}
// Built at compile time and stored in a named constant, because kDialogs is constexpr too and has
// to refer to controls that outlive it; a temporary array would not do.
constexpr auto kBookingFilter = BookingFilter(u"Recettes", u"Dépenses");
// Has the same ids as kBookingFilter, so code that finds controls by id has to know from the
// dialog's id which records it is filtering.
constexpr auto kPlannedFilter = BookingFilter(u"Recettes prévues", u"Dépenses prévues");

// Rows at 63, 77, 91 and 105, inside the frame from 52 to 124.
constexpr Rows kTripTotalRows{.top = 63, .pitch = 14};
// The three radios form one group that starts at FirstRadio; a further choice must follow them
// directly, before the next label. IDC_CHOICE_ALL also occurs in kTravelExpenseFilter, where it
// stands for all expenses instead of all trips. This filter offers no account or type, so shared
// code must not expect those controls.
constexpr ControlTemplate kTripFilter[] = {
    GroupBox(u"Critères", {kMargin, 2, 147, 46}),
    FirstRadio(IDC_CHOICE_ALL, u"tout", kFramed.Cell(kCriteriaRows, 0, 0, 3)),
    Radio(IDC_PRIVATE, u"privé", kFramed.Cell(kCriteriaRows, 0, 1, 3)),
    Radio(IDC_BUSINESS, u"affaires", kFramed.Cell(kCriteriaRows, 0, 2, 3)),
    Label(u"Du", kFramedFrom.Label(kCriteriaRows, 1)),
    DatePicker(IDC_FROM, kFramedFrom.Field(kCriteriaRows, 1)),
    Label(u"au", kFramedTo.Label(kCriteriaRows, 1)),
    DatePicker(IDC_TO, kFramedTo.Field(kCriteriaRows, 1)),
    GroupBox(u"Totaux", {kMargin, 52, 147, 72}),
    Label(u"Dépenses totales", kFramed.Label(kTripTotalRows, 0)),
    ReadOnlyEdit(IDC_EXPENSE_SUM, kFramed.Field(kTripTotalRows, 0)),
    Label(u"Déductible", kFramed.Label(kTripTotalRows, 1)),
    ReadOnlyEdit(IDC_DEDUCTIBLE_SUM, kFramed.Field(kTripTotalRows, 1)),
    Label(u"Non déductible", kFramed.Label(kTripTotalRows, 2)),
    ReadOnlyEdit(IDC_NON_DEDUCTIBLE_SUM, kFramed.Field(kTripTotalRows, 2)),
    Label(u"Avances", kFramed.Label(kTripTotalRows, 3)),
    ReadOnlyEdit(IDC_ADVANCES, kFramed.Field(kTripTotalRows, 3)),
    DefaultButton(IDC_SHOW_PREVIEW, u"Afficher aperçu", BottomButton(kNarrow, 0, 2)),
    Button(IDC_SHOW_REPORT, u"Afficher rapport", BottomButton(kNarrow, 1, 2)),
};

// Six criteria rows: the rows are a little denser here.
constexpr Rows kExpenseCriteriaRows{.top = 12, .pitch = 12, .height = 11};
// Rows at 100, 112 and 124; the last ends at 124 + 11 = 135, within the frame from 90 to 138. A
// pitch of 12 with a height of 11 leaves 1 unit between rows.
constexpr Rows kExpenseTotalRows{.top = 100, .pitch = 12, .height = 11};
// The trip is shown read-only, so it is set by the code and cannot be chosen here. The radios take
// a whole row each because their captions are too long to stand side by side. The sixth criteria
// row starts at 12 + 5 * 12 = 72 and ends at 83, just inside the frame, which closes at 87; a
// seventh would need a taller frame and lower totals.
constexpr ControlTemplate kTravelExpenseFilter[] = {
    GroupBox(u"Critères", {kMargin, 2, 147, 85}),
    Label(u"Voyage", kFramed.Label(kExpenseCriteriaRows, 0)),
    ReadOnlyEdit(IDC_TRIP, kFramed.Field(kExpenseCriteriaRows, 0)),
    Label(u"Compte", kFramed.Label(kExpenseCriteriaRows, 1)),
    SortedDropList(IDC_ACCOUNT, kFramed.Field(kExpenseCriteriaRows, 1)),
    Label(u"Catégorie", kFramed.Label(kExpenseCriteriaRows, 2)),
    SortedDropList(IDC_EXPENSE_TYPE, kFramed.Field(kExpenseCriteriaRows, 2)),
    FirstRadio(IDC_CHOICE_ALL, u"Tout", kFramed.Whole(kExpenseCriteriaRows, 3)),
    Radio(IDC_DEDUCTIBLE_ONLY, u"uniquemement déductibles", kFramed.Whole(kExpenseCriteriaRows, 4)),
    Radio(IDC_NON_DEDUCTIBLE_ONLY, u"uniquemement non déductibles", kFramed.Whole(kExpenseCriteriaRows, 5)),
    GroupBox(u"Totaux", {kMargin, 90, 147, 48}),
    Label(u"Dépenses totales", kFramed.Label(kExpenseTotalRows, 0)),
    ReadOnlyEdit(IDC_EXPENSE_SUM, kFramed.Field(kExpenseTotalRows, 0)),
    Label(u"Déductible", kFramed.Label(kExpenseTotalRows, 1)),
    ReadOnlyEdit(IDC_DEDUCTIBLE_SUM, kFramed.Field(kExpenseTotalRows, 1)),
    Label(u"Non déductible", kFramed.Label(kExpenseTotalRows, 2)),
    ReadOnlyEdit(IDC_NON_DEDUCTIBLE_SUM, kFramed.Field(kExpenseTotalRows, 2)),
    DefaultButton(IDC_SHOW_PREVIEW, u"Afficher aperçu", BottomButton(kNarrow, 0, 2)),
    Button(IDC_SHOW_REPORT, u"Afficher rapport", BottomButton(kNarrow, 1, 2)),
};

// The kind of report on top; the period, account and types on the left; the
// trip and which of its expenses on the right.
constexpr Column kReportsLeft{.x = kMargin, .width = 264, .label_width = 80};
// Ends at 272 + 150 = 422, the right edge that the other wide layouts use too.
constexpr Column kReportsRight{.x = 272, .width = 150, .label_width = 40};
// The second half of the period field in row 1. It has to hold both the word between the dates and
// the end date, so it is split again below: 14 units of text, a gap of 2, then the picker 16 units
// in and 16 narrower.
constexpr ui::Rect kPeriodEnd = kReportsLeft.FieldPart(kWideRows, 1, 1, 2);
// These ids are qualified on purpose: the filter namespace is open in this file and has names such
// as IDC_FROM, IDC_TRIP and IDC_SHOW_REPORT as well, so leaving out reports_view:: would still
// compile and take the filter's id. The kind of report and the choice of expenses are two radio
// groups, each opened by its own FirstRadio. The expense and income types have a check box in
// place of a label, so each can be switched off, while the account has no such switch.
constexpr ControlTemplate kReportsView[] = {
    TabStrip(),
    FirstRadio(reports_view::IDC_BOOKINGS, u"Gebuchte Vorgänge", kReportsLeft.Cell(kWideRows, 0, 0, 3)),
    Radio(reports_view::IDC_PLANNED, u"geplante Ausgaben", kReportsLeft.Cell(kWideRows, 0, 1, 3)),
    Radio(reports_view::IDC_TRAVEL, u"Reisekosten", kReportsLeft.Cell(kWideRows, 0, 2, 3)),
    Label(u"Zeitraum &von", kReportsLeft.Label(kWideRows, 1)),
    DatePicker(reports_view::IDC_FROM, kReportsLeft.FieldPart(kWideRows, 1, 0, 2)),
    Label(u"&bis", Baseline({kPeriodEnd.x, kPeriodEnd.y, 14, kPeriodEnd.height})),
    DatePicker(reports_view::IDC_TO, {kPeriodEnd.x + 16, kPeriodEnd.y, kPeriodEnd.width - 16, kPeriodEnd.height}),
    Label(u"&Konto", kReportsLeft.Label(kWideRows, 2)),
    SortedDropList(reports_view::IDC_ACCOUNT, kReportsLeft.Field(kWideRows, 2)),
    CheckBox(reports_view::IDC_USE_EXPENSE_TYPE, u"&Ausgabenart", kReportsLeft.Label(kWideRows, 3)),
    SortedDropList(reports_view::IDC_EXPENSE_TYPE, kReportsLeft.Field(kWideRows, 3)),
    CheckBox(reports_view::IDC_USE_INCOME_TYPE, u"&Einnahmenart", kReportsLeft.Label(kWideRows, 4)),
    SortedDropList(reports_view::IDC_INCOME_TYPE, kReportsLeft.Field(kWideRows, 4)),
    Label(u"Rei&se", kReportsRight.Label(kWideRows, 1)),
    DropList(reports_view::IDC_TRIP, kReportsRight.Field(kWideRows, 1)),
    FirstRadio(reports_view::IDC_ALL_EXPENSES, u"Alle Reiseausgaben", kReportsRight.Whole(kWideRows, 2)),
    Radio(reports_view::IDC_DEDUCTIBLE_ONLY, u"Nur absetzbare Ausgaben", kReportsRight.Whole(kWideRows, 3)),
    Radio(reports_view::IDC_NON_DEDUCTIBLE_ONLY, u"Nur nicht absetzbare Ausgaben", kReportsRight.Whole(kWideRows, 4)),
    Button(reports_view::IDC_SHOW_REPORT, u"Bericht zeigen ...", kReportsRight.Whole(kWideRows, 6)),
};

// Given to BottomButton and again to kDialogs; change the size here so that both stay in step.
constexpr ui::Rect kReportChoiceRect{0, 0, 155, 96};
constexpr Column kReportChoiceColumn = NarrowColumn(30);
// Repeats the trip list, the three expense radios and the report button of kReportsView with the
// same ids, so the same code can read the choice from either. There is no radio for the kind of
// report and no period, since this layout deals with travel expenses alone.
constexpr ControlTemplate kTravelReportChoice[] = {
    Label(u"&Reise", kReportChoiceColumn.Label(kNarrowRows, 0)),
    DropList(reports_view::IDC_TRIP, kReportChoiceColumn.Field(kNarrowRows, 0)),
    FirstRadio(reports_view::IDC_ALL_EXPENSES, u"Alle Reiseausgaben", kReportChoiceColumn.Whole(kNarrowRows, 1)),
    Radio(reports_view::IDC_DEDUCTIBLE_ONLY, u"Nur absetzbare Ausgaben", kReportChoiceColumn.Whole(kNarrowRows, 2)),
    Radio(reports_view::IDC_NON_DEDUCTIBLE_ONLY, u"Nur nicht absetzbare Ausgaben",
          kReportChoiceColumn.Whole(kNarrowRows, 3)),
    DefaultButton(reports_view::IDC_SHOW_REPORT, u"Bericht zeigen ...", BottomButton(kReportChoiceRect, 0, 2)),
    Button(kIdCancel, u"Schließen", BottomButton(kReportChoiceRect, 1, 2)),
};

// Criteria framed on the left, sums framed on the right, buttons under the sums.
constexpr Rows kSelectionRows{.top = 30, .pitch = 14};
// Runs from 10 to 258; its four rows stand at 30, 44, 58 and 72 in a frame from 18 to 92.
constexpr Column kSelectionCriteria{.x = 10, .width = 248, .label_width = 70};
// Inset by 6 units on both sides of its frame: 276 against 270 on the left, 416 against 422 on the
// right. It shares kSelectionRows with the criteria, so the sums line up with them.
constexpr Column kSelectionSums{.x = 276, .width = 140, .label_width = 60};
// Split like kPeriodEnd: 14 units of text, 2 of gap, the rest for the picker.
constexpr ui::Rect kSelectionPeriodEnd = kSelectionCriteria.FieldPart(kSelectionRows, 0, 1, 2);
// Goes back to the unqualified filter ids and has the same ten as BookingFilter, so it is the wide
// counterpart of that dialog, not of kReportsView. The buttons are placed by hand because they
// belong under the sums: 270 to 345 and 347 to 422 span exactly the width of that frame, 6 units
// below its end at 92.
constexpr ControlTemplate kSelectionView[] = {
    TabStrip(),
    GroupBox(u"Selektionskriterien", {kMargin, 18, 260, 74}),
    Label(u"Zeitraum &von", kSelectionCriteria.Label(kSelectionRows, 0)),
    DatePicker(IDC_FROM, kSelectionCriteria.FieldPart(kSelectionRows, 0, 0, 2)),
    Label(u"&bis", Baseline({kSelectionPeriodEnd.x, kSelectionPeriodEnd.y, 14, kSelectionPeriodEnd.height})),
    DatePicker(IDC_TO, {kSelectionPeriodEnd.x + 16, kSelectionPeriodEnd.y, kSelectionPeriodEnd.width - 16,
                        kSelectionPeriodEnd.height}),
    Label(u"&Konto", kSelectionCriteria.Label(kSelectionRows, 1)),
    SortedDropList(IDC_ACCOUNT, kSelectionCriteria.Field(kSelectionRows, 1)),
    Label(u"&Ausgabenart", kSelectionCriteria.Label(kSelectionRows, 2)),
    SortedDropList(IDC_EXPENSE_TYPE, kSelectionCriteria.Field(kSelectionRows, 2)),
    Label(u"&Einnahmenart", kSelectionCriteria.Label(kSelectionRows, 3)),
    SortedDropList(IDC_INCOME_TYPE, kSelectionCriteria.Field(kSelectionRows, 3)),
    GroupBox(u"Summen", {270, 18, 152, 74}),
    Label(u"Einnahmen", kSelectionSums.Label(kSelectionRows, 0)),
    ReadOnlyEdit(IDC_INCOME_SUM, kSelectionSums.Field(kSelectionRows, 0)),
    Label(u"Ausgaben", kSelectionSums.Label(kSelectionRows, 1)),
    ReadOnlyEdit(IDC_EXPENSE_SUM, kSelectionSums.Field(kSelectionRows, 1)),
    Label(u"Saldo", kSelectionSums.Label(kSelectionRows, 2)),
    ReadOnlyEdit(IDC_BALANCE, kSelectionSums.Field(kSelectionRows, 2)),
    DefaultButton(IDC_SHOW_PREVIEW, u"&Vorschau", {270, 98, 75, kButtonHeight}),
    Button(IDC_SHOW_REPORT, u"&Bericht", {347, 98, 75, kButtonHeight}),
};

// The two booking filters are std::array objects and the others plain arrays; both kinds convert
// to the list of controls an entry takes. An entry ties an id to its size and controls, so the
// rectangle must be the one the controls were laid out for.
constexpr ui::DialogTemplate kDialogs[] = {
    {IDD_BOOKING_FILTER, u"Écritures - filtres/rapports", kNarrow, kBookingFilter},
    {IDD_PLANNED_FILTER, u"Opérations prévues - filtre", kNarrow, kPlannedFilter},
    {IDD_TRIP_FILTER, u"Voyages - filtres/rapports", kNarrow, kTripFilter},
    {IDD_TRAVEL_EXPENSE_FILTER, u"Frais de voyage - filtres/rapports", kNarrow, kTravelExpenseFilter},
    {IDD_REPORTS_VIEW, u"", kWide, kReportsView},
    {IDD_TRAVEL_REPORT_CHOICE, u"Bericht - Reiseausgaben", kReportChoiceRect, kTravelReportChoice},
    {IDD_SELECTION_VIEW, u"", kWide, kSelectionView},
};

}  // namespace

// Returns a view of constant data without copying or building anything, so it can be called at any
// time and as often as needed.
std::span<const ui::DialogTemplate> ReportDialogs() { return kDialogs; }

}  // namespace res::parts
