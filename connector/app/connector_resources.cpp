// The connector's French interface, compiled into the program: its two
// property pages, the unresolved-value message, the progress dialog and its
// string table.

#include "connector/app/connector_resources.h"

#include "connector/app/connector_ids.h"
#include "platform/ui/template_layout.h"

namespace connector {
namespace {

using namespace ids;
using namespace ui::layout;
namespace style = ui::style;

// Page 129: Connect and the record type across the top; the selection
// criteria on the left, the archive buttons on the right; report and export
// with their texts below; the two notices at the foot.
constexpr ui::Rect kPage{0, 0, 300, 250};
// The criteria reach from 10 to 215, which leaves 10 units before the archive buttons at 225.
// Labels get 85 of the 205 units. Rows 1 to 4 are pairs of label and list; the radio buttons of
// rows 5 to 7 carry their own text and take the whole width. Row 0 is set by hand from the field's
// left edge: the first picker covers 0 to 55, the word "au" starts at 58, and the second picker
// covers 73 to 128.
constexpr Column kCriteria{.x = 10, .width = 205, .label_width = 85};
// Eight rows are in use, 0 to 7. A pitch of 15 with a height of 12 leaves 3 units between
// neighbours. Row 7 starts at 30 + 7 * 15 = 135 and ends at 147, 6 units above the report button
// at 153. A ninth row would cover 150 to 162 and run into that button, so a further criterion
// means moving the lower half of the page too.
constexpr Rows kCriteriaRows{.top = 30, .pitch = 15, .height = 12};
// The first archive button; the others are derived from it. Its top, 45, is that of criteria row 1
// (30 + 15), which puts it level with the account list, but it is a figure of its own and does not
// follow when the rows move. Its right edge, 225 + 65 = 290, keeps a margin of 10 on the page's
// 300 units.
constexpr ui::Rect kArchiveButtons{225, 45, 65, 14};
// Moves the first button down by 17 units per step, its height of 14 and a gap of 3; the other
// three figures stay the same. Indexes 0 to 3 give tops of 45, 62, 79 and 96, so the last button
// ends at 110. The index is not checked: 5 is the highest that stays clear of the report text at
// 152, as 45 + 5 * 17 + 14 = 144, while 6 would reach 161.
constexpr ui::Rect ArchiveButton(int index) {
  return {kArchiveButtons.x, kArchiveButtons.y + index * 17, kArchiveButtons.width,
          kArchiveButtons.height};
}
// Each radio group is one FirstRadio followed directly by its Radio entries, so keep other
// controls out of these runs. A Label has no number and keeps its text, while a Text has one
// through which code can reach it. The account and category lists are sorted, so an added item can
// land at any index; the trip list lacks that style. The last picker is hidden and one unit in
// size, because it only turns dates into text. The notices end at 226 + 18 = 244 of 250 units, so
// there is hardly any room left at the foot.
constexpr ControlTemplate kReportsPage[] = {
    Button(IDC_CONNECT, u"Connect", {21, 7, 50, 14}),
    FirstRadio(IDC_BOOKINGS, u"É&critures", {85, 9, 60, 10}),
    Radio(IDC_PLANNED, u"Opérations &prévues", {150, 9, 80, 10}),
    Radio(IDC_TRIPS, u"&Voyages", {235, 9, 55, 10}),
    Label(u"Période du", kCriteria.Label(kCriteriaRows, 0)),
    DatePicker(IDC_PERIOD_FROM, {kCriteria.FieldX(), kCriteriaRows.Y(0), 55, 12}),
    Label(u"au", Baseline({kCriteria.FieldX() + 58, kCriteriaRows.Y(0), 12, 12})),
    DatePicker(IDC_PERIOD_TO, {kCriteria.FieldX() + 73, kCriteriaRows.Y(0), 55, 12}),
    Text(IDC_ACCOUNT_LABEL, u"Compte", kCriteria.Label(kCriteriaRows, 1)),
    DropList(IDC_ACCOUNT, kCriteria.Field(kCriteriaRows, 1), style::kSorted),
    Text(IDC_EXPENSE_TYPE_LABEL, u"Catégorie de dépenses", kCriteria.Label(kCriteriaRows, 2)),
    DropList(IDC_EXPENSE_TYPE, kCriteria.Field(kCriteriaRows, 2), style::kSorted),
    Text(IDC_INCOME_TYPE_LABEL, u"Catégorie de recettes", kCriteria.Label(kCriteriaRows, 3)),
    DropList(IDC_INCOME_TYPE, kCriteria.Field(kCriteriaRows, 3), style::kSorted),
    Text(IDC_TRIP_LABEL, u"Voyage", kCriteria.Label(kCriteriaRows, 4)),
    DropList(IDC_TRIP, kCriteria.Field(kCriteriaRows, 4)),
    FirstRadio(IDC_ALL_EXPENSES, u"&Toutes les dépenses", kCriteria.Whole(kCriteriaRows, 5)),
    Radio(IDC_DEDUCTIBLE, u"Uniquement les dépenses &déductibles",
          kCriteria.Whole(kCriteriaRows, 6)),
    Radio(IDC_NOT_DEDUCTIBLE, u"Uniquement les dépenses &non déductibles",
          kCriteria.Whole(kCriteriaRows, 7)),
    Button(IDC_ARCHIVE, u"Archi&ver", ArchiveButton(0)),
    Button(IDC_RESTORE_ARCHIVE, u"Re&staurer", ArchiveButton(1)),
    Button(IDC_DELETE, u"Su&pprimer", ArchiveButton(2)),
    Button(IDC_DOCUMENTS, u"&Documents", ArchiveButton(3)),
    Button(IDC_REPORT, u"Établir &rapport...", {10, 153, 75, 14}),
    Label(u"Établir un rapport sur la base\nde la sélection actuelle", {90, 152, 200, 18}),
    Button(IDC_EXPORT, u"E&xporter", {10, 175, 75, 14}),
    Text(IDC_EXPORT_TEXT, u"Exporter les pièces\nsélectionnées", {90, 174, 200, 18}),
    Label(u"L'archivage déplace les saisies sélectionnées de l'ordinateur de poche dans un "
          u"fichier situé sur l'ordinateur de bureau. Lors de leur récupération, ces saisies "
          u"seront replacées dans la base de données de l'ordinateur de poche.",
          {10, 197, 280, 26}),
    Label(u"Les opérations de suppression ne peuvent être défaites.\nLes documents doivent être "
          u"archivés manuellement.",
          {10, 226, 280, 18}),
    DatePicker(IDC_DATE_TEXT, {0, 0, 1, 1}, style::kHidden),
};

// Page 130: backup and restore, then import, each under its texts.
constexpr ControlTemplate kBackupPage[] = {
    Label(u"Sauvegarder la base de données complète", {10, 10, 280, 10}),
    Label(u"La sauvegarde crée une copie complète de la base de données de l'ordinateur, y "
          u"compris les tables. La restauration remplace la base de données par le contenu du "
          u"fichier de sauvegarde. Les documents audiovisuels doivent être sauvegardés "
          u"manuellement.",
          {10, 24, 280, 42}),
    Button(IDC_BACKUP, u"&Sauvegarder", {10, 70, 70, 14}),
    Button(IDC_RESTORE, u"&Restaurer", {86, 70, 70, 14}),
    Label(u"Importer des pièces externes dans Talvero 3.0", {10, 100, 280, 10}),
    Label(u"Lors de l'importation, les catégories et sous-catégories sont prises implicitement "
          u"en considération et recréées automatiquement dans la BD de l'ordinateur de poche. "
          u"Les données existantes de l'ordinateur sont conservées.",
          {10, 114, 280, 42}),
    Button(IDC_IMPORT, u"&Importer", {10, 160, 70, 14}),
};

// The message starts empty because its wording depends on the case: IDS_UNRESOLVED_VALUE has a
// place for the field and one for the entry. It gets 40 units of height, as that text is long and
// needs several lines. Text and button both end at 230 (10 + 220 and 180 + 50), which leaves 10
// units of the dialog's 240. The check box stands for the choice that the application keeps in
// suppress_messages for the rest of the run, so it is not stored beyond that.
constexpr ControlTemplate kUnresolvedValue[] = {
    Text(IDC_MESSAGE_TEXT, u"", {10, 10, 220, 40}, style::kCenter),
    CheckBox(IDC_SUPPRESS, u"Don't show this message again", {10, 58, 150, 10}),
    DefaultButton(ui::kIdOk, u"OK", {180, 56, 50, 14}),
};

// Both texts start empty and have numbers, so that they can be set while the work goes on. The
// three controls are stacked with gaps of 4: the text ends at 18, the bar covers 22 to 32 and the
// counter 36 to 46, within a dialog 52 high. The template holds no button. The bar is written out
// value by value instead of through a helper, so this entry depends on the order of the members of
// ControlTemplate.
constexpr ControlTemplate kProgress[] = {
    Text(IDC_PROGRESS_TEXT, u"", {10, 8, 200, 10}),
    {IDC_PROGRESS_BAR, ui::ControlKind::kProgressBar, u"", 0, {10, 22, 200, 10}},
    Text(IDC_PROGRESS_COUNTER, u"", {10, 36, 200, 10}, style::kCenter),
};

// Joins each dialog number to its title, its rectangle and its table of controls. The two pages
// share kPage, because they take turns in the same sheet; a control that needs more room means
// enlarging both. The other two have sizes of their own, to which the positions in their tables
// are fitted. A new dialog needs its number in connector_ids.h and an entry here, as its table
// alone is not reachable.
constexpr ui::DialogTemplate kDialogs[] = {
    {IDD_REPORTS_PAGE, u"Rapports, exportation", kPage, kReportsPage},
    {IDD_BACKUP_PAGE, u"Sauvegarde des données, importation", kPage, kBackupPage},
    {IDD_UNRESOLVED_VALUE, u"Talvero Connector", {0, 0, 240, 78}, kUnresolvedValue},
    {IDD_PROGRESS, u"Talvero Connector", {0, 0, 220, 52}, kProgress},
};

// Entries are grouped by use and not sorted by number (1110, 1122, 1027 follow one another), so a
// search must not assume an order. %1 and %2 mark the places for arguments; keep them when
// rewording. In the RTF strings a cellx value is the right edge of a cell: the paper is 12000 wide
// with margins of 1000, so an edge at 10000 fills the text width. Colour 2 is red, since the
// colour table starts with an empty entry 0 and black as 1. A space at the end of a string can be
// needed to end a control word.
constexpr ui::StringEntry kStrings[] = {
    {IDS_OLE_INIT_FAILED, u"Erreur d'initialisation de la liaison OLE"},
    {IDS_NO_CONNECTION, u"La connexion à l'ordinateur de poche n'a pas pu être établie."},
    {IDS_DATABASE_NOT_OPENED, u"La base de données n'a pas pu être ouverte."},
    {IDS_ALL, u"<Tout>"},
    {IDS_LABEL_ACCOUNTS, u"Comptes"},
    {IDS_DASH, u"-"},
    {IDS_LOADING_TABLES, u"Chargement des tables..."},
    {IDS_SEARCHING, u"Recherche des saisies..."},
    {IDS_FILE_NOT_OPENED, u"Le fichier n'a pas pu être ouvert."},
    {IDS_BAD_FILE_FORMAT, u"Le format du fichier est incorrect."},
    {IDS_CREATE_FAILED, u"Erreur de création de la nouvelle saisie"},
    {IDS_LABEL_OBJECT, u"Objet"},
    {IDS_BACKUP_ERROR, u"Erreur de sauvegarde"},
    {IDS_RESTORE_ERROR, u"Erreur de restauration"},
    {IDS_CONFIRM_RESTORE,
     u"La restauration remplace toutes les données existantes de la BD de l'ordinateur.\n"
     u"Voulez-vous continuer ?"},
    {IDS_BACKING_UP_TABLES, u"Sauvegarde des tables..."},
    {IDS_MAKING_TABLES, u"Génération des tables..."},
    {IDS_LABEL_ACCOUNT, u"Compte"},
    {IDS_LABEL_INCOME_TYPE, u"Type de recette"},
    {IDS_LABEL_EXPENSE_TYPE, u"Type de dépense"},
    {IDS_DEVICE_ACCESS_ERROR, u"Erreur d'accès à la base de données de l'ordinateur de poche"},
    {IDS_DEVICE_WRITE_ERROR, u"Erreur d'accès à la base de données de l'ordinateur de poche"},
    {IDS_BACKING_UP_BOOKINGS, u"Sauvegarde des écritures..."},
    {IDS_BACKING_UP_PLANNED, u"Sauvegarde des paiements..."},
    {IDS_EMPTYING_DATABASE, u"Suppression de la base de données..."},
    {IDS_APP_NAME, u"Talvero "},
    {IDS_MAKING_BOOKINGS, u"Génération des écritures..."},
    {IDS_MAKING_PLANNED, u"Génération des paiements..."},
    {IDS_QIF_EXTENSION, u".qif"},
    {IDS_QIF_FILTER, u"Fichiers d'échange Quicken (*.qif)|*.qif||"},
    {IDS_UNRESOLVED_VALUE,
     u"La valeur de la zone \"%1\" de la saisie \"%2\" n'a pas pu être définie. La valeur "
     u"introuvable est réinitialisée à \"?\"."},
    {IDS_BACKUP_EXTENSION, u".ovb"},
    {IDS_BACKUP_FILTER, u"Fichiers de sauvegarde (*.ovb)|*.ovb||"},
    {IDS_READING_SETTINGS, u"Lecture des paramètres..."},
    {IDS_READING_FACTORS, u"Lecture des facteurs des devises..."},
    {IDS_MAKING_TRIPS, u"Génération des voyages..."},
    {IDS_MAKING_TRAVEL_EXPENSES, u"Génération des frais de voyage (voyage %1/%2)..."},
    {IDS_BACKING_UP_SETTINGS, u"Sauvegarde des paramètres..."},
    {IDS_BACKING_UP_FACTORS, u"Sauvegarde des facteurs des devises..."},
    {IDS_BACKING_UP_TRIPS, u"Sauvegarde des voyages..."},
    {IDS_BACKING_UP_TRAVEL_EXPENSES, u"Sauvegarde des frais de voyage (voyage %1/%2)..."},
    {IDS_LOSSY_TEXTS,
     u"%1 textes contiennent des caractères que le fichier de sauvegarde ne peut pas conserver ; "
     u"ils y figurent avec « ? »."},
    {IDS_DELETING, u"Suppression des saisies..."},
    {IDS_CONFIRM_DELETE, u"Souhaitez-vous réellement supprimer les saisies %1 sélectionnées ?"},
    {IDS_ARCHIVE_ERROR, u"Erreur d'archivage"},
    {IDS_ARCHIVING, u"Archivage des saisies..."},
    {IDS_RESTORING, u"Restauration des saisies..."},
    {IDS_DELETING_FROM_DEVICE, u"Suppression des saisies de la BD de l'ordinateur de poche..."},
    {IDS_CONFIRM_ARCHIVE, u"Souhaitez-vous réellement archiver les saisies %1 sélectionnées ?"},
    {IDS_CONFIRM_BOOKINGS_RESTORE, u"Souhaitez-vous réellement récupérer les écritures %1 ?"},
    {IDS_CONFIRM_PLANNED_RESTORE, u"Souhaitez-vous réellement récupérer les paiements %1 ?"},
    {IDS_ARCHIVE_EXTENSION, u".ova"},
    {IDS_ARCHIVE_FILTER, u"Fichiers d'archivage (*.ova)|*.ova||"},
    {IDS_CONFIRM_TRIP_RESTORE,
     u"Souhaitez-vous extraire le voyage des données d'archivage et le réintroduire dans la BD ?"},
    {IDS_CONFIRM_TRIP_DELETE, u"Le voyage doit-il également être supprimé ?"},
    {IDS_TEXT_NOT_ARCHIVABLE,
     u"La saisie \"%1\" contient des caractères qui ne peuvent pas être écrits dans le fichier "
     u"d'archivage.\nAucune saisie n'a été archivée."},
    {IDS_TEXT_NOT_RESTORABLE,
     u"Le fichier d'archivage contient un texte qui ne peut pas être repris dans la BD de "
     u"l'ordinateur de poche.\nAucune saisie n'a été restaurée."},
    {IDS_QIF_BAD_LINE,
     u"La ligne %1 du fichier QIF n'a pas pu être lue :\n%2\nAucune écriture n'a été importée."},
    {IDS_QIF_IMPORTED, u"%1 écritures importées."},
    {IDS_CONFIRM_EXPORT, u"Souhaitez-vous réellement exporter les saisies %1 sélectionnées ?"},
    {IDS_EXPORTING, u"Exportation des saisies..."},
    {IDS_EXPORT_ERROR, u"Erreur d'exportation"},
    {IDS_QIF_EXPORTED, u"%1 écritures exportées."},
    // Reports and documents list.
    {IDS_MAKING_LIST, u"Génération de la liste..."},
    {IDS_LIST_IS_TEMPORARY,
     u"La liste générée est temporaire. Elle sera supprimée automatiquement à la fin du "
     u"programme.\nSi vous souhaitez sauvegarder la liste, utilisez l'option \"Enregistrer "
     u"sous...\" dans le menu \"Fichier\" et enregistrez-la sous un autre nom."},
    {IDS_RTF_HEAD,
     u"{\\rtf1\\ansi\\ansicpg1252\\uc1\\deff1\\deflang1033\\deflangfe1031{\\fonttbl{\\f0\\froman"
     u"\\fcharset0\\fprq2{\\*\\panose 02020603050405020304}Times New Roman;}{\\f1\\fswiss\\fcharset0"
     u"\\fprq2{\\*\\panose 020b0604020202020204}Arial;}}{\\colortbl;\\red0\\green0\\blue0;\\red255"
     u"\\green0\\blue0;\\red0\\green255\\blue0;\\red0\\green0\\blue255;\\red0\\green255\\blue255;}"
     u"{\\info{\\title Analyse}{\\author Domuria}{\\*\\company Quorvix}}\\paperw12000\\paperh17000"
     u"\\margl1000\\margr1000\\margt3000\\margb1000"},
    {IDS_RTF_END, u"}"},
    {IDS_RTF_DOCUMENTS_TITLE,
     u"\\pard\\plain \\b\\f1\\lang1031\\ql Liste des documents \\ldblquote Talvero\\rdblquote\\par"},
    {IDS_RTF_DOCUMENTS_HEADER,
     u"\\trowd\\cellx1500\\cellx6000\\cellx9000\\pard\\plain\\intbl\\b\\i\\cf2Date de pièce\\cell "
     u"Nom\\cell Montant\\cell\\row\\trowd\\cellx4500\\cellx9000\\pard\\plainl\\intbl\\b\\i\\cf2"
     u"\\clbrdrb\\brdrb\\brdrw10\\brdrcf2 Bild\\cell Message vocal\\cell\\row\\cf0"},
    {IDS_RTF_DOCUMENT_ROW, u"\\trowd\\cellx1500\\cellx6000\\cellx9000\\pard\\plainl\\intbl\\sb90\\b "},
    {IDS_RTF_CRITERIA_TITLE, u"\\pard\\plain\\b\\f1Critère\\par"},
    {IDS_RTF_CRITERION, u"\\pard\\plain %1\\par"},
    {IDS_RTF_CELL, u"\\cell "},
    {IDS_RTF_ROW_END, u"\\cell\\row"},
    {IDS_ALL_ACCOUNTS, u"Tous les comptes"},
    {IDS_ALL_INCOME_TYPES, u"Tous les types de recettes"},
    {IDS_ALL_EXPENSE_TYPES, u"Tous les types de dépenses"},
    {IDS_RTF_ATTACHMENT_ROW, u"\\trowd\\cellx4500\\cellx9000\\pard\\plain\\intbl"},
    {IDS_RTF_REPORT_TITLE,
     u"\\pard\\plain \\b\\f1\\lang1031\\ql Analyse \\ldblquote Talvero\\rdblquote\\par"},
    {IDS_RTF_REPORT_HEADER,
     u"\\trowd\\cellx2750\\cellx6250\\cellx8000\\cellx10000\\pard\\intbl\\plain\\b\\i\\cf2Du / au"
     u"\\cell Objet\\cell Date\\cell Montant\\cell\\row"},
    {IDS_RTF_SUM, u"\\pard\\plain\\cf2\\b\\ul\\qr Somme : "},
    {IDS_RTF_REPORT_ROW,
     u"\\trowd\\cellx2750\\cellx6250\\cellx8000\\cellx10000\\pard\\intbl\\plain\\fs20 "},
    {IDS_BOOKED, u"Opérations comptabilisées"},
    {IDS_PLANNED_EXPENSES, u"Dépenses prévues"},
    {IDS_PERIOD_TO, u"au"},
    {IDS_RTF_CRITERIA_ROW,
     u"\\trowd\\cellx3000\\cellx6237\\cellx10065\\pard\\plain\\intbl\\f1\\fs20 "},
    {IDS_RTF_EMPTY_PARAGRAPH, u"\\pard\\plain {\\par\\par}"},
    {IDS_RTF_TRAVEL_TITLE,
     u"\\pard\\plain \\b\\f1\\lang1031\\ql Analyse \\ldblquote Frais de voyage \\rdblquote\\par"
     u"\\par\\par"},
    {IDS_RTF_TRIP_HEADER,
     u"\\trowd \\cellx3000\\cellx6237\\cellx10000\\pard\\plain\\intbl\\b\\f1\\fs24Voyage / "
     u"classeur\\cell But\\cell Dépenses\\cell \\row"},
    {IDS_RTF_DAYS_HEADER,
     u"\\pard\\plain{\\par\\par}\\trowd\\cellx2000\\cellx4000\\cellx6000\\cellx8000\\cellx10000"
     u"\\pard\\intbl\\plain\\b\\i\\cf2Départ\\cell Arrivée\\cell Jours\\cell Forfait\\cell "
     u"Montant\\cell\\row"},
    {IDS_RTF_KM_HEADER,
     u"\\pard\\plain {\\par}\\trowd\\cellx2000\\cellx4000\\cellx6000\\cellx8000\\cellx10000"
     u"\\pard\\intbl\\plain\\b\\i\\cf2 Départ\\cell Arrivée\\cell Km\\cell Forfait\\cell "
     u"Montant\\cell\\row"},
    {IDS_RTF_DAYS_KM_ROW,
     u"\\trowd\\cellx2000\\cellx4000\\cellx6000\\cellx8000\\cellx10000\\pard\\intbl\\plain "},
    {IDS_RTF_EXPENSES_HEADER,
     u"\\pard\\plain{\\par\\par}\\b\\f1Dépenses\\par\\pard\\plain{\\par}\\trowd\\cellx2000"
     u"\\cellx5000\\cellx8000\\cellx10000\\pard\\intbl\\plain\\b\\i\\cf2Date\\cell Type de "
     u"dépense\\cell Objet\\cell Montant\\cell\\row"},
    {IDS_RTF_EXPENSE_ROW,
     u"\\trowd\\cellx2000\\cellx5000\\cellx8000\\cellx10000\\pard\\intbl\\plain\\sb12  "},
    {IDS_RTF_NOTES_ROW,
     u"\\pard\\plain\\trowd\\cellx1500\\cellx10000\\pard\\intbl\\plain Notes :\\cell "},
    {IDS_ALL_TRAVEL_EXPENSES, u"Toutes les dépenses"},
    {IDS_DEDUCTIBLE_ONLY, u"Uniquement les dépenses déductibles"},
    {IDS_NOT_DEDUCTIBLE_ONLY, u"Uniquement les dépenses non déductibles"},
    {IDS_RTF_TRIP_ROW, u"\\trowd\\cellx3000\\cellx6237\\cellx10065\\pard\\plain\\intbl\\f1\\fs20"},
    {IDS_RTF_TRAVEL_SUM, u"\\pard\\plain\\cf2\\b\\ul\\qr Somme : "},
    {IDS_CONFIRM_QUIT, u"Etes-vous sûr de vouloir quitter ?"},
    {IDS_NOT_CONNECTED, u"Non connecté au périphérique!"},
    {IDS_PROGRAM_ENDS, u"Le programme va se terminer."},
};

// Gathers the dialogs and strings under the module's name. The tables it is made from are
// constants at namespace scope and exist for the whole run, so nothing has to be loaded or
// released. A table that is left out here does not belong to the module.
constexpr ui::ResourceModule kModule{
    .name = "TalveroConnector30", .dialogs = kDialogs, .strings = kStrings};

}  // namespace

// Answers the same constant on each call, so the reference stays valid until the program ends. The
// module is initialised at compile time and can therefore be used even while other static objects
// are being built. The module has to be in the window system's resource chain before the
// application runs, because Run loads the application name first.
const ui::ResourceModule& ConnectorResources() { return kModule; }

}  // namespace connector
