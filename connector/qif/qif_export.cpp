#include "connector/qif/qif_export.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>
#include <unordered_map>

#include "connector/app/connector_ids.h"
#include "connector/archive/selected_records.h"
#include "connector/kind_cursor.h"
#include "connector/remote_record.h"
#include "platform/sys/clock.h"
#include "platform/sys/text.h"
#include "store/amount_text.h"

namespace connector::qif {
namespace {

using namespace ids;
using store::Kind;

// The tables whose names the lines carry, in this order.
enum Table { kObjects, kExpenseTypes, kIncomeTypes, kTables };
constexpr std::array<std::uint32_t, kTables> kTableNumbers = {
    store::kObjectsTable, store::kExpenseTypesTable, store::kIncomeTypesTable};

// The stored names of the entries of the three tables, read in two walks.
class EntryNames {
 public:
  // false when the device could not be walked to the end.
  bool Load(CCeDBDatabase& db) {
    std::array<rapi::CEOID, kTables> table_oids{};
    CKindCursor tables(db, Kind::LookupTable);
    for (tables.Begin(); !tables.AtEnd(); tables.Advance()) {
      const std::uint32_t number = tables.Current().GetUInt32(store::lookup_table::TableId);
      for (int t = 0; t < kTables; ++t)
        if (number == kTableNumbers[t] && table_oids[t] == 0)
          table_oids[t] = tables.Current().ObjectId();
    }
    if (tables.error() != 0) return false;
    CKindCursor entries(db, Kind::LookupEntry);
    for (entries.Begin(); !entries.AtEnd(); entries.Advance()) {
      const CRemoteRecord& entry = entries.Current();
      const rapi::CEOID parent = entry.GetUInt32(store::kParentIdProperty);
      for (int t = 0; t < kTables; ++t)
        if (parent != 0 && parent == table_oids[t])
          names_[t][entry.ObjectId()] = entry.GetText(store::lookup_entry::EntryName);
    }
    return entries.error() == 0;
  }

  // "-" for none; empty for an id the table does not hold.
  std::u16string Name(Table table, rapi::CEOID oid) const {
    if (oid == 0) return u"-";
    const auto found = names_[table].find(oid);
    return found == names_[table].end() ? std::u16string() : found->second;
  }

 private:
  std::array<std::unordered_map<rapi::CEOID, std::u16string>, kTables> names_;
};

// The user's short date of the day of `time`, its year in four digits: a
// two-digit year ("%x" of the C locale) is widened where it stands, a text
// without the year is replaced by YYYY-MM-DD, which every reader takes.
std::u16string DateText(const sys::ShortDateFormat& format, sys::FileTime time) {
  sys::SystemTime day = sys::ToSystemTime(time);
  day.hour = day.minute = day.second = day.milliseconds = 0;
  std::u16string text = format.Text(day);
  const std::u16string year = sys::FromUtf8(std::to_string(day.year));
  if (text.find(year) != std::u16string::npos) return text;
  char two_digits[8];
  std::snprintf(two_digits, sizeof two_digits, "%02d", day.year % 100);
  const auto is_digit = [](char16_t c) { return c >= u'0' && c <= u'9'; };
  const auto last = std::find_if(text.rbegin(), text.rend(), is_digit);
  if (last != text.rend()) {
    const auto end = last.base();
    const auto begin = std::find_if_not(last, text.rend(), is_digit).base();
    if (std::u16string(begin, end) == sys::FromUtf8(two_digits)) {
      text.replace(begin, end, year);
      return text;
    }
  }
  char iso[32];
  std::snprintf(iso, sizeof iso, "%04d-%02d-%02d", day.year, day.month, day.day);
  return sys::FromUtf8(iso);
}

// One line: its letter, its value with line breaks made blanks, CR LF.
void PutLine(std::u16string& out, char16_t letter, std::u16string_view value) {
  out += letter;
  for (char16_t c : value) out += c == u'\r' || c == u'\n' || c == u'\0' ? u' ' : c;
  out += u"\r\n";
}

// The lines of one record.
void PutRecord(std::u16string& out, const CRemoteRecord& record, Kind kind,
               const sys::ShortDateFormat& dates, const EntryNames& names) {
  namespace b = store::booking;
  namespace p = store::planned_payment;
  const bool booking = kind == Kind::Booking;
  const bool expense = record.GetUInt16(b::IsExpense) != 0;
  const double amount = record.GetDouble(booking ? b::Amount : p::Amount);
  PutLine(out, u'D', DateText(dates, record.GetFileTime(booking ? b::Date : p::DueDate)));
  PutLine(out, u'T', store::FormatAmount(expense && amount != 0 ? -amount : amount));
  PutLine(out, u'P', record.GetText(booking ? b::Name : p::Name));
  PutLine(out, u'M', names.Name(kObjects, record.GetUInt32(booking ? b::ObjectId : p::ObjectId)));
  if (booking) {
    PutLine(out, u'L', expense ? names.Name(kExpenseTypes, record.GetUInt32(b::ExpenseTypeId))
                               : names.Name(kIncomeTypes, record.GetUInt32(b::IncomeTypeId)));
  }
  out += u"^\r\n";
}

// Windows-1252 when every character fits and the bytes read back as such:
// non-ASCII bytes that happen to form UTF-8 ("Ã©") would be taken for UTF-8
// by any reader, ours included. Else UTF-8 with its BOM.
std::string FileBytes(const std::u16string& text) {
  if (const auto ansi = sys::ToAnsiChecked(text)) {
    const bool ascii = std::all_of(ansi->begin(), ansi->end(),
                                   [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    if (ascii || !sys::IsUtf8(*ansi)) return *ansi;
  }
  return "\xEF\xBB\xBF" + sys::ToUtf8(text);
}

}  // namespace

ExportOutcome ExportRecords(CCeDBDatabase& db, OperationUi& ui, store::Kind kind,
                            const std::vector<rapi::CEOID>& selected,
                            const std::filesystem::path& path, bool confirm,
                            backup::FileFaults* faults) {
  backup::AtomicFile file(path, faults);
  if (!file.Create()) {
    ui.Message(IDS_FILE_NOT_OPENED, ui::Buttons::kOk, ui::Icon::kExclamation);
    return ExportOutcome::kFailed;
  }
  if (confirm && ui.Message(IDS_CONFIRM_EXPORT, ui::Buttons::kOkCancel, ui::Icon::kQuestion,
                            {sys::FromUtf8(std::to_string(selected.size()))}) != ui::kIdOk)
    return ExportOutcome::kCancelled;
  ui.BeginProgress(ui.Text(IDS_EXPORTING), static_cast<int>(selected.size()));
  const auto fail = [&ui](bool access_error) {
    ui.EndProgress();
    if (access_error) ui.Message(IDS_DEVICE_ACCESS_ERROR, ui::Buttons::kOk, ui::Icon::kExclamation);
    ui.Message(IDS_EXPORT_ERROR, ui::Buttons::kOk, ui::Icon::kExclamation);
    return ExportOutcome::kFailed;
  };
  EntryNames names;
  if (!names.Load(db)) return fail(true);
  const sys::ShortDateFormat dates;
  std::u16string text = u"!Type:Bank\r\n";
  archive::SelectedRecords records(db, kind, selected);
  for (std::size_t i = 0; i < selected.size(); ++i) {
    const CRemoteRecord* record = records.Next();
    if (!record) return fail(true);
    PutRecord(text, *record, kind, dates, names);
    ui.Step(static_cast<int>(i + 1));
  }
  if (!file.Write(FileBytes(text)) || !file.Commit()) return fail(false);
  ui.EndProgress();
  return ExportOutcome::kExported;
}

}  // namespace connector::qif
