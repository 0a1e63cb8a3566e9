/*
 * Builds the report texts that come from the page rather than from a record. The criteria lines
 * follow a fixed order that depends on the document, dates go through the user's short date
 * format, and entry names are looked up in a page list and remembered.
 */
#include "connector/report/report_texts.h"

#include "connector/app/connector_ids.h"
#include "connector/lookup_list_fill.h"
#include "platform/sys/text.h"

namespace connector::report {

namespace {

// Adds one list's line, unless a report leaves its "-" out.
void AddLine(std::vector<std::u16string>& lines, OperationUi& ui, CriteriaFor document,
             const ListChoice& choice, int allText, int label, bool isType) {
  // The "all" item is tested first, since its line is a fixed text without a label.
  if (choice.data == kAllItemData) {
    lines.push_back(ui.Text(allText));
    return;
  }
  // Only type lists can drop out here; an account with data 0 still gets its "label = text" line.
  if (isType && choice.data == 0 && document != CriteriaFor::kDocumentsList) return;
  lines.push_back(ui.Text(label) + u" = " + choice.text);
}

}  // namespace

std::vector<std::u16string> CriteriaLines(OperationUi& ui, CriteriaFor document,
                                          const ListChoice& account, const ListChoice& expenseType,
                                          const ListChoice& incomeType) {
  using namespace ids;
  std::vector<std::u16string> lines;
  AddLine(lines, ui, document, account, IDS_ALL_ACCOUNTS, IDS_LABEL_ACCOUNT, false);
  const auto income = [&] {
    AddLine(lines, ui, document, incomeType, IDS_ALL_INCOME_TYPES, IDS_LABEL_INCOME_TYPE, true);
  };
  const auto expense = [&] {
    AddLine(lines, ui, document, expenseType, IDS_ALL_EXPENSE_TYPES, IDS_LABEL_EXPENSE_TYPE, true);
  };
  // The account line is already in place, so a planned report reads account, expense type, income
  // type.
  if (document == CriteriaFor::kPlannedReport) {
    expense();
    income();
  } else {
    income();
    expense();
  }
  return lines;
}

std::u16string PeriodText(OperationUi& ui, const sys::ShortDateFormat& dates, sys::FileTime from,
                          sys::FileTime to) {
  return DateText(dates, from) + u" " + ui.Text(ids::IDS_PERIOD_TO) + u" " + DateText(dates, to);
}

std::u16string DateText(const sys::ShortDateFormat& dates, sys::FileTime time) {
  return dates.Text(sys::ToSystemTime(time));
}

const std::u16string& EntryNames::operator()(rapi::CEOID oid) {
  auto found = names_.find(oid);
  if (found == names_.end()) {
    // An empty name is stored too, so an unknown id is searched only once. References handed out
    // earlier stay valid, as unordered_map keeps its elements in place when it grows.
    found = names_.emplace(oid, list_ ? sys::FromAnsi(EntryNameById(*list_, oid)) : u"").first;
  }
  return found->second;
}

}  // namespace connector::report
