// Templates of the planned payments: the editor, the wide view, the reminder
// settings and the list of due payments.

#include "resources/layout.h"
#include "resources/library_parts.h"

namespace res::parts {
namespace {

using namespace layout;
using ui::kIdCancel;
using ui::kIdOk;
namespace style = ui::style;

// Thirteen rows: kind, one-off or periodic, count and frequency, then the
// payment's fields and the total.
constexpr Column kEditorColumn = NarrowColumn(62);
// The field part of row 2, cut up by hand below: the count takes 18 units, its spin button the
// next 9, then a gap of 2, and the list starts at 18 + 9 + 2 = 29 and gives up those 29 units of
// width to keep the right edge.
constexpr ui::Rect kFrequencyRow = kEditorColumn.Field(kDenseRows, 2);
// FirstRadio opens a group and the Radio after it joins, so expense/income and one-off/periodic
// are two independent choices; the order in the array decides this. The count is read-only and
// changes through the spin button or code, not by typing. The spin button directly follows the
// count, the order a Windows up-down control needs if it picks its partner automatically. Rows are
// numbered by hand, so a new row shifts the numbers of those below it.
constexpr ControlTemplate kPlannedPayment[] = {
    FirstRadio(planned_payment::IDC_EXPENSE, u"Dépense", kEditorColumn.Cell(kDenseRows, 0, 0, 2)),
    Radio(planned_payment::IDC_INCOME, u"Recette", kEditorColumn.Cell(kDenseRows, 0, 1, 2)),
    FirstRadio(planned_payment::IDC_ONE_OFF, u"unique", kEditorColumn.Cell(kDenseRows, 1, 0, 2)),
    Radio(planned_payment::IDC_PERIODIC, u"périodique", kEditorColumn.Cell(kDenseRows, 1, 1, 2)),
    Text(planned_payment::IDC_COUNT_LABEL, u"Fréquence", kEditorColumn.Label(kDenseRows, 2)),
    ReadOnlyEdit(planned_payment::IDC_COUNT, {kFrequencyRow.x, kFrequencyRow.y, 18, kFrequencyRow.height}),
    UpDown(planned_payment::IDC_COUNT_SPIN, {kFrequencyRow.x + 18, kFrequencyRow.y, 9, kFrequencyRow.height}),
    DropList(planned_payment::IDC_FREQUENCY,
             {kFrequencyRow.x + 29, kFrequencyRow.y, kFrequencyRow.width - 29, kFrequencyRow.height}),
    Label(u"(1.) Échéance pmnt", kEditorColumn.Label(kDenseRows, 3)),
    DatePicker(planned_payment::IDC_DUE_DATE, kEditorColumn.Field(kDenseRows, 3)),
    Label(u"Nom", kEditorColumn.Label(kDenseRows, 4)),
    EditCombo(planned_payment::IDC_NAME, kEditorColumn.Field(kDenseRows, 4), style::kSorted),
    Label(u"N° de pièce", kEditorColumn.Label(kDenseRows, 5)),
    Edit(planned_payment::IDC_DOCUMENT_NUMBER, kEditorColumn.Field(kDenseRows, 5)),
    Label(u"Montant", kEditorColumn.Label(kDenseRows, 6)),
    Edit(planned_payment::IDC_AMOUNT, kEditorColumn.FieldPart(kDenseRows, 6, 0, 2)),
    Text(planned_payment::IDC_BASE_AMOUNT, u"= 1200.32 $", Baseline(kEditorColumn.FieldPart(kDenseRows, 6, 1, 2))),
    Label(u"Devise", kEditorColumn.Label(kDenseRows, 7)),
    SortedDropList(planned_payment::IDC_CURRENCY, kEditorColumn.Field(kDenseRows, 7)),
    Label(u"Compte", kEditorColumn.Label(kDenseRows, 8)),
    SortedDropList(planned_payment::IDC_ACCOUNT, kEditorColumn.Field(kDenseRows, 8)),
    Label(u"Catégorie", kEditorColumn.Label(kDenseRows, 9)),
    SortedDropList(planned_payment::IDC_CATEGORY, kEditorColumn.Field(kDenseRows, 9)),
    Label(u"Objet", kEditorColumn.Label(kDenseRows, 10)),
    SortedDropList(planned_payment::IDC_OBJECT, kEditorColumn.Field(kDenseRows, 10)),
    Label(u"Montant total", kEditorColumn.Label(kDenseRows, 11)),
    ReadOnlyEdit(planned_payment::IDC_TOTAL, kEditorColumn.Field(kDenseRows, 11)),
    DefaultButton(kIdOk, u"OK", kEditorColumn.Cell(kDenseRows, 12, 0, 2)),
    Button(kIdCancel, u"Fermer", kEditorColumn.Cell(kDenseRows, 12, 1, 2)),
};

// The current payment's fields in two columns on the left with the buttons
// under them; the list of all planned payments on the right.
constexpr Column kViewLeft{.x = kMargin, .width = 128, .label_width = 56};
// Ends at 136 + 128 = 264, 4 units before the list at 268.
constexpr Column kViewRight{.x = 136, .width = 128, .label_width = 56};
// Has no label part, because it runs under both field columns and is divided into four equal
// button cells.
constexpr Column kViewButtons{.x = kMargin, .width = 260};
// Top and height come from kWideRows, so the list follows the row grid when that changes; x and
// width are fixed and end at 268 + 154 = 422.
constexpr ui::Rect kListArea{268, kWideRows.Y(0), 154, kWideRows.Span(0, 6)};
// The mnemonics, written with &, are distinct across labels and buttons; check a new one against
// the whole array. Row 5 stays empty to set the buttons in row 6 apart from the fields. The list
// caption takes 2 + 10 units of kListArea, so the list starts 14 down and is 14 shorter, which
// keeps its bottom edge in place.
constexpr ControlTemplate kPlannedView[] = {
    TabStrip(),
    Label(u"&Empfänger", kViewLeft.Label(kWideRows, 0)),
    Edit(planned_view::IDC_NAME, kViewLeft.Field(kWideRows, 0)),
    Label(u"Betref&f", kViewLeft.Label(kWideRows, 1)),
    Edit(planned_view::IDC_SUBJECT, kViewLeft.Field(kWideRows, 1)),
    Label(u"Bele&g Nr.", kViewLeft.Label(kWideRows, 2)),
    Edit(planned_view::IDC_DOCUMENT_NUMBER, kViewLeft.Field(kWideRows, 2)),
    Label(u"&Zahlungstermin", kViewLeft.Label(kWideRows, 3)),
    DatePicker(planned_view::IDC_DUE_DATE, kViewLeft.Field(kWideRows, 3)),
    Label(u"&Konto", kViewRight.Label(kWideRows, 0)),
    SortedDropList(planned_view::IDC_ACCOUNT, kViewRight.Field(kWideRows, 0)),
    Label(u"Ausgabena&rt", kViewRight.Label(kWideRows, 1)),
    SortedDropList(planned_view::IDC_EXPENSE_TYPE, kViewRight.Field(kWideRows, 1)),
    Label(u"Be&trag", kViewRight.Label(kWideRows, 2)),
    Edit(planned_view::IDC_AMOUNT, kViewRight.Field(kWideRows, 2)),
    Label(u"&Währung  ", kViewRight.Label(kWideRows, 3)),
    SortedDropList(planned_view::IDC_CURRENCY, kViewRight.Field(kWideRows, 3)),
    Text(planned_view::IDC_BASE_AMOUNT, u"= 1200.00 DM", Baseline(kViewRight.Field(kWideRows, 4))),
    DefaultButton(planned_view::IDC_POST_OR_APPLY, u"C&omptabiliser", kViewButtons.Cell(kWideRows, 6, 0, 4)),
    Button(planned_view::IDC_NEW_ONE_OFF, u"Neu Ein&malig", kViewButtons.Cell(kWideRows, 6, 1, 4)),
    Button(planned_view::IDC_NEW_PERIODIC, u"Neu Per&iodisch ...", kViewButtons.Cell(kWideRows, 6, 2, 4)),
    Button(planned_view::IDC_DELETE, u"&Löschen", kViewButtons.Cell(kWideRows, 6, 3, 4)),
    Label(u"Liste &aller geplanten Zahlungen", {kListArea.x, kListArea.y + 2, kListArea.width, 10}),
    ListView(planned_view::IDC_LIST, {kListArea.x, kListArea.y + 14, kListArea.width, kListArea.height - 14}),
};

// Used both to place the buttons and as the dialog's size in kDialogs; the two must be the same
// rectangle or the buttons miss the bottom edge.
constexpr ui::Rect kReminderSettingsRect{0, 0, 155, 80};
// The second check box is created hidden: it keeps its id and its space (26 to 46) but the user
// does not see it. The quit button sends its own id rather than kIdCancel, so the dialog's code
// has to handle both ways of leaving.
constexpr ControlTemplate kReminderSettings[] = {
    CheckBox(reminder_settings::IDC_AT_START, u"Afficher le rappel au lancement du programme.",
             {kMargin, 3, 147, 20}),
    CheckBox(reminder_settings::IDC_ON_SWITCH, u"Afficher le rappel en cas de changement de programme.",
             {kMargin, 26, 147, 20}, style::kHidden),
    DefaultButton(kIdOk, u"OK", BottomButton(kReminderSettingsRect, 0, 2)),
    Button(reminder_settings::IDC_QUIT, u"Quitter", BottomButton(kReminderSettingsRect, 1, 2)),
};

// OK takes slot 1 of 3, which centres a single button at the same width as in dialogs with three.
// The list ends at 14 + 122 = 136, above it.
constexpr ControlTemplate kDueReminder[] = {
    Label(u"Ces opérations prévues sont échues :", {kMargin, 3, 147, 10}),
    ListView(due_reminder::IDC_LIST, {kMargin, 14, 147, 122}),
    DefaultButton(kIdOk, u"OK", BottomButton(kNarrow, 1, 3)),
};

// The editor and the reminder settings have the same title, so tell dialogs apart by id, not by
// caption.
constexpr ui::DialogTemplate kDialogs[] = {
    {IDD_PLANNED_PAYMENT, u"Opérations prévues", kNarrow, kPlannedPayment},
    {IDD_PLANNED_VIEW, u"", kWide, kPlannedView},
    {IDD_REMINDER_SETTINGS, u"Opérations prévues", kReminderSettingsRect, kReminderSettings},
    {IDD_DUE_REMINDER, u"Opérations - rappel", kNarrow, kDueReminder},
};

}  // namespace

// The array itself is private to this file; the span returned here is the way to reach it, and a
// template missing from kDialogs cannot be found through it.
std::span<const ui::DialogTemplate> PlannedDialogs() { return kDialogs; }

}  // namespace res::parts
