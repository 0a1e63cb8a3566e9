#include "connector/app/lookup_load.h"

#include "connector/app/connector_ids.h"
#include "connector/app/trip_list.h"
#include "connector/lookup_list_fill.h"
#include "platform/sys/text.h"

namespace connector {
namespace {

constexpr int kSteps = 7;

bool Load(const SelectionLists& lists, OperationUi& ui, CCeDBDatabase& db,
          CLookupTableCache& tables) {
  const LookupListTexts texts{sys::ToAnsi(ui.Text(ids::IDS_DASH)),
                              sys::ToAnsi(ui.Text(ids::IDS_ALL))};
  struct Fill {
    LookupList& list;
    std::uint32_t table;
    bool with_dash;
  };
  const Fill fills[] = {{lists.expense_types, 1019, true},
                        {lists.income_types, 1020, true},
                        {lists.accounts, 1023, false},
                        {lists.objects, 1052, true}};
  int position = 1;
  for (const Fill& fill : fills) fill.list.Clear();
  for (const Fill& fill : fills) {
    if (!FillLookupList(fill.list, fill.table, fill.with_dash, false, texts, tables, db))
      return false;
    ui.Step(++position);
  }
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
