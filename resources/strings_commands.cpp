// Command prompts ("status-bar prompt\ntooltip") and the messages and labels
// numbered 32771-32887.

#include "resources/installation_programs.h"
#include "resources/library_parts.h"
#include "resources/resource_ids.h"

namespace res::parts {
namespace {

// Pairs each resource number with its French text as compile-time constants, so kStandardRecorder
// must be a constant too. The position of "\n" matters in prompts: ID_RECORD_FIRST gives "Aller au
// premier enregistrement." for the status bar and "Premier enregistrement" for the tooltip. In
// labels, "&" marks the access key, so "C&omptabiliser" answers to O. File filters alternate
// description and pattern between "|" and end with "||"; the WAV entry thus yields two choices,
// *.wav and *.*. Adjacent literals join without a separator, so a split sentence needs its space
// inside the quotes. IDS_PLANNED_FIELDS_MISSING and IDS_FIELDS_MISSING_SAVE_FAILED repeat one
// wording, so a change to it belongs in both.
constexpr ui::StringEntry kCommandStrings[] = {
    // Prompts of commands
    {ID_REPORT_PREVIEW, u"Générer le rapport du voyage sélectionné.\nPrévisualisation"},
    {ID_NEW_EXPENSE, u"Saisir une nouvelle dépense.\nNouvelle dépense"},
    {ID_NEW_INCOME, u"Saisir une nouvelle recette.\nNouvelle recette"},
    {ID_BOOKING_REMOVE, u"Supprimer l'écriture affichée.\nSupprimer"},
    {ID_TABLES, u"Gérer les tables de référence.\nTables"},
    {IDS_PROMPT_OVERVIEW, u"Afficher l'aperçu des saisies.\nAperçu"},
    {IDS_PROMPT_BASE_DATA, u"Afficher les données de base de la saisie sélectionnée.\nDonnées de base"},
    {ID_SUPPORT, u"Afficher les coordonnées de l'assistance.\nAssistance"},
    {ID_RECORD_FIRST, u"Aller au premier enregistrement.\nPremier enregistrement"},
    {ID_RECORD_PREVIOUS, u"Aller à l'enregistrement précédent.\nEnregistrement précédent"},
    {ID_RECORD_NEXT, u"Aller à l'enregistrement suivant.\nEnregistrement suivant"},
    {ID_RECORD_LAST, u"Aller au dernier enregistrement.\nDernier enregistrement"},
    {ID_RECORD_NEW, u"Ajouter un nouvel enregistrement.\nNouvel enregistrement"},
    {ID_RECORD_DELETE, u"Supprimer l'enregistrement en cours.\nSupprimer l'enregistrement"},
    {ID_RECORD_SAVE, u"Enregistrer les modifications effectuées.\nEnregistrer maintenant"},
    {ID_DELETE_ENTRY, u"Supprimer la saisie sélectionnée.\nSupprimer"},
    {IDS_PROMPT_FILTER, u"Filtrer les saisies et générer un rapport.\nFiltres/rapports"},
    {IDS_PROMPT_ATTACHMENTS, u"Gérer les images et les messages vocaux de l'écriture.\nMultimédia"},
    {ID_SETTINGS_MULTIMEDIA,
     u"Définir les programmes d'enregistrement et de lecture des messages vocaux.\nMultimédia"},

    // Labels
    {IDS_LABEL_EXPENSE_TYPE, u"Type de &dépense"},
    {IDS_LABEL_INCOME_TYPE, u"Type de &recette"},
    {IDS_LABEL_CATEGORY, u"&Catégorie"},
    {IDS_YES, u"Oui"},
    {IDS_NO, u"Non"},
    {IDS_CANCEL, u"Annuler"},
    {IDS_POST, u"C&omptabiliser"},
    {IDS_APPLY, u"A&ppliquer"},
    {IDS_ALL_ACCOUNTS, u"Tous les comptes"},
    {IDS_ALL_INCOME_TYPES, u"Tous les types de recettes"},
    {IDS_ALL_EXPENSE_TYPES, u"Tous les types de dépenses"},
    {IDS_STATUS_BOOKED, u"Opérations comptabilisées"},
    {IDS_STATUS_PLANNED, u"Dépenses prévues"},
    {IDS_CRITERION_ACCOUNT, u"Compte"},
    {IDS_CRITERION_INCOME_TYPE, u"Type de recette"},
    {IDS_CRITERION_EXPENSE_TYPE, u"Type de dépense"},
    {IDS_PERIOD_TO, u"au"},
    {IDS_STANDARD_RECORDER, installation::kStandardRecorder},
    {IDS_STANDARD, u"Standard"},
    {IDS_INFORMATION_CAPTION, u"Information ..."},
    {IDS_NEW_ENTRY_NAME, u"[Nouvelle saisie]"},
    {IDS_NEW_TRIP_NAME, u"[Nouveau voyage]"},
    {IDS_ALL_EXPENSES, u"Toutes les dépenses"},
    {IDS_DEDUCTIBLE_ONLY, u"Uniquement les dépenses déductibles"},
    {IDS_NON_DEDUCTIBLE_ONLY, u"Uniquement les dépenses non déductibles"},

    // Labels of menu commands that carry no prompt
    {ID_CURRENCIES, u"Devises"},
    {ID_BOOKINGS_BASE_DATA, u"Données de base"},
    {ID_PLANNED_FILTER, u"Filtres/rapports"},
    {ID_PLANNED_DELETE, u"Supprimer saisie"},
    {ID_TRIPS_DELETE, u"Supprimer voyage"},
    {ID_DATABASE_ADMIN, u"Administration BD"},
    {ID_CHECK_BUDGETS, u"Vérifier budgets"},

    // File dialog filters
    {IDS_FILTER_WAV, u"Fichiers WAV (*.wav)|*.wav|Tous les fichiers (*.*)|*.*||"},
    {IDS_FILTER_JPG, u"Fichiers JPG (*.jpg)|*.jpg|Tous les fichiers (*.*)|*.*||"},
    {IDS_FILTER_PROGRAMS, u"Fichiers programmes (*.exe)|*.exe|Tous les fichiers (*.*)|*.*||"},

    // Column headings of the trips list
    {IDS_COLUMN_TRIP, u"Voyage"},
    {IDS_COLUMN_EXPENSES, u"Dépenses"},
    {IDS_COLUMN_TRIP_PURPOSE, u"But du voyage"},
    {IDS_COLUMN_PRIVATE_BUSINESS, u"A/P"},
    {IDS_COLUMN_TRANSPORT, u"Moyen de transport"},
    {IDS_COLUMN_DEPARTURE, u"Départ"},
    {IDS_COLUMN_ARRIVAL, u"Arrivée"},
    {IDS_COLUMN_TRIP_REASON, u"Objet du voyage"},
    {IDS_COLUMN_DEPARTURE_TIME, u"Heure du départ"},
    {IDS_COLUMN_DEPARTURE_KM, u"Km de départ"},
    {IDS_COLUMN_ARRIVAL_TIME, u"Heure d'arrivée"},
    {IDS_COLUMN_ARRIVAL_KM, u"Km d'arrivée"},
    {IDS_COLUMN_SUBSISTENCE, u"Forfait subsistance"},
    {IDS_COLUMN_MILEAGE, u"Forfait km"},
    {IDS_COLUMN_LODGING, u"Forfait logement"},
    {IDS_COLUMN_ADVANCE, u"Avance"},
    {IDS_COLUMN_DEDUCTIBLE_EXPENSES, u"Dépenses déductibles"},

    // Messages
    {IDS_BOOKING_FIELDS_MISSING,
     u"Les zones suivantes doivent être complétées :\n\rNom, Catégorie, Date de pièce,\n\r"
     u"Montant et Compte imputé"},
    {IDS_FILE_MISSING, u"Le fichier indiqué n'existe pas !"},
    {IDS_PLANNED_FIELDS_MISSING,
     u"Les zones suivantes doivent être complétées :\n\rBénéficiaire, Type de dépense, Échéance,\n\r"
     u"Montant et Compte imputé"},
    {IDS_TRIP_FIELDS_MISSING, u"Les zones suivantes doivent être complétées :\n\rVoyage et But du voyage"},
    {IDS_FIELDS_MISSING_SAVE_FAILED,
     u"Les zones suivantes doivent être complétées :\n\rBénéficiaire, Type de dépense, Échéance,\n\r"
     u"Montant et Compte imputé"},
    {IDS_PERIOD_REVERSED, u"Le début de la période doit être antérieur ou égal à la fin\n\rde la période."},
    {IDS_REPORT_IS_TEMPORARY,
     u"Le rapport généré est temporaire. Il sera supprimé automatiquement à la fin du programme.\n"
     u"Si vous souhaitez sauvegarder le rapport, utilisez l'option \"Enregistrer sous...\" dans le "
     u"menu \"Fichier\" et enregistrez le rapport sous un autre nom."},
    {IDS_TABLES_EMPTY,
     u"Vous devez d'abord compléter les tables correspondantes\n\rdans la Gestion des tables "
     u"(Compte, Type de dépense,\n\rType de recette, Objet) !"},
    {IDS_BAD_AMOUNT_CHARACTER,
     u"Vous avez entré un caractère incorrect dans une zone de montant. "
     u"Veuillez vérifier la saisie effectuée."},
    {IDS_DATE_IN_FUTURE,
     u"La date choisie se situe dans l'avenir. Notez que cette\r\nécriture ne sera visible que "
     u"lorsque cette date sera atteinte\r\nou dépassée. Si vous ne le souhaitez pas,\r\n"
     u"modifiez la date selon vos besoins."},
    {IDS_CONFIRM_UNLINK_PICTURE, u"Souhaitez-vous réellement supprimer l'affectation des images ?"},
    {IDS_CONFIRM_UNLINK_VOICE, u"Souhaitez-vous réellement supprimer l'affectation des sons ?"},
    {IDS_SETTINGS_NOT_CREATED,
     u"Il n'a pas été possible de créer d'enregistrement de configuration.\n\r"
     u"Vérifiez si la mémoire disponible est suffisante."},
    {IDS_CURRENCY_FIRST_TIME,
     u"Vous accédez aux paramètres des devises pour la première fois.\n\r"
     u"Définissez la devise de base (celle de votre pays)\n\ret, si nécessaire, "
     u"les facteurs de conversion\n\rdes autres devises."},
    {IDS_NO_FACTOR,
     u"Aucun facteur n'a été affecté à cette devise.\n\rDéfinissez ce facteur via l'option "
     u"Devises correspondante.\n\rPour cette opération, c'est le facteur standard \"1\" "
     u"qui sera utilisé !"},
    {IDS_DIVISION_BY_ZERO, u"Une division par zéro a été exécutée. Fermez le programme, puis relancez-le !"},
    {IDS_ALLOWANCE_NEGATIVE, u"Le forfait ne peut être inférieur à zéro."},
    {IDS_KM_REVERSED,
     u"Le kilométrage d'arrivée doit être supérieur ou égal au kilométrage de départ."},
    {IDS_TRIP_DATES_REVERSED, u"La date d'arrivée doit être postérieure ou égale à la date de départ."},
    {IDS_NO_MATCHING_EXPENSE, u"Aucune dépense ne correspond aux critères choisis."},
};

}  // namespace

// Gives code outside this file its access to the table, whose unnamed namespace keeps the array
// name local. The array converts to a span that takes its length from the initializer, so adding
// or removing an entry needs no count to be updated here. Nothing is copied: the span points at
// the array itself, which has static storage duration, so callers may keep the span or references
// to its entries for as long as the program runs, and must not free them. The const element type
// makes the view read-only. Entries come in the order written above, grouped by use, so a caller
// should not assume that they are sorted by number.
std::span<const ui::StringEntry> CommandStrings() { return kCommandStrings; }

}  // namespace res::parts
