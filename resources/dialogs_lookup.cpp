// Templates of the lookup tables and currencies: the table management dialog
// and view, and the currency settings.

#include "resources/layout.h"
#include "resources/library_parts.h"

namespace res::parts {
namespace {

using namespace layout;
using namespace tables;
using ui::kIdCancel;
using ui::kIdOk;

// Items the code replaces when the dialog opens; nobody sees them.
constexpr std::u16string_view kMainCategoryItems[] = {u"Schwarzgeld", u"Blaugeld"};

// The entry list above ends at 68 + 40 = 108, so row 0 starts 4 units below it and row 1 at 112 +
// 14 = 126. A taller list means a larger top here.
constexpr Rows kManagerRows{.top = 112, .pitch = 14};
constexpr Column kManager = NarrowColumn(62);
// Shares its ids with kTablesView, so code that finds controls by id can serve both layouts.
// IDC_MAIN_CATEGORY and its label exist here but not in the wide view, where looking them up finds
// nothing.
constexpr ControlTemplate kTableManager[] = {
    Label(u"Tables", {kMargin, 3, 147, 10}),
    ListBox(IDC_TABLE_LIST, {kMargin, 14, 147, 40}),
    Label(u"Saisies", {kMargin, 57, 147, 10}),
    ListBox(IDC_ENTRY_LIST, {kMargin, 68, 147, 40}),
    Label(u"Texte", kManager.Label(kManagerRows, 0)),
    ReadOnlyEdit(IDC_ENTRY_TEXT, kManager.Field(kManagerRows, 0)),
    Text(IDC_MAIN_CATEGORY_LABEL, u"Sous-catégorie de", kManager.Label(kManagerRows, 1)),
    EditCombo(IDC_MAIN_CATEGORY, kManager.Field(kManagerRows, 1), 0, kMainCategoryItems),
    Button(IDC_APPLY, u"Appliquer", BottomButton(kNarrow, 0, 3)),
    Button(IDC_NEW, u"Nouveau", BottomButton(kNarrow, 1, 3)),
    Button(IDC_DELETE, u"Supprimer", BottomButton(kNarrow, 2, 3)),
};

// Two lists side by side, the entry's text and the buttons on the right.
constexpr int kEditorX = 306;
constexpr int kEditorWidth = 116;
// In Windows dialogs the & mnemonic of a label moves the focus to the next control, so keep each
// label directly before its list or edit. The editor column starts 6 units after the entry list
// (140 + 160 = 300) and ends at 306 + 116 = 422. Its buttons are 16 units apart, which is the
// limit for kButtonHeight.
constexpr ControlTemplate kTablesView[] = {
    TabStrip(),
    Label(u"&Tabellen", {kMargin, 18, 130, 10}),
    ListBox(IDC_TABLE_LIST, {kMargin, 30, 130, 88}),
    Label(u"&Einträge", {140, 18, 160, 10}),
    ListBox(IDC_ENTRY_LIST, {140, 30, 160, 88}),
    Label(u"&Bezeichnung", {kEditorX, 18, kEditorWidth, 10}),
    ReadOnlyEdit(IDC_ENTRY_TEXT, {kEditorX, 30, kEditorWidth, 12}),
    Button(IDC_APPLY, u"Über&nehmen", {kEditorX, 48, kEditorWidth, kButtonHeight}),
    Button(IDC_NEW, u"Ne&ues Feld", {kEditorX, 64, kEditorWidth, kButtonHeight}),
    Button(IDC_DELETE, u"&Löschen", {kEditorX, 80, kEditorWidth, kButtonHeight}),
};

// The base currency on top, then two framed parts: the factor of one
// currency, and the replacement currency with its period.
constexpr Column kCurrencyTop = NarrowColumn(68);
constexpr Column kFramed{.x = 10, .width = 135, .label_width = 62};
constexpr Rows kBaseRow{.top = 19};
// Rows at 48 and 62, inside the frame that runs from 36 to 78.
constexpr Rows kConversionRows{.top = 48, .pitch = 14};
// Rows at 92, 106 and 120, inside the frame from 82 to 137.
constexpr Rows kReplacementRows{.top = 92, .pitch = 14};
constexpr Column kFrom{.x = 10, .width = 66, .label_width = 10};
// The two date columns share one row: 10 to 76 and 79 to 145, which is also the right edge of
// kFramed.
constexpr Column kTo{.x = 79, .width = 66, .label_width = 10};
// The frames are separate controls and contain nothing: a field lies inside one because its
// coordinates do, so move a frame together with its rows.
constexpr ControlTemplate kCurrencySettings[] = {
    Label(u"Définissez d'abord votre devise de base !", kCurrencyTop.Whole(kNarrowRows, 0)),
    Label(u"Devise de base", kCurrencyTop.Label(kBaseRow, 0)),
    SortedDropList(currency_settings::IDC_BASE_CURRENCY, kCurrencyTop.Field(kBaseRow, 0)),
    GroupBox(u"Conversion", {kMargin, 36, 147, 42}),
    Label(u"Devise", kFramed.Label(kConversionRows, 0)),
    SortedDropList(currency_settings::IDC_CURRENCY, kFramed.Field(kConversionRows, 0)),
    Label(u"Facteur de conversion", kFramed.Label(kConversionRows, 1)),
    Edit(currency_settings::IDC_FACTOR, kFramed.Field(kConversionRows, 1)),
    GroupBox(u"Remplacement", {kMargin, 82, 147, 55}),
    CheckBox(currency_settings::IDC_REPLACEMENT_ACTIVE, u"Devise de remplacement",
             kFramed.Whole(kReplacementRows, 0)),
    Label(u"Du", kFrom.Label(kReplacementRows, 1)),
    DatePicker(currency_settings::IDC_REPLACEMENT_FROM, kFrom.Field(kReplacementRows, 1)),
    Label(u"au", kTo.Label(kReplacementRows, 1)),
    DatePicker(currency_settings::IDC_REPLACEMENT_TO, kTo.Field(kReplacementRows, 1)),
    Label(u"utiliser", kFramed.Label(kReplacementRows, 2)),
    SortedDropList(currency_settings::IDC_REPLACEMENT_CURRENCY, kFramed.Field(kReplacementRows, 2)),
    DefaultButton(kIdOk, u"OK", BottomButton(kNarrow, 0, 2)),
    Button(kIdCancel, u"Quitter", BottomButton(kNarrow, 1, 2)),
};

constexpr ui::DialogTemplate kDialogs[] = {
    {IDD_TABLE_MANAGER, u"Gestion des tables", kNarrow, kTableManager},
    {IDD_TABLES_VIEW, u"", kWide, kTablesView},
    {IDD_CURRENCY_SETTINGS, u"Paramètres des devises", kNarrow, kCurrencySettings},
};

}  // namespace

// The span points at a namespace-scope constant, so it stays valid for the whole run.
std::span<const ui::DialogTemplate> LookupDialogs() { return kDialogs; }

}  // namespace res::parts
