// The class library's standard prompts in French (57345-57670) and the
// program's further messages, headings and short labels (61190-61247).

#include "resources/library_parts.h"
#include "resources/resource_ids.h"

namespace res::parts {
namespace {

// Maps string ids to the prompts, messages, captions and labels shown to the user, and
// MessageStrings gives them out as one span. The entries for the edit, help and application
// commands hold two texts split by "\n": a full sentence, then a short name. ID_EDIT_COPY thus
// carries "Copier la sélection dans le Presse-papiers." and "Copier". Keep exactly one "\n" in
// such an entry, since the split depends on it. In the message entries further down, "\n" is an
// ordinary line break instead.
constexpr ui::StringEntry kMessageStrings[] = {
    // Standard prompts
    {IDS_READY, u"Prêt"},
    {IDS_HELP_MODE, u"Sélectionnez un élément pour obtenir de l'aide."},
    {ID_EDIT_CLEAR, u"Effacer la sélection.\nEffacer"},
    {ID_EDIT_CLEAR_ALL, u"Tout effacer.\nTout effacer"},
    {ID_EDIT_COPY, u"Copier la sélection dans le Presse-papiers.\nCopier"},
    {ID_EDIT_CUT, u"Couper la sélection et la placer dans le Presse-papiers.\nCouper"},
    {ID_EDIT_PASTE, u"Insérer le contenu du Presse-papiers.\nColler"},
    {ID_EDIT_UNDO, u"Annuler la dernière action.\nAnnuler"},
    {ID_EDIT_REDO, u"Rétablir l'action annulée.\nRétablir"},
    {ID_APP_ABOUT, u"Afficher le nom et la version du programme.\nÀ propos de Talvero"},
    {ID_APP_EXIT, u"Fermer le programme.\nFermer"},
    {ID_HELP, u"Afficher l'aide en ligne.\nAide"},

    // Messages
    {IDS_DATABASE_NOT_OPEN, u"La base de données n'a pas pu être ouverte."},
    {IDS_NOTHING_CHANGED, u"Ne pas appliquer les modifications !\nLes données ne seront pas enregistrées."},
    {IDS_INTERNAL_ERROR, u"Erreur système interne"},
    {IDS_CONFIRM_DELETE_DATABASE, u"Souhaitez-vous réellement supprimer la base de données '%1' ?"},
    {IDS_DATABASE_NOT_DELETED,
     u"Impossible de supprimer la base de données !\n(Elle est probablement encore ouverte.)"},
    {IDS_DATABASE_DELETED, u"La base de données a été supprimée !"},
    {IDS_OWN_DATABASE_DELETED,
     u"La base de données de cette application a été supprimée ! L'application sera maintenant "
     u"fermée. Veuillez relancer l'application."},
    {IDS_NOTHING_SELECTED, u"Aucune sélection n'a été faite !\nVeuillez sélectionner un élément de la liste"},
    {IDS_WRONG_PASSWORD, u"Mot de passe incorrect !"},
    {IDS_PASSWORDS_DIFFER, u"Les mots de passe ne sont pas identiques"},
    {IDS_LIMIT_EXCEEDED, u"Limite dépassée"},
    {IDS_SAME_ACCOUNTS, u"Le compte source et le compte cible ne sont pas identiques !"},
    {IDS_SPLIT_ABOVE_REMAINDER,
     u"Le montant saisi doit être inférieur ou égal au solde.\n\r"
     u"Il n'est pas possible de comptabiliser de valeur négative !"},
    {IDS_SPLIT_REMAINDER_LEFT, u"Le montant résiduel n'a pas été réparti."},
    {IDS_NO_BASE_CURRENCY,
     u"Vous n'avez pas défini la devise de base.\nPour exécuter ce paramétrage, cliquez sur le "
     u"menu Programmes et choisissez Devises."},
    {IDS_ALREADY_POSTED, u"Already booked ? Want to book again ?"},

    // Captions
    {IDS_BOOKING_CAPTION, u"Écriture"},
    {IDS_NEW_BOOKING_CAPTION, u"Nouvelle écriture"},
    {IDS_EDIT_BOOKING_CAPTION, u"Traiter l'écriture"},
    {IDS_EDIT_TRIP_CAPTION, u"Traiter les données de base de voyage"},
    {IDS_NEW_TRIP_CAPTION, u"Nouveau voyage"},
    {IDS_BUDGET_ACCOUNTS, u"Budget - comptes"},
    {IDS_BUDGET_INCOME_TYPES, u"Budget - recettes"},
    {IDS_BUDGET_EXPENSE_TYPES, u"Budget - dépenses"},
    {IDS_BUDGET_TRAVEL, u"Budget - frais de voyage"},
    {IDS_SPLIT_INCOME_CAPTION, u"Répartition - recette"},
    {IDS_SPLIT_EXPENSE_CAPTION, u"Répartition - dépense"},
    {IDS_SPLIT_CAPTION, u"Répartition"},
    {IDS_NEW_TRAVEL_EXPENSE_CAPTION, u"New Travel Expense"},
    {IDS_EDIT_TRAVEL_EXPENSE_CAPTION, u"Edit Expense"},

    // Column headings and short labels
    {IDS_COLUMN_BUDGET, u"Budget"},
    {IDS_COLUMN_ACTUAL, u"Actuel"},
    {IDS_COLUMN_PERCENT, u"%"},
    {IDS_COLUMN_LIMIT, u"Limite"},
    {IDS_TOTAL, u"Total"},
    {IDS_COLUMN_EXPENSE_CATEGORY, u"Catégorie de dépenses"},
    {IDS_COLUMN_INCOME_CATEGORY, u"Catégorie de recettes"},
    {IDS_COLUMN_INCOME_EXPENSE, u"R/D"},
    {IDS_MARK_INCOME, u"R"},
    {IDS_MARK_EXPENSE, u"D"},
    {IDS_INCOME, u"Recette"},
    {IDS_EXPENSE, u"Dépense"},
    {IDS_MARK_PRIVATE, u"P"},
    {IDS_MARK_BUSINESS, u"A"},
    {IDS_COLUMN_DEDUCTIBLE, u"Déductible"},
    {IDS_COLUMN_POSTED, u"Comptabilisé"},
};

}  // namespace

// The array is local to this source file, so this span is the way for other code to reach it. Two
// kinds of text need care when the entries are edited. '%1' in the question about deleting a
// database marks the place for the name and has to survive a rewording. The one-letter marks
// belong to their heading: "R" and "D" are the initials of "Recette" and "Dépense", and the column
// heading "R/D" is built from the same letters, so a change to one of them calls for a change to
// the others.
std::span<const ui::StringEntry> MessageStrings() { return kMessageStrings; }

}  // namespace res::parts
