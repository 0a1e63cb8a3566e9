/*
 * Fills the five lists of the selection page, four of them in one pass through the table cache and
 * then the trips, while a progress display counts along. LoadLookupLists opens and closes that
 * display around Load, which can therefore return early on a failure without closing anything. The
 * default selection is made last, once the lists hold their items.
 */
#include "connector/app/lookup_load.h"

#include "connector/app/connector_ids.h"
#include "connector/app/trip_list.h"
#include "connector/lookup_list_fill.h"
#include "platform/sys/text.h"
#include "store/schema.h"

namespace connector {
namespace {

// Step 1 on opening, 2 to 5 for the four lists, 6 for the trips and 7 for the selection: a step
// added to Load must be counted here too.
constexpr int kSteps = 7;

bool Load(const SelectionLists& lists, OperationUi& ui, CCeDBDatabase& db,
          CLookupTableCache& tables) {
  const LookupListTexts texts{sys::ToAnsi(ui.Text(ids::IDS_DASH)),
                              sys::ToAnsi(ui.Text(ids::IDS_ALL))};
  const LookupListFill fills[] = {{lists.expense_types, store::kExpenseTypesTable, true},
                                  {lists.income_types, store::kIncomeTypesTable, true},
                                  {lists.accounts, store::kAccountsTable, false},
                                  {lists.objects, store::kObjectsTable, true}};
  // The four lists come from one walk over the entries: their steps follow it.
  if (!FillLookupLists(fills, false, texts, tables, db)) return false;
  int position = 1;
  for (std::size_t i = 0; i < std::size(fills); ++i) ui.Step(++position);
  if (!RefillTripList(lists.trips, db)) return false;
  ui.Step(++position);
  for (LookupList* list : {&lists.expense_types, &lists.income_types, &lists.accounts})
    list->SelectByData(kAllItemData);
  ui.Step(++position);
  return true;
}

}  // namespace

bool LoadLookupLists(const SelectionLists& lists, OperationUi& ui, CCeDBDatabase& db,
                     CLookupTableCache& tables) {
  ui.BeginProgress(ui.Text(ids::IDS_LOADING_TABLES), kSteps);
  ui.Step(1);
  const bool loaded = Load(lists, ui, db, tables);
  ui.EndProgress();
  return loaded;
}

}  // namespace connector
