// Deleting the selection, in one remote transaction: all of it or nothing.
//
// Bookings or planned payments: 1029 "Souhaitez-vous réellement supprimer les
// saisies %1 sélectionnées ?" (OK, Cancel), then "Suppression des saisies..."
// (1027) a step a batch.
// A trip's travel expenses: with none selected, only "&Toutes les dépenses"
// asks 1112 "Le voyage doit-il également être supprimé ?" (Yes, No) and Yes
// deletes the trip. With some: 1029, then 1112 when every expense of the
// trip is selected, then the expenses go, and with Yes the trip (with every
// travel expense still under it).
// A delete the device refuses (or a device gone) is rolled back and told:
// 1071.
#pragma once

#include <vector>

#include "connector/app/operation_ui.h"
#include "connector/ce_db_database.h"

namespace connector::archive {

// true when the records were deleted.
bool DeleteSelection(CCeDBDatabase& db, OperationUi& ui, const std::vector<rapi::CEOID>& selected);

// `allExpenses`: "&Toutes les dépenses" is checked. true when something was
// deleted.
bool DeleteTripSelection(CCeDBDatabase& db, OperationUi& ui, rapi::CEOID trip,
                         const std::vector<rapi::CEOID>& expenses, bool allExpenses);

}  // namespace connector::archive
