#pragma once
// The library's tables, one function per area; the module entry point joins
// them. Each function returns constant data that lives as long as the library.

#include <span>

#include "platform/ui/resource_module.h"

namespace res::parts {

// Dialogs and form views
std::span<const ui::DialogTemplate> ShellDialogs();       // about, bare forms, password, administration
std::span<const ui::DialogTemplate> LookupDialogs();      // tables and currencies
std::span<const ui::DialogTemplate> BookingDialogs();     // overview, editor, split, transfer, notes
std::span<const ui::DialogTemplate> AttachmentDialogs();  // pictures and voice messages
std::span<const ui::DialogTemplate> BudgetDialogs();      // budgets, limits, alarms
std::span<const ui::DialogTemplate> PlannedDialogs();     // planned payments and reminder
std::span<const ui::DialogTemplate> TravelDialogs();      // trips and travel expenses
std::span<const ui::DialogTemplate> ReportDialogs();      // filters and reports

std::span<const ui::MenuTemplate> Menus();
std::span<const ui::AcceleratorTable> Accelerators();

// Strings
std::span<const ui::StringEntry> TitleStrings();        // 128, 1001-1055
std::span<const ui::StringEntry> ReportStrings();       // 1500-1526
std::span<const ui::StringEntry> LookupDefaultStrings();  // 10019-10052
std::span<const ui::StringEntry> CommandStrings();      // 32771-32887
std::span<const ui::StringEntry> MessageStrings();      // 57345-57670, 61190-61247

std::span<const ui::BitmapTemplate> Bitmaps();

}  // namespace res::parts
