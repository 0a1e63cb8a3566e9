#pragma once
// The QIF import: a statement (qif_reader.h) becomes bookings on the device,
// all of them or none.
//
// OpenStatement reads and checks the whole file first and tells why it
// cannot be taken: 1030 (cannot be opened), 1031 (over 256 MiB), 1130 (the
// line that cannot be read, its number and text).
//
// ImportStatement asks 1083 with the number of bookings the file makes
// (when `confirm`), then, on a progress display (1075) and in one
// transaction of the connection: each booking's references are found or
// created: the category among the income types (table 1020) for an income,
// the expense types (1019) for an expense, the account among the accounts
// (1023), the memo among the objects (1052). A text finds the entry of the
// same name in any letter case, else the first whose name begins with it
// (EntryIndex); otherwise a new entry is made. An empty text or "-" (what
// the export writes for none) refers to nothing. Every booking gets its
// date, name, the amount as a positive value with `IsExpense` and "?" in its
// six texts and two paths. Any write refused undoes everything and is told
// (1033). Only once the transaction is committed do the new entries join
// the lists given (the page's drop-down lists), so that a failed import
// leaves them as they were.

#include <filesystem>
#include <optional>

#include "connector/app/operation_ui.h"
#include "connector/ce_db_database.h"
#include "connector/lookup_list.h"
#include "connector/lookup_table_cache.h"
#include "connector/qif/qif_reader.h"
#include "connector/remote_templates.h"

namespace connector::qif {

std::optional<Statement> OpenStatement(const std::filesystem::path& path, DayOrder both_fit,
                                       OperationUi& ui);

// The lists that receive the entries an import creates; any may be absent.
struct ImportLists {
  LookupList* expense_types = nullptr;
  LookupList* income_types = nullptr;
  LookupList* accounts = nullptr;
  LookupList* objects = nullptr;
};

enum class ImportOutcome { kImported, kCancelled, kFailed };

ImportOutcome ImportStatement(CCeDBDatabase& db, CLookupTableCache& tables,
                              const CRemoteTemplates& templates, OperationUi& ui,
                              const Statement& statement, const ImportLists& lists, bool confirm);

}  // namespace connector::qif
