// Templates of trips and travel expenses: the trip editor, the wide trips
// view, the expense editor (narrow, and an unused wide one) and the list of
// one trip's expenses.

#include "resources/layout.h"
#include "resources/library_parts.h"

namespace res::parts {
namespace {

using namespace layout;
namespace style = ui::style;

// Thirteen rows: the trip, a small table of departure and arrival (date, time,
// odometer), the allowances, the advance, then private or business beside
// the buttons.
constexpr Column kTripColumn = NarrowColumn(64);
// A narrower label part than kTripColumn, 44 instead of 64, leaves more room for two values side
// by side: departure in part 0, arrival in part 1.
constexpr Column kTravelTable = NarrowColumn(44);
// Rows count from 0, so the thirteenth is number 12.
constexpr int kLastRow = 12;
// The last row holds four controls of unequal width, which equal cells cannot give, so they take
// this y and the row height and set x and width themselves.
constexpr int kLastY = kDenseRows.Y(kLastRow);
constexpr int kLastHeight = kDenseRows.height;
// The table is placed by rows but listed by columns: date, time and odometer of the departure,
// then those of the arrival. In Windows dialogs the array order is the tab order, so the user
// fills in one end of the trip before the other. The odometer edits accept digits only, but the
// times are plain edits, so the code has to check what was typed. In the last row the radios end
// at 36 + 40 = 76, and the buttons run from 80 to 114 and from 116 to 151.
constexpr ControlTemplate kTrip[] = {
    Label(u"Voyage", kTripColumn.Label(kDenseRows, 0)),
    Edit(trip::IDC_NAME, kTripColumn.Field(kDenseRows, 0)),
    Label(u"But du voyage", kTripColumn.Label(kDenseRows, 1)),
    EditCombo(trip::IDC_PURPOSE, kTripColumn.Field(kDenseRows, 1)),
    Label(u"But du voyage", kTripColumn.Label(kDenseRows, 2)),
    SortedDropList(trip::IDC_REASON, kTripColumn.Field(kDenseRows, 2)),
    Label(u"Moyen de transport", kTripColumn.Label(kDenseRows, 3)),
    SortedDropList(trip::IDC_TRANSPORT, kTripColumn.Field(kDenseRows, 3)),
    Label(u"Départ", Baseline(kTravelTable.FieldPart(kDenseRows, 4, 0, 2))),
    Label(u"Arrivée", Baseline(kTravelTable.FieldPart(kDenseRows, 4, 1, 2))),
    Label(u"Heure", kTravelTable.Label(kDenseRows, 6)),
    Label(u"Kilométrage", kTravelTable.Label(kDenseRows, 7)),
    DatePicker(trip::IDC_DEPARTURE_DATE, kTravelTable.FieldPart(kDenseRows, 5, 0, 2)),
    Edit(trip::IDC_DEPARTURE_TIME, kTravelTable.FieldPart(kDenseRows, 6, 0, 2)),
    Edit(trip::IDC_DEPARTURE_KM, kTravelTable.FieldPart(kDenseRows, 7, 0, 2), style::kDigits),
    DatePicker(trip::IDC_ARRIVAL_DATE, kTravelTable.FieldPart(kDenseRows, 5, 1, 2)),
    Edit(trip::IDC_ARRIVAL_TIME, kTravelTable.FieldPart(kDenseRows, 6, 1, 2)),
    Edit(trip::IDC_ARRIVAL_KM, kTravelTable.FieldPart(kDenseRows, 7, 1, 2), style::kDigits),
    Label(u"Forfait subsistance", kTripColumn.Label(kDenseRows, 8)),
    SortedDropList(trip::IDC_SUBSISTENCE, kTripColumn.Field(kDenseRows, 8)),
    Label(u"Forfait km", kTripColumn.Label(kDenseRows, 9)),
    SortedDropList(trip::IDC_MILEAGE, kTripColumn.Field(kDenseRows, 9)),
    Label(u"Forfait logement", kTripColumn.Label(kDenseRows, 10)),
    SortedDropList(trip::IDC_LODGING, kTripColumn.Field(kDenseRows, 10)),
    Label(u"Avance", kTripColumn.Label(kDenseRows, 11)),
    Edit(trip::IDC_ADVANCE, kTripColumn.FieldPart(kDenseRows, 11, 0, 2)),
    Button(trip::IDC_NOTES, u"Notes", kTripColumn.FieldPart(kDenseRows, 11, 1, 2)),
    FirstRadio(trip::IDC_PRIVATE, u"privé", {kMargin, kLastY, 30, kLastHeight}),
    Radio(trip::IDC_BUSINESS, u"affaires", {36, kLastY, 40, kLastHeight}),
    DefaultButton(trip::IDC_SAVE, u"OK", {80, kLastY, 34, kLastHeight}),
    Button(trip::IDC_CLOSE, u"Fermer", {116, kLastY, 35, kLastHeight}),
};

// Trip fields in two columns with the buttons under them; all trips on the right.
constexpr Column kTripsLeft{.x = kMargin, .width = 128, .label_width = 50};
// Ends at 136 + 132 = 268, 4 units before the list. The label part is wider than on the left to
// fit the long names of the allowances.
constexpr Column kTripsRight{.x = 136, .width = 132, .label_width = 66};
// One band under both field columns, divided into five equal buttons.
constexpr Column kTripsButtons{.x = kMargin, .width = 264};
// Takes its top and height from kWideRows, so it stays level with the fields when the row grid
// changes; 272 + 150 gives the right edge of 422.
constexpr ui::Rect kTripsListArea{272, kWideRows.Y(0), 150, kWideRows.Span(0, 6)};
// Fields fill rows 0 to 3 and the buttons row 6, so rows 4 and 5 are free for further fields. The
// caption uses the top 14 units of the list area, and the list gives up the same 14 in height so
// that its bottom edge does not move. The odometer edits take digits only, as in kTrip, but the
// ids come from trips_view, not from trip.
constexpr ControlTemplate kTripsView[] = {
    TabStrip(),
    Label(u"Reise", kTripsLeft.Label(kWideRows, 0)),
    Edit(trips_view::IDC_NAME, kTripsLeft.Field(kWideRows, 0)),
    Label(u"Reiseziel", kTripsLeft.Label(kWideRows, 1)),
    Edit(trips_view::IDC_DESTINATION, kTripsLeft.Field(kWideRows, 1)),
    Label(u"Abreise", kTripsLeft.Label(kWideRows, 2)),
    DatePicker(trips_view::IDC_DEPARTURE_DATE, kTripsLeft.Field(kWideRows, 2)),
    Label(u"Rückkehr", kTripsLeft.Label(kWideRows, 3)),
    DatePicker(trips_view::IDC_ARRIVAL_DATE, kTripsLeft.Field(kWideRows, 3)),
    Label(u"Km Abreise", kTripsRight.Label(kWideRows, 0)),
    Edit(trips_view::IDC_DEPARTURE_KM, kTripsRight.Field(kWideRows, 0), style::kDigits),
    Label(u"Km Rückkehr", kTripsRight.Label(kWideRows, 1)),
    Edit(trips_view::IDC_ARRIVAL_KM, kTripsRight.Field(kWideRows, 1), style::kDigits),
    Label(u"Tagespauschale", kTripsRight.Label(kWideRows, 2)),
    SortedDropList(trips_view::IDC_DAILY_ALLOWANCE, kTripsRight.Field(kWideRows, 2)),
    Label(u"Kilometerpauschale", kTripsRight.Label(kWideRows, 3)),
    SortedDropList(trips_view::IDC_MILEAGE_ALLOWANCE, kTripsRight.Field(kWideRows, 3)),
    Button(trips_view::IDC_NEW, u"Neue Reise", kTripsButtons.Cell(kWideRows, 6, 0, 5)),
    Button(trips_view::IDC_APPLY, u"Übernehmen", kTripsButtons.Cell(kWideRows, 6, 1, 5)),
    Button(trips_view::IDC_DELETE, u"Löschen", kTripsButtons.Cell(kWideRows, 6, 2, 5)),
    Button(trips_view::IDC_EXPENSES, u"Ausgaben", kTripsButtons.Cell(kWideRows, 6, 3, 5)),
    Button(trips_view::IDC_NOTES, u"Notizen", kTripsButtons.Cell(kWideRows, 6, 4, 5)),
    Label(u"Reisen", {kTripsListArea.x, kTripsListArea.y + 2, kTripsListArea.width, 10}),
    ListView(trips_view::IDC_LIST,
             {kTripsListArea.x, kTripsListArea.y + 14, kTripsListArea.width, kTripsListArea.height - 14}),
};

constexpr Column kExpenseColumn = NarrowColumn(56);
// Row 9, below the nine labelled rows 0 to 8, is laid out by hand because its three captions
// differ so much in length: the second ends at 52 + 60 = 112 and the check box runs from 114 to
// 151.
constexpr int kChoiceY = kNarrowRows.Y(9);
constexpr int kChoiceHeight = kNarrowRows.height;
// The deductible pair is one radio group, and the check box beside it is independent of both. The
// trip is read-only, because the expense belongs to a trip that is settled before the dialog
// opens. The amount shares its field with a text that has an id, so code can update the text. The
// default button has its own id, not kIdOk, so the dialog's code must handle that id to save.
constexpr ControlTemplate kTravelExpense[] = {
    Label(u"Voyage", kExpenseColumn.Label(kNarrowRows, 0)),
    ReadOnlyEdit(travel_expense::IDC_TRIP, kExpenseColumn.Field(kNarrowRows, 0)),
    Label(u"Nom", kExpenseColumn.Label(kNarrowRows, 1)),
    EditCombo(travel_expense::IDC_NAME, kExpenseColumn.Field(kNarrowRows, 1), style::kSorted),
    Label(u"Date", kExpenseColumn.Label(kNarrowRows, 2)),
    DatePicker(travel_expense::IDC_DATE, kExpenseColumn.Field(kNarrowRows, 2)),
    Label(u"Numéro de pièce", kExpenseColumn.Label(kNarrowRows, 3)),
    Edit(travel_expense::IDC_DOCUMENT_NUMBER, kExpenseColumn.Field(kNarrowRows, 3)),
    Label(u"Montant", kExpenseColumn.Label(kNarrowRows, 4)),
    Edit(travel_expense::IDC_AMOUNT, kExpenseColumn.FieldPart(kNarrowRows, 4, 0, 2)),
    Text(travel_expense::IDC_BASE_AMOUNT, u"= 0.00", Baseline(kExpenseColumn.FieldPart(kNarrowRows, 4, 1, 2))),
    Label(u"Devise", kExpenseColumn.Label(kNarrowRows, 5)),
    SortedDropList(travel_expense::IDC_CURRENCY, kExpenseColumn.Field(kNarrowRows, 5)),
    Label(u"Catégorie", kExpenseColumn.Label(kNarrowRows, 6)),
    SortedDropList(travel_expense::IDC_CATEGORY, kExpenseColumn.Field(kNarrowRows, 6)),
    Label(u"Compte", kExpenseColumn.Label(kNarrowRows, 7)),
    SortedDropList(travel_expense::IDC_ACCOUNT, kExpenseColumn.Field(kNarrowRows, 7)),
    Label(u"Objet", kExpenseColumn.Label(kNarrowRows, 8)),
    SortedDropList(travel_expense::IDC_OBJECT, kExpenseColumn.Field(kNarrowRows, 8)),
    FirstRadio(travel_expense::IDC_DEDUCTIBLE, u"déductible", {kMargin, kChoiceY, 46, kChoiceHeight}),
    Radio(travel_expense::IDC_NOT_DEDUCTIBLE, u"non déductible", {52, kChoiceY, 60, kChoiceHeight}),
    CheckBox(travel_expense::IDC_CHECKED, u"Vérifié", {114, kChoiceY, 37, kChoiceHeight}),
    Button(travel_expense::IDC_NOTES, u"Notes", BottomButton(kNarrow, 0, 3)),
    DefaultButton(travel_expense::IDC_APPLY, u"Appliquer", BottomButton(kNarrow, 1, 3)),
    Button(travel_expense::IDC_CLOSE, u"Fermer", BottomButton(kNarrow, 2, 3)),
};

// The same expense on a landscape screen, in two columns.
constexpr Rows kWideDialogRows{.top = 6, .pitch = 14};
// Starts at the margin; the amount splits its field in two here as it does in the narrow dialog.
constexpr Column kWideLeft{.x = kMargin, .width = 205, .label_width = 60};
// As wide as the left column and ends at 217 + 205 = 422.
constexpr Column kWideRight{.x = 217, .width = 205, .label_width = 60};
// Has the same sixteen ids as kTravelExpense, so one piece of code can drive both; add a control
// to both or make the code cope without it. It uses its own rows, starting at 6, because it has no
// tab strip above the fields as the wide views do. Buttons in slots 3 to 5 of 6 fill the right
// half of the bottom row.
constexpr ControlTemplate kTravelExpenseWide[] = {
    Label(u"Reise", kWideLeft.Label(kWideDialogRows, 0)),
    ReadOnlyEdit(travel_expense::IDC_TRIP, kWideLeft.Field(kWideDialogRows, 0)),
    Label(u"&Name", kWideLeft.Label(kWideDialogRows, 1)),
    EditCombo(travel_expense::IDC_NAME, kWideLeft.Field(kWideDialogRows, 1), style::kSorted),
    Label(u"&Datum", kWideLeft.Label(kWideDialogRows, 2)),
    DatePicker(travel_expense::IDC_DATE, kWideLeft.Field(kWideDialogRows, 2)),
    Label(u"Beleg &Nr.", kWideLeft.Label(kWideDialogRows, 3)),
    Edit(travel_expense::IDC_DOCUMENT_NUMBER, kWideLeft.Field(kWideDialogRows, 3)),
    Label(u"&Betrag", kWideLeft.Label(kWideDialogRows, 4)),
    Edit(travel_expense::IDC_AMOUNT, kWideLeft.FieldPart(kWideDialogRows, 4, 0, 2)),
    Text(travel_expense::IDC_BASE_AMOUNT, u"= 0.00", Baseline(kWideLeft.FieldPart(kWideDialogRows, 4, 1, 2))),
    Label(u"&Währung", kWideRight.Label(kWideDialogRows, 0)),
    SortedDropList(travel_expense::IDC_CURRENCY, kWideRight.Field(kWideDialogRows, 0)),
    Label(u"&Ausgabenart", kWideRight.Label(kWideDialogRows, 1)),
    SortedDropList(travel_expense::IDC_CATEGORY, kWideRight.Field(kWideDialogRows, 1)),
    Label(u"&Konto", kWideRight.Label(kWideDialogRows, 2)),
    SortedDropList(travel_expense::IDC_ACCOUNT, kWideRight.Field(kWideDialogRows, 2)),
    Label(u"Betre&ff", kWideRight.Label(kWideDialogRows, 3)),
    SortedDropList(travel_expense::IDC_OBJECT, kWideRight.Field(kWideDialogRows, 3)),
    FirstRadio(travel_expense::IDC_DEDUCTIBLE, u"a&bsetzbar", kWideRight.FieldPart(kWideDialogRows, 4, 0, 2)),
    Radio(travel_expense::IDC_NOT_DEDUCTIBLE, u"ni&cht absetzbar", kWideRight.FieldPart(kWideDialogRows, 4, 1, 2)),
    CheckBox(travel_expense::IDC_CHECKED, u"&Geprüft", kWideRight.Field(kWideDialogRows, 5)),
    Button(travel_expense::IDC_NOTES, u"N&otizen", BottomButton(kWide, 3, 6)),
    DefaultButton(travel_expense::IDC_APPLY, u"Ü&bernehmen", BottomButton(kWide, 4, 6)),
    Button(travel_expense::IDC_CLOSE, u"&Schließen", BottomButton(kWide, 5, 6)),
};

constexpr Column kListColumn = NarrowColumn(40);
// Two rows of buttons, at 126 and 141, which BottomButton is not used for because it places a
// single row. The list ends at 31 + 92 = 123, 3 units above the first.
constexpr Rows kListButtonRows{.top = 126, .pitch = 15, .height = kButtonHeight};
// Five buttons in a grid of two rows by three; the last cell, row 1 and column 2, is free for a
// sixth. No button is the default here, unlike in the editor.
constexpr ControlTemplate kTravelExpenseList[] = {
    Label(u"Voyage", kListColumn.Label(kNarrowRows, 0)),
    ReadOnlyEdit(travel_expense_list::IDC_TRIP, kListColumn.Field(kNarrowRows, 0)),
    CheckBox(travel_expense_list::IDC_SHOW_ALL, u"Afficher toutes les dépenses", kListColumn.Whole(kNarrowRows, 1)),
    ListView(travel_expense_list::IDC_LIST, {kMargin, 31, 147, 92}),
    Button(travel_expense_list::IDC_NEW, u"Nouveau", kListColumn.Cell(kListButtonRows, 0, 0, 3)),
    Button(travel_expense_list::IDC_EDIT, u"Traiter", kListColumn.Cell(kListButtonRows, 0, 1, 3)),
    Button(travel_expense_list::IDC_DELETE, u"Supprimer", kListColumn.Cell(kListButtonRows, 0, 2, 3)),
    Button(travel_expense_list::IDC_TRANSFER, u"Transférer", kListColumn.Cell(kListButtonRows, 1, 0, 3)),
    Button(travel_expense_list::IDC_FILTER, u"Filtre", kListColumn.Cell(kListButtonRows, 1, 1, 3)),
};

// The narrow editor and the expense list have the same title, and the two editors have the same
// control ids, so the dialog id is what tells these templates apart.
constexpr ui::DialogTemplate kDialogs[] = {
    {IDD_TRIP, u"Traiter voyage", kNarrow, kTrip},
    {IDD_TRIPS_VIEW, u"", kWide, kTripsView},
    {IDD_TRAVEL_EXPENSE, u"Frais de voyage", kNarrow, kTravelExpense},
    {IDD_TRAVEL_EXPENSE_WIDE, u"Reiseausgaben erfassen", kWide, kTravelExpenseWide},
    {IDD_TRAVEL_EXPENSE_LIST, u"Frais de voyage", kNarrow, kTravelExpenseList},
};

}  // namespace

// Hands out the private array above; the span stays valid because the array is a constant at
// namespace scope.
std::span<const ui::DialogTemplate> TravelDialogs() { return kDialogs; }

}  // namespace res::parts
