// Templates of the bookings: the overview, the booking editor and detail
// view, split, transfer, notes and the confirmation box.

#include "resources/layout.h"
#include "resources/library_parts.h"

namespace res::parts {
namespace {

using namespace layout;
using ui::kIdCancel;
using ui::kIdOk;
namespace style = ui::style;

// Mode radios and buttons on top, the list below them. The code gives the
// list the rest of the view; the hidden tab strip is not used here.
constexpr ui::Rect kModeRow{kMargin, 3, 147, 10};
// The button row is placed by hand with gaps of 2: the filter button ends at 29 + 21 = 50 and the
// next starts at 52, that one ends at 98 and the check box starts at 100. A longer text therefore
// means moving everything to its right. The list covers y 32 to 155, and the open button at y 90
// to 103 lies wholly inside it; moving or shrinking the list can uncover the button.
constexpr ControlTemplate kOverview[] = {
    TabStrip(style::kHidden, {0, 0, kNarrow.width, 14}),
    FirstRadio(overview::IDC_BOOKINGS, u"Écritures", Column::Part(kModeRow, 0, 3)),
    Radio(overview::IDC_PLANNED, u"Prévisions", Column::Part(kModeRow, 1, 3)),
    Radio(overview::IDC_TRIPS, u"Voyages", Column::Part(kModeRow, 2, 3)),
    // Each button as wide as its text needs; the check box takes the rest.
    Button(overview::IDC_NEW, u"Nouv.", {kMargin, 16, 23, kButtonHeight}),
    Button(overview::IDC_FILTER, u"Filtre", {29, 16, 21, kButtonHeight}),
    Button(overview::IDC_PROGRAMS, u"Programmes", {52, 16, 46, kButtonHeight}),
    CheckBox(overview::IDC_SHOW_ALL, u"Afficher tout", {100, 17, 51, 11}),
    GridList(overview::IDC_LIST, {kMargin, 32, 147, 123}),
    // Lies under the list, so the action key opens the selected entry.
    DefaultButton(overview::IDC_OPEN, u"Stammd. ActionKey - vom Grid ueberdeckt", {54, 90, 48, 13}),
};

// Every row in kBooking is measured through this name, so the editor's row spacing can be changed
// here without touching the other dialogs that use kNarrowRows.
constexpr Rows kEditorRows = kNarrowRows;
// Shared by the label and field pairs of rows 1 to 8 and by the rows divided into cells, so
// changing it shifts the whole editor.
constexpr Column kEditorColumn = NarrowColumn(50);
// The order of the table is not the order on the screen: the "vérifié" check box comes after the
// object list but sits in the third cell of row 0, beside the two mode radios. Row 5 halves its
// field between the amount and a text for the base amount, whose ID lets code replace the sample
// value. The remove button starts both hidden and disabled, so code has to lift both states before
// it can be used. Row 11 is cut into six cells for three hidden pairs of label and edit; they
// still exist as controls and can carry values.
constexpr ControlTemplate kBooking[] = {
    FirstRadio(booking::IDC_INCOME, u"Recette", kEditorColumn.Cell(kEditorRows, 0, 0, 3)),
    Radio(booking::IDC_EXPENSE, u"Dépense", kEditorColumn.Cell(kEditorRows, 0, 1, 3)),
    Label(u"Nom", kEditorColumn.Label(kEditorRows, 1)),
    EditCombo(booking::IDC_NAME, kEditorColumn.Field(kEditorRows, 1), style::kSorted),
    Label(u"Date de pièce", kEditorColumn.Label(kEditorRows, 2)),
    DatePicker(booking::IDC_DATE, kEditorColumn.Field(kEditorRows, 2)),
    Label(u"Devise", kEditorColumn.Label(kEditorRows, 3)),
    SortedDropList(booking::IDC_CURRENCY, kEditorColumn.Field(kEditorRows, 3)),
    Text(booking::IDC_CATEGORY_LABEL, u"Catégorie", kEditorColumn.Label(kEditorRows, 4)),
    SortedDropList(booking::IDC_CATEGORY, kEditorColumn.Field(kEditorRows, 4)),
    Label(u"Montant", kEditorColumn.Label(kEditorRows, 5)),
    Edit(booking::IDC_AMOUNT, kEditorColumn.FieldPart(kEditorRows, 5, 0, 2)),
    Text(booking::IDC_BASE_AMOUNT, u"= 1200.21 $", Baseline(kEditorColumn.FieldPart(kEditorRows, 5, 1, 2))),
    Label(u"N° de pièce", kEditorColumn.Label(kEditorRows, 6)),
    Edit(booking::IDC_DOCUMENT_NUMBER, kEditorColumn.Field(kEditorRows, 6)),
    Label(u"Compte", kEditorColumn.Label(kEditorRows, 7)),
    SortedDropList(booking::IDC_ACCOUNT, kEditorColumn.Field(kEditorRows, 7)),
    Label(u"Objet", kEditorColumn.Label(kEditorRows, 8)),
    SortedDropList(booking::IDC_OBJECT, kEditorColumn.Field(kEditorRows, 8)),
    CheckBox(booking::IDC_CHECKED, u"vérifié", kEditorColumn.Cell(kEditorRows, 0, 2, 3)),
    Button(booking::IDC_SPLIT, u"Répartir", kEditorColumn.Cell(kEditorRows, 9, 0, 3)),
    Button(booking::IDC_TRANSFER, u"Transférer", kEditorColumn.Cell(kEditorRows, 9, 1, 3)),
    Button(booking::IDC_NOTES, u"Notes", kEditorColumn.Cell(kEditorRows, 9, 2, 3)),
    DefaultButton(booking::IDC_POST, u"Comptabiliser", kEditorColumn.Cell(kEditorRows, 10, 0, 3)),
    Button(booking::IDC_CLOSE, u"Fermer", kEditorColumn.Cell(kEditorRows, 10, 1, 3)),
    Button(booking::IDC_REMOVE, u"Supprimer", kEditorColumn.Cell(kEditorRows, 10, 2, 3),
           style::kHidden | style::kDisabled),
    // Fields of the booking that this screen does not show.
    Label(u"Classeur/archives", kEditorColumn.Cell(kEditorRows, 11, 0, 6), style::kHidden),
    Edit(booking::IDC_FOLDER, kEditorColumn.Cell(kEditorRows, 11, 1, 6), style::kHidden),
    Label(u"Emplacement", kEditorColumn.Cell(kEditorRows, 11, 2, 6), style::kHidden),
    Edit(booking::IDC_LOCATION, kEditorColumn.Cell(kEditorRows, 11, 3, 6), style::kHidden),
    Label(u"Notes", kEditorColumn.Cell(kEditorRows, 11, 4, 6), style::kHidden),
    Edit(booking::IDC_NOTES_TEXT, kEditorColumn.Cell(kEditorRows, 11, 5, 6),
         style::kHidden | style::kMultiLine | style::kWantReturn),
};

// Two columns of read-only fields, the notes across the bottom.
constexpr Column kDetailLeft{.x = kMargin, .width = 205, .label_width = 70};
// Starts at 217 and ends at 422, the same halves as in the wide attachments view, but with labels
// of 70 instead of 80.
constexpr Column kDetailRight{.x = 217, .width = 205, .label_width = 70};
// Shares its left edge and label width with kDetailLeft, so the notes edit starts exactly under
// the fields of the left column.
constexpr Column kDetailNotes{.x = kMargin, .width = 418, .label_width = 70};
// The left column fills rows 0 to 4 and the right one rows 0 to 3; the notes start at row 5, below
// both. The nine fields above are ReadOnlyEdit, but the notes are a plain Edit, so this template
// alone does not stop typing there. The category's caption has an ID, as in the editor, so code
// can reach it in both layouts.
constexpr ControlTemplate kBookingView[] = {
    TabStrip(),
    Label(u"&Name", kDetailLeft.Label(kWideRows, 0)),
    ReadOnlyEdit(booking_view::IDC_NAME, kDetailLeft.Field(kWideRows, 0)),
    Text(booking_view::IDC_CATEGORY_LABEL, u"&Kategorie", kDetailLeft.Label(kWideRows, 1)),
    ReadOnlyEdit(booking_view::IDC_CATEGORY, kDetailLeft.Field(kWideRows, 1)),
    Label(u"&Ordner / Archiv", kDetailLeft.Label(kWideRows, 2)),
    ReadOnlyEdit(booking_view::IDC_FOLDER, kDetailLeft.Field(kWideRows, 2)),
    Label(u"A&ufbewahrungsort", kDetailLeft.Label(kWideRows, 3)),
    ReadOnlyEdit(booking_view::IDC_LOCATION, kDetailLeft.Field(kWideRows, 3)),
    Label(u"&Konto  ", kDetailLeft.Label(kWideRows, 4)),
    ReadOnlyEdit(booking_view::IDC_ACCOUNT, kDetailLeft.Field(kWideRows, 4)),
    Label(u"Beleg&datum", kDetailRight.Label(kWideRows, 0)),
    ReadOnlyEdit(booking_view::IDC_DATE, kDetailRight.Field(kWideRows, 0)),
    Label(u"Be&trag", kDetailRight.Label(kWideRows, 1)),
    ReadOnlyEdit(booking_view::IDC_AMOUNT, kDetailRight.Field(kWideRows, 1)),
    Label(u"Be&leg Nr.", kDetailRight.Label(kWideRows, 2)),
    ReadOnlyEdit(booking_view::IDC_DOCUMENT_NUMBER, kDetailRight.Field(kWideRows, 2)),
    Label(u"Betref&f", kDetailRight.Label(kWideRows, 3)),
    ReadOnlyEdit(booking_view::IDC_SUBJECT, kDetailRight.Field(kWideRows, 3)),
    Label(u"Not&izen", kDetailNotes.Label(kWideRows, 5)),
    Edit(booking_view::IDC_NOTES, kDetailNotes.Field(kWideRows, 5, 6),
         style::kMultiLine | style::kWantReturn),
};

// One column for the four label and field pairs and for the two buttons under them.
constexpr Column kSplitColumn = NarrowColumn(62);
// Rows 0 and 1 only display the total and the remainder; rows 2 to 4 enter a part. The list's top
// comes from Y(5) and so follows the row spacing, but its height of 69 is fixed: larger rows push
// it towards the bottom button unless the height is cut as well. The close button takes the last
// of three bottom slots and leaves the first two empty.
constexpr ControlTemplate kSplit[] = {
    Label(u"Montant global", kSplitColumn.Label(kNarrowRows, 0)),
    ReadOnlyEdit(split::IDC_TOTAL, kSplitColumn.Field(kNarrowRows, 0)),
    Label(u"Montant résiduel", kSplitColumn.Label(kNarrowRows, 1)),
    ReadOnlyEdit(split::IDC_REMAINDER, kSplitColumn.Field(kNarrowRows, 1)),
    Label(u"Compte", kSplitColumn.Label(kNarrowRows, 2)),
    SortedDropList(split::IDC_ACCOUNT, kSplitColumn.Field(kNarrowRows, 2)),
    Label(u"Montant", kSplitColumn.Label(kNarrowRows, 3)),
    Edit(split::IDC_AMOUNT, kSplitColumn.Field(kNarrowRows, 3)),
    Button(split::IDC_ADD, u"Ajouter", kSplitColumn.Cell(kNarrowRows, 4, 0, 2)),
    Button(split::IDC_REMOVE, u"Retirer", kSplitColumn.Cell(kNarrowRows, 4, 1, 2)),
    GridList(split::IDC_PARTS, {kMargin, kNarrowRows.Y(5), 147, 69}),
    Button(split::IDC_CLOSE, u"Fermer", BottomButton(kNarrow, 2, 3)),
};

// Serves rows 0 to 7 of the transfer; the two buttons are placed from kNarrow instead and do not
// move with it.
constexpr Column kTransferColumn = NarrowColumn(56);
// Both mode radios are disabled and the amount is read-only, so the user sees them but cannot
// change them here; only code can set them. Source and target are two separate lists, and nothing
// in the template keeps the user from picking the same account in both.
constexpr ControlTemplate kTransfer[] = {
    FirstRadio(transfer::IDC_INCOME, u"Recette", kTransferColumn.Cell(kNarrowRows, 0, 0, 2), style::kDisabled),
    Radio(transfer::IDC_EXPENSE, u"Dé&pense", kTransferColumn.Cell(kNarrowRows, 0, 1, 2), style::kDisabled),
    Label(u"Nom", kTransferColumn.Label(kNarrowRows, 1)),
    Edit(transfer::IDC_NAME, kTransferColumn.Field(kNarrowRows, 1)),
    Label(u"Objet", kTransferColumn.Label(kNarrowRows, 2)),
    SortedDropList(transfer::IDC_OBJECT, kTransferColumn.Field(kNarrowRows, 2)),
    Label(u"N° de pièce", kTransferColumn.Label(kNarrowRows, 3)),
    Edit(transfer::IDC_DOCUMENT_NUMBER, kTransferColumn.Field(kNarrowRows, 3)),
    Label(u"Montant", kTransferColumn.Label(kNarrowRows, 4)),
    ReadOnlyEdit(transfer::IDC_AMOUNT, kTransferColumn.Field(kNarrowRows, 4)),
    Label(u"Compte source", kTransferColumn.Label(kNarrowRows, 5)),
    SortedDropList(transfer::IDC_SOURCE_ACCOUNT, kTransferColumn.Field(kNarrowRows, 5)),
    Label(u"Compte cible", kTransferColumn.Label(kNarrowRows, 6)),
    SortedDropList(transfer::IDC_TARGET_ACCOUNT, kTransferColumn.Field(kNarrowRows, 6)),
    Text(transfer::IDC_CATEGORY_LABEL, u"Catégorie", kTransferColumn.Label(kNarrowRows, 7)),
    SortedDropList(transfer::IDC_CATEGORY, kTransferColumn.Field(kNarrowRows, 7)),
    DefaultButton(transfer::IDC_POST, u"Comptabiliser", BottomButton(kNarrow, 0, 2)),
    Button(transfer::IDC_CLOSE, u"Fermer", BottomButton(kNarrow, 1, 2)),
};

// Used both as the size of the box and as the base of its bottom buttons, so the two cannot drift
// apart.
constexpr ui::Rect kNotesRect{0, 0, 155, 120};
// The edit runs from y 14 to 98, which leaves 22 of the 120 units for the buttons. A change of
// kNotesRect moves the buttons but not the edit, so its height has to be adjusted by hand. Return
// makes a new line in the text because of kWantReturn, instead of pressing the default button.
constexpr ControlTemplate kNotes[] = {
    Label(u"Notes", {kMargin, 3, 147, 10}),
    Edit(notes::IDC_TEXT, {kMargin, 14, 147, 84}, style::kMultiLine | style::kWantReturn),
    DefaultButton(kIdOk, u"OK", BottomButton(kNotesRect, 0, 2)),
    Button(kIdCancel, u"Annuler", BottomButton(kNotesRect, 1, 2)),
};

// The caller sets the caption, the text and both button texts.
constexpr ui::Rect kConfirmRect{0, 0, 150, 70};
// The text starts at 32, clear of the logo that ends at 6 + 21 = 27, and ends at 32 + 112 = 144,
// which leaves the same margin of 6 on the right as on the left. It has 40 units of height, down
// to y 46, for whatever message the caller sets.
constexpr ControlTemplate kConfirm[] = {
    Bitmap(IDB_LOGO, {6, 6, 21, 20}),
    Text(confirm::IDC_TEXT, u"", {32, 6, 112, 40}),
    DefaultButton(kIdOk, u"OK", BottomButton(kConfirmRect, 0, 2)),
    Button(kIdCancel, u"Abbruch", BottomButton(kConfirmRect, 1, 2)),
};

// A control table is reachable only through its row here, so a new dialog needs both a table and a
// row.
constexpr ui::DialogTemplate kDialogs[] = {
    {IDD_OVERVIEW, u"", kNarrow, kOverview},
    {IDD_BOOKING, u"Écriture", kNarrow, kBooking},
    {IDD_BOOKING_VIEW, u"", kWide, kBookingView},
    {IDD_SPLIT, u"Répartition", kNarrow, kSplit},
    {IDD_TRANSFER, u"Transfert", kNarrow, kTransfer},
    {IDD_NOTES, u"Saisir des notes", kNotesRect, kNotes},
    {IDD_CONFIRM, u"", kConfirmRect, kConfirm},
};

}  // namespace

// kDialogs is local to this file through the unnamed namespace, so the other template files can
// use the same name; this function is the only way to it from outside.
std::span<const ui::DialogTemplate> BookingDialogs() { return kDialogs; }

}  // namespace res::parts
