// The document template string, titles, labels and short messages 1001-1055.

#include "resources/installation_notices.h"
#include "resources/library_parts.h"
#include "resources/resource_ids.h"

namespace res::parts {
namespace {

// Lists the window titles, tab names, column headings, table names and short messages by id, with
// TitleStrings as the way to read them. The first entry is a document template string whose "\n"
// characters separate fields that are told apart by position alone. Its fields are the window
// title, an empty one, the name for new documents, two empty ones, then the registered type id and
// type name. The empty fields must stay, because dropping one would shift those after it. The two
// long notices come from constants in installation_notices.h.
constexpr ui::StringEntry kTitleStrings[] = {
    {IDR_MAINFRAME, u"Talvero \n\nTalvero\n\n\nTalvero.Document\nTalvero  Document\n"},
    {IDS_APP_TITLE, u"Talvero "},
    {IDS_CLOSE_ANYWAY,
     u"Les dernières modifications n'ont pas pu être exécutées.\n"
     u"Voulez-vous quand même fermer le programme ?"},
    {IDS_TAB_TABLES, u"Tables"},
    {IDS_TAB_MULTIMEDIA, u"Multimédia"},
    {IDS_TAB_REPORTS, u"Rapports"},
    {IDS_TAB_OVERVIEW, u"Aperçu"},
    {IDS_TAB_BASE_DATA, u"Données de base"},
    {IDS_TAB_PLANNED, u"Prévisions"},
    {IDS_COLUMN_NAME, u"Nom"},
    {IDS_COLUMN_OBJECT, u"Objet"},
    {IDS_COLUMN_AMOUNT, u"Montant"},
    {IDS_DESKTOP_NOTICE, installation::kDesktopNotice},
    {IDS_DESKTOP_NOTICE_TITLE, u"Note sur la connexion à un ordinateur de bureau"},
    {IDS_SUPPORT_NOTICE, installation::kSupportNotice},
    {IDS_SUPPORT_TITLE, u"A&ssistance"},
    {IDS_COLUMN_PAYEE, u"Bénéficiaire"},
    {IDS_COLUMN_DUE_DATE, u"Échéance"},
    {IDS_TRIP_ARCHIVE, u"Archives de voyage"},
    {IDS_TABLE_EXPENSE_TYPES, u"Types de dépenses"},
    {IDS_TABLE_INCOME_TYPES, u"Types de recettes"},
    {IDS_ENTRY_NONE, u"<aucune>"},
    {IDS_ENTRY_IN_USE, u"La saisie ne peut être supprimée, car elle est encore utilisée."},
    {IDS_TABLE_ACCOUNTS, u"Comptes"},
    {IDS_WEEKLY, u"hebdomadaire"},
    {IDS_CREATE_FAILED, u"Aucune nouvelle saisie n'a pu être créée."},
    {IDS_FORTNIGHTLY, u"tous les 15 jours"},
    {IDS_CONFIRM_DELETE, u"Souhaitez-vous réellement supprimer la saisie ?"},
    {IDS_CONFIRM_NEW, u"Souhaitez-vous réellement créer une nouvelle saisie ?"},
    {IDS_CHANGE_FAILED, u"La modification n'a pas pu être exécutée."},
    {IDS_MONTHLY, u"mensuel"},
    {IDS_QUARTERLY, u"trimestriel"},
    {IDS_NO_VOICE_MESSAGE, u"Aucun document sonore n'est lié à cette saisie."},
    {IDS_ENTRY_ALL, u"<Tout>"},
    {IDS_TABLE_TRIP_PURPOSES, u"But du voyage"},
    {IDS_TABLE_CURRENCIES, u"Devises"},
    {IDS_TABLE_DAILY_ALLOWANCES, u"Forfaits journaliers"},
    {IDS_TABLE_MILEAGE_ALLOWANCES, u"Forfaits au kilomètre"},
    {IDS_TAB_TRAVEL_EXPENSES, u"Frais de voyage"},
    {IDS_COLUMN_DATE, u"Date"},
    {IDS_COLUMN_ACCOUNT, u"Compte"},
    {IDS_COLUMN_CATEGORY, u"Catégorie"},
    {IDS_COLUMN_DOCUMENT_NUMBER, u"N° de pièce"},
    {IDS_COLUMN_CHECKED, u"Vérifié"},
    {IDS_TABLE_SUBSISTENCE_ALLOWANCES, u"Forfaits de subsistance"},
    {IDS_TABLE_LODGING_ALLOWANCES, u"Forfaits de logement"},
    {IDS_TABLE_TRANSPORT, u"Moyen de transport"},
    {IDS_TRIP_REASON, u"Raison du voyage"},
    {IDS_TRIP_PURPOSE, u"But du voyage"},
    {IDS_HALF_YEARLY, u"semestriel"},
    {IDS_YEARLY, u"annuel"},
    {IDS_DAILY, u"quotidien"},
    {IDS_TABLE_OBJECTS, u"Objet"},
    {IDS_TRIPS_ALL, u"Tous les voyages"},
    {IDS_TRIPS_PRIVATE, u"Voyages privés"},
    {IDS_TRIPS_BUSINESS, u"Voyages d'affaires"},
};

}  // namespace

// Equal texts under different ids, such as "But du voyage" for a table and for a label, are
// separate entries, so one can be reworded without the other. In "A&ssistance" the "&" marks the
// following "s" as the access key and is not shown.
std::span<const ui::StringEntry> TitleStrings() { return kTitleStrings; }

}  // namespace res::parts
