// The main menu, the overview's three pop-up menus and the accelerator table.
// A pop-up menu is the pop-up of its one top item.

#include "platform/ui/resource_module.h"
#include "resources/library_parts.h"
#include "resources/resource_ids.h"

namespace res::parts {
namespace {

using Item = ui::MenuItemTemplate;
// Rows using this carry a level but no command number, so the rule is drawn among the items of
// that level: {2, kSeparator} stays inside the submenu that the level 1 row above it opened.
constexpr std::u16string_view kSeparator = u"";

// The tree is written as a flat list in display order, and the first number is the depth. A row
// belongs to the nearest earlier row one level up: "Comptes" (3) hangs under "Budget" (2), which
// hangs under "Écritures" (1) in "&Programmes" (0). Moving a row or changing its depth can
// therefore give it, and the deeper rows after it, another parent. Rows with text but no command
// open a submenu.
constexpr Item kMainMenu[] = {
    {0, u"&Fichier"},
    {1, u"&Nouveau", ID_FILE_NEW},
    {1, u"&Supprimer saisie", ID_DELETE_ENTRY},
    {1, kSeparator},
    {1, u"&Données de base", ID_FILE_BASE_DATA},
    {1, kSeparator},
    {1, u"&Fermer", ID_APP_EXIT},
    {0, u"&Programmes"},
    {1, u"Écritures"},
    {2, u"Aperçu", ID_SHOW_BOOKINGS},
    {2, kSeparator},
    {2, u"Nouvelle recette", ID_BOOKINGS_NEW_INCOME},
    {2, u"Nouvelle dépense", ID_BOOKINGS_NEW_EXPENSE},
    {2, u"Supprimer saisie", ID_BOOKINGS_DELETE},
    {2, kSeparator},
    {2, u"Données de base", ID_BOOKINGS_BASE_DATA},
    {2, u"Multimedia", ID_BOOKINGS_MULTIMEDIA},
    {2, kSeparator},
    {2, u"Budget"},
    {3, u"Comptes", ID_BUDGET_ACCOUNTS},
    {3, u"Recettes", ID_BUDGET_INCOME_TYPES},
    {3, u"Dépenses", ID_BUDGET_EXPENSE_TYPES},
    {2, kSeparator},
    {2, u"Filtres/rapports", ID_BOOKINGS_FILTER},
    {1, u"Prévisions"},
    {2, u"Aperçu", ID_SHOW_PLANNED},
    {2, kSeparator},
    {2, u"Nouv. recette prévue", ID_PLANNED_NEW_INCOME},
    {2, u"Nouv. dépense prévue", ID_PLANNED_NEW_EXPENSE},
    {2, u"Supprimer saisie", ID_PLANNED_DELETE},
    {2, kSeparator},
    {2, u"Transfert vers Talvero", ID_PLANNED_POST},
    {2, u"Données de base", ID_PLANNED_BASE_DATA},
    {2, kSeparator},
    {2, u"Rappel", ID_PLANNED_REMINDER},
    {2, kSeparator},
    {2, u"Filtres/rapports", ID_PLANNED_FILTER},
    {1, u"Voyages"},
    {2, u"Aperçu", ID_SHOW_TRIPS},
    {2, kSeparator},
    {2, u"Nouveau voyage", ID_TRIPS_NEW},
    {2, u"Supprimer voyage", ID_TRIPS_DELETE},
    {2, u"Données de base", ID_TRIPS_BASE_DATA},
    {2, kSeparator},
    {2, u"Frais de voyage", ID_TRIPS_EXPENSES},
    {2, kSeparator},
    {2, u"Budget", ID_TRIPS_BUDGET},
    {2, kSeparator},
    {2, u"Filtres/rapports", ID_TRIPS_FILTER},
    {1, u"", ID_PROGRAMS_EMPTY_ITEM},
    {1, u"Tables", ID_TABLES},
    {1, u"Devises", ID_CURRENCIES},
    {1, u"Rappel", ID_REMINDER},
    {1, u"Vérifier budgets", ID_CHECK_BUDGETS},
    {1, u"Paramètres"},
    {2, u"Protection par mot de passe", ID_SETTINGS_PASSWORD},
    {2, u"Alarme", ID_SETTINGS_ALARM},
    {2, u"Rappel", ID_SETTINGS_REMINDER},
    {2, u"Multimedia", ID_SETTINGS_MULTIMEDIA},
    {1, u"Administration BD", ID_DATABASE_ADMIN},
    {0, u"&Aide"},
    {1, u"Aide en &ligne ...", ID_HELP},
    {1, kSeparator},
    {1, u"A&ssistance ...", ID_SUPPORT},
    {1, kSeparator},
    {1, u"À &propos de Talvero", ID_APP_ABOUT},
};

// Creating, base data, multimedia and filter have command numbers of their own here: "Nouvelle
// recette" sends 32806, but 32840 from the main menu. Deleting and the budget items reuse main
// menu numbers. A change to one command's handling may need repeating for its twin.
constexpr Item kBookingsPopup[] = {
    {0, u"Écritures"},
    {1, u"Nouvelle recette", ID_POPUP_NEW_INCOME},
    {1, u"Nouvelle dépense", ID_POPUP_NEW_EXPENSE},
    {1, kSeparator},
    {1, u"Données de base", ID_POPUP_BASE_DATA},
    {1, u"Multimedia", ID_POPUP_MULTIMEDIA},
    {1, u"Supprimer saisie", ID_DELETE_ENTRY},
    {1, kSeparator},
    {1, u"Budget"},
    {2, u"Comptes", ID_BUDGET_ACCOUNTS},
    {2, u"Recettes", ID_BUDGET_INCOME_TYPES},
    {2, u"Dépenses", ID_BUDGET_EXPENSE_TYPES},
    {1, kSeparator},
    {1, u"Filtres/rapports", ID_POPUP_FILTER},
};

// ID_POPUP_BASE_DATA, ID_POPUP_FILTER and ID_DELETE_ENTRY are in all three pop-ups, so the number
// alone does not tell which menu was open.
constexpr Item kPlannedPopup[] = {
    {0, u"Prévisions"},
    {1, u"Nouv. recette prévue", ID_POPUP_NEW_PLANNED_INCOME},
    {1, u"Nouv. dépense prévue", ID_POPUP_NEW_PLANNED_EXPENSE},
    {1, kSeparator},
    {1, u"Transfert vers Talvero", ID_PLANNED_POST},
    {1, u"Données de base", ID_POPUP_BASE_DATA},
    {1, u"Supprimer saisie", ID_DELETE_ENTRY},
    {1, kSeparator},
    {1, u"Rappel", ID_PLANNED_REMINDER},
    {1, kSeparator},
    {1, u"Filtres/rapports", ID_POPUP_FILTER},
};

// Deleting sends ID_DELETE_ENTRY (32790) here, while "Supprimer voyage" in the main menu sends
// ID_TRIPS_DELETE (32837).
constexpr Item kTripsPopup[] = {
    {0, u"Voyages"},
    {1, u"Nouveau voyage", ID_POPUP_NEW_TRIP},
    {1, u"Données de base", ID_POPUP_BASE_DATA},
    {1, u"Supprimer saisie", ID_DELETE_ENTRY},
    {1, kSeparator},
    {1, u"Frais de voyage", ID_POPUP_TRAVEL_EXPENSES},
    {1, kSeparator},
    {1, u"Budget", ID_TRIPS_BUDGET},
    {1, kSeparator},
    {1, u"Filtres/rapports", ID_POPUP_FILTER},
};

// Menu numbers are distinct among menus only: 163 is the planned pop-up here and also the dialog
// IDD_TRANSFER.
constexpr ui::MenuTemplate kMenus[] = {
    {IDR_MAINFRAME, kMainMenu},
    {IDR_POPUP_BOOKINGS, kBookingsPopup},
    {IDR_POPUP_PLANNED, kPlannedPopup},
    {IDR_POPUP_TRIPS, kTripsPopup},
};

// Pass capitals, as the table below does: 'C' gives key value 67, whereas 'c' would give 99, a
// different key.
constexpr ui::Key Letter(char letter) { return static_cast<ui::Key>(letter); }

// Key and modifier together select the command: Insert copies with Ctrl but pastes with Shift. Of
// these commands only ID_HELP also has a menu item, so for the others this table is the only
// binding among the menus and accelerators here.
constexpr ui::AcceleratorTemplate kMainAccelerators[] = {
    {Letter('C'), ui::kCtrl, ID_EDIT_COPY},
    {ui::Key::kInsert, ui::kCtrl, ID_EDIT_COPY},
    {Letter('X'), ui::kCtrl, ID_EDIT_CUT},
    {ui::Key::kDelete, ui::kShift, ID_EDIT_CUT},
    {Letter('V'), ui::kCtrl, ID_EDIT_PASTE},
    {ui::Key::kInsert, ui::kShift, ID_EDIT_PASTE},
    {Letter('Z'), ui::kCtrl, ID_EDIT_UNDO},
    {ui::Key::kBackspace, ui::kAlt, ID_EDIT_UNDO},
    {Letter('S'), ui::kCtrl, ID_RECORD_SAVE},
    {ui::Key::kF1, ui::kNoModifier, ID_HELP},
    {ui::Key::kF6, ui::kNoModifier, ID_NEXT_PANE},
    {ui::Key::kF6, ui::kShift, ID_PREVIOUS_PANE},
};

constexpr ui::AcceleratorTable kAccelerators[] = {{IDR_MAINFRAME, kMainAccelerators}};

}  // namespace

// The span stays valid after the return because the array has static storage, and its length
// follows the array when a menu is added.
std::span<const ui::MenuTemplate> Menus() { return kMenus; }
// The table is a compile-time constant, so it is ready however early the module is first
// requested.
std::span<const ui::AcceleratorTable> Accelerators() { return kAccelerators; }

}  // namespace res::parts
