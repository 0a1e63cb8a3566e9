/*
 * Exports records from a test device to a QIF file and checks the bytes written, the messages
 * shown and what a failure leaves on disk. The fixture opens the device, then builds the table
 * cache that Entry needs; tests pass the ids of the records they made through Export to
 * ExportRecords. One RecordingUi collects messages for a whole test and is cleared where cases are
 * checked one by one. File failures come from a FailAt handed in for one step. The last test
 * imports the exported file again and compares bookings by the names they refer to, not by ids.
 */
#include "connector/qif/qif_export.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <set>

#include "connector/app/connector_ids.h"
#include "connector/kind_cursor.h"
#include "connector/qif/qif_import.h"
#include "connector/remote_record.h"
#include "platform/sys/text.h"
#include "tests/connector/backup/recording_ui.h"
#include "tests/connector/connector_device.h"
#include "tests/support/scoped_env.h"

namespace connector::qif {
namespace {

using namespace ids;
using store::Kind;
namespace b = store::booking;
namespace p = store::planned_payment;

// The 0 after the month fills the weekday's place. A date that cannot be converted gives 0 instead
// of an error.
sys::FileTime Day(int year, int month, int day, int hour = 0) {
  return sys::ToFileTime({year, month, 0, day, hour, 0, 0, 0}).value_or(0);
}

std::string Contents(const std::filesystem::path& path) {
  // Binary mode keeps the line ends as written, so that they take part in the comparison. A file
  // that cannot be opened reads as empty.
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// A booking as the export carries it: the day, the signed amount, the name
// and the names of its object and category ("(0)" for none).
struct Carried {
  std::string day;
  // Whole hundredths, negative for an expense, so that == compares exactly rather than on doubles.
  long long hundredths;
  std::u16string name, object, category;
  bool operator==(const Carried&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Carried& c) {
  return out << c.day << " " << c.hundredths << " " << sys::ToUtf8(c.name)
             << " obj=" << sys::ToUtf8(c.object) << " cat=" << sys::ToUtf8(c.category);
}

class FailAt : public backup::FileFaults {
 public:
  explicit FailAt(backup::FileStep step) : step_(step) {}
  // Keeps no state: the chosen step fails each time it is asked about, and the others go through.
  bool Fails(backup::FileStep step) override { return step == step_; }

 private:
  backup::FileStep step_;
};

class QifExportTest : public connector::testing::ConnectorDevice {
 protected:
  void SetUp() override {
    ConnectorDevice::SetUp();
    ASSERT_TRUE(db->Open(true, store::kSortOnKind));
    tables = std::make_unique<CLookupTableCache>(*db, templates);
    // The export gets a directory of its own, so that ExpectNoTemporaryFiles sees only what an
    // export put there; the database lies in dir itself.
    std::filesystem::create_directory(out_dir());
  }

  std::filesystem::path out_dir() const { return dir / "out"; }
  std::filesystem::path file() const { return out_dir() / "export.qif"; }

  rapi::CEOID Entry(std::uint32_t table, std::u16string_view name) {
    CRemoteRecord entry;
    entry.Create(templates, Kind::LookupEntry);
    // The parent is the object id of the table's record, which the cache creates if the device has
    // none yet.
    entry.SetParentId(tables->TableObjectId(CLookupTableCache::IndexOf(table)));
    entry.SetText(store::lookup_entry::EntryName, name);
    EXPECT_TRUE(entry.Add(*db));
    return entry.ObjectId();
  }

  // A booking: an expense when `amount` carries a minus sign (-0.0 too).
  rapi::CEOID Booking(sys::FileTime date, double amount, std::u16string_view name,
                      rapi::CEOID object, rapi::CEOID type) {
    // A test for amount < 0 would be false for -0.0 and make it an income.
    const bool expense = std::signbit(amount);
    CRemoteRecord r;
    r.Create(templates, Kind::Booking);
    r.SetFileTime(b::Date, date);
    // The device holds the amount without a sign; IsExpense carries the direction and decides
    // which of the two type properties names the category.
    r.SetDouble(b::Amount, std::fabs(amount));
    r.SetUInt16(b::IsExpense, expense ? 1 : 0);
    r.SetText(b::Name, name);
    r.SetUInt32(b::ObjectId, object);
    r.SetUInt32(expense ? b::ExpenseTypeId : b::IncomeTypeId, type);
    EXPECT_TRUE(r.Add(*db));
    return r.ObjectId();
  }

  std::vector<rapi::CEOID> BookingIds() {
    std::vector<rapi::CEOID> oids;
    CKindCursor cursor(*db, Kind::Booking);
    for (cursor.Begin(); !cursor.AtEnd(); cursor.Advance()) oids.push_back(cursor.Current().ObjectId());
    return oids;
  }

  // The bookings `oids` as the export carries them.
  std::vector<Carried> CarriedOf(const std::vector<rapi::CEOID>& oids) {
    std::map<rapi::CEOID, std::u16string> names;
    CKindCursor entries(*db, Kind::LookupEntry);
    for (entries.Begin(); !entries.AtEnd(); entries.Advance())
      names[entries.Current().ObjectId()] = entries.Current().GetText(store::lookup_entry::EntryName);
    // An id of 0 means no entry and reads "(0)"; an id without an entry reads as an empty text,
    // because operator[] adds one.
    const auto name = [&](rapi::CEOID oid) { return oid ? names[oid] : u"(0)"; };
    std::vector<Carried> carried;
    for (rapi::CEOID oid : oids) {
      CRemoteRecord r;
      EXPECT_TRUE(r.ReadByObjectId(oid, Kind::Booking, *db));
      const sys::SystemTime t = sys::ToSystemTime(r.GetFileTime(b::Date));
      char day[16];
      std::snprintf(day, sizeof day, "%04d-%02d-%02d", t.year, t.month, t.day);
      const bool expense = r.GetUInt16(b::IsExpense) != 0;
      // Rounding is needed because products can fall just below the whole number: 0.29 * 100 is
      // 28.999... in doubles, which a plain cast would cut to 28.
      const auto hundredths = std::llround(r.GetDouble(b::Amount) * 100);
      carried.push_back({day, expense ? -hundredths : hundredths, r.GetText(b::Name),
                         name(r.GetUInt32(b::ObjectId)),
                         name(r.GetUInt32(expense ? b::ExpenseTypeId : b::IncomeTypeId))});
    }
    return carried;
  }

  ExportOutcome Export(Kind kind, const std::vector<rapi::CEOID>& oids,
                       backup::FileFaults* faults = nullptr, bool confirm = true) {
    return ExportRecords(*db, ui, kind, oids, file(), confirm, faults);
  }

  void ExpectNoTemporaryFiles() {
    for (const auto& entry : std::filesystem::directory_iterator(out_dir()))
      EXPECT_EQ(entry.path(), file()) << "left behind";
  }

  std::unique_ptr<CLookupTableCache> tables;
  connector::testing::RecordingUi ui;
};

TEST_F(QifExportTest, WritesEachBookingAsItsLinesInOrder) {
  // Fixes the order of day and month to month first, on which the D lines below depend.
  ScopedEnv locale("LC_ALL", "C.UTF-8");
  const auto car = Entry(store::kObjectsTable, u"Voiture");
  const auto food = Entry(store::kExpenseTypesTable, u"Alimentation");
  const auto pay = Entry(store::kIncomeTypesTable, u"Salaire");
  const std::vector<rapi::CEOID> selected = {
      Booking(Day(2024, 1, 15, 14), -12.5, u"Courses", car, food),
      Booking(Day(2024, 2, 1), 1500, u"Paie", 0, pay),
      // Entries that are gone, or of another table, give empty texts; a
      // line break inside a name would start a line of its own.
      Booking(Day(1975, 12, 31), -3, u"Deux\r\nlignes", food, car),
      Booking(Day(2024, 2, 2), -0.0, u"Rien", car, 0),
  };
  EXPECT_EQ(Export(Kind::Booking, selected), ExportOutcome::kExported);
  // The hour is dropped, so 14:00 on 15 January gives D01/15/2024, and -0.0 loses its sign as
  // T0.00. An id of 0 gives "-", while an id that names no entry of the expected table gives an
  // empty M or L line. The two line-break characters in the third name become one space each. The
  // records follow the order of the selection, not of their dates.
  EXPECT_EQ(Contents(file()),
            "!Type:Bank\r\n"
            "D01/15/2024\r\nT-12.50\r\nPCourses\r\nMVoiture\r\nLAlimentation\r\n^\r\n"
            "D02/01/2024\r\nT1500.00\r\nPPaie\r\nM-\r\nLSalaire\r\n^\r\n"
            "D12/31/1975\r\nT-3.00\r\nPDeux  lignes\r\nM\r\nL\r\n^\r\n"
            "D02/02/2024\r\nT0.00\r\nPRien\r\nMVoiture\r\nL-\r\n^\r\n");
  EXPECT_EQ(ui.messages, (std::vector<connector::testing::RecordingUi::Shown>{
                             {IDS_CONFIRM_EXPORT,
                              u"Souhaitez-vous réellement exporter les saisies 4 sélectionnées ?"}}));
  EXPECT_EQ(ui.texts, std::vector<std::u16string>{u"Exportation des saisies... /4"});
  EXPECT_EQ(ui.position, 4);
  ExpectNoTemporaryFiles();
}

TEST_F(QifExportTest, APlannedPaymentHasNoCategoryLine) {
  ScopedEnv locale("LC_ALL", "C.UTF-8");
  const auto rent = Entry(store::kObjectsTable, u"Appartement");
  CRemoteRecord r;
  r.Create(templates, Kind::PlannedPayment);
  r.SetFileTime(p::DueDate, Day(2024, 5, 3));
  r.SetDouble(p::Amount, 750);
  r.SetUInt16(p::IsExpense, 1);
  r.SetText(p::Name, u"Loyer");
  r.SetUInt32(p::ObjectId, rent);
  // The type is set and names a real entry, yet no L line is written for it.
  r.SetUInt32(p::ExpenseTypeId, Entry(store::kExpenseTypesTable, u"Logement"));
  ASSERT_TRUE(r.Add(*db));
  EXPECT_EQ(Export(Kind::PlannedPayment, {r.ObjectId()}), ExportOutcome::kExported);
  EXPECT_EQ(Contents(file()),
            "!Type:Bank\r\nD05/03/2024\r\nT-750.00\r\nPLoyer\r\nMAppartement\r\n^\r\n");
}

TEST_F(QifExportTest, WindowsCodePageWhenEveryTextFitsElseTheWholeFileInUtf8) {
  ScopedEnv locale("LC_ALL", "C.UTF-8");
  const auto cafe = Entry(store::kObjectsTable, u"Café");
  const struct {
    std::u16string name;
    bool with_cafe;          // its object is "Café", else none
    // One name outside the code page, as with the emoji, changes the whole file: the é of Café
    // goes from E9 to C3 A9 and a byte order mark stands in front. In the expected bytes \x64 is a
    // plain d, since \xB3d would be taken as one longer escape.
    std::string name_bytes;  // as written
    std::string memo_bytes;
    bool bom;
  } kCases[] = {
      {u"Loyer", true, "Loyer", "Caf\xE9", false},
      {u"Euro \u20AC \u2122", true, "Euro \x80 \x99", "Caf\xE9", false},
      {u"K\u00D6LN \U0001F605", true, "K\xC3\x96LN \xF0\x9F\x98\x85", "Caf\xC3\xA9", true},
      {u"\u0141\u00F3d\u017A", true, "\xC5\x81\xC3\xB3\x64\xC5\xBA", "Caf\xC3\xA9", true},
      // Fits the code page, but alone its bytes are UTF-8 for "é": a reader
      // would take them as such. Beside "Café" the file is no UTF-8.
      {u"Caf\u00C3\u00A9", false, "Caf\xC3\x83\xC2\xA9", "-", true},
      {u"Caf\u00C3\u00A9", true, "Caf\xC3\xA9", "Caf\xE9", false},
  };
  for (const auto& c : kCases) {
    ui.messages.clear();
    const std::vector<rapi::CEOID> selected = {
        Booking(Day(2024, 3, 1), -1, c.name, c.with_cafe ? cafe : 0, 0)};
    ASSERT_EQ(Export(Kind::Booking, selected), ExportOutcome::kExported);
    const std::string bytes = Contents(file());
    EXPECT_EQ(bytes, std::string(c.bom ? "\xEF\xBB\xBF" : "") + "!Type:Bank\r\nD03/01/2024\r\nT-1.00\r\nP" +
                         c.name_bytes + "\r\nM" + c.memo_bytes + "\r\nL-\r\n^\r\n")
        << sys::ToUtf8(c.name);
    // The reader gets the bytes alone, with no word on their encoding, so getting the name back
    // shows that it tells the two encodings apart.
    const Statement back = ReadStatement(bytes, DayOrder::kMonthFirst);
    ASSERT_TRUE(back.ok()) << sys::ToUtf8(c.name);
    EXPECT_EQ(back.Text(back.bookings[0].name), c.name);
  }
}

TEST_F(QifExportTest, NothingAtThePathChangesUnlessTheWholeFileIsWritten) {
  const auto selected = std::vector<rapi::CEOID>{Booking(Day(2024, 3, 1), -1, u"Pain", 0, 0)};
  using backup::FileStep;
  FailAt create(FileStep::Create), write(FileStep::Write), sync(FileStep::Sync),
      rename(FileStep::Rename);
  // The messages show the order of steps. When the file cannot be created there is no question, so
  // creating comes before asking; the missing record 999999 fails after the question and reports
  // the device error before the export error. Cancelling shows nothing beyond the question.
  const struct {
    const char* what;
    int answer;
    std::vector<rapi::CEOID> selected;
    backup::FileFaults* faults;
    ExportOutcome outcome;
    std::vector<int> messages;
  } kCases[] = {
      {"cancel", ui::kIdCancel, selected, nullptr, ExportOutcome::kCancelled, {IDS_CONFIRM_EXPORT}},
      {"a record gone", ui::kIdOk, {selected[0], 999999}, nullptr, ExportOutcome::kFailed,
       {IDS_CONFIRM_EXPORT, IDS_DEVICE_ACCESS_ERROR, IDS_EXPORT_ERROR}},
      {"no file", ui::kIdOk, selected, &create, ExportOutcome::kFailed, {IDS_FILE_NOT_OPENED}},
      {"a write", ui::kIdOk, selected, &write, ExportOutcome::kFailed,
       {IDS_CONFIRM_EXPORT, IDS_EXPORT_ERROR}},
      {"the sync", ui::kIdOk, selected, &sync, ExportOutcome::kFailed,
       {IDS_CONFIRM_EXPORT, IDS_EXPORT_ERROR}},
      {"the rename", ui::kIdOk, selected, &rename, ExportOutcome::kFailed,
       {IDS_CONFIRM_EXPORT, IDS_EXPORT_ERROR}},
  };
  // The temporary stream closes at the end of this statement, so the text is on disk before the
  // first case runs.
  std::ofstream(file()) << "older";
  for (const auto& c : kCases) {
    ui.messages.clear();
    ui.answer = c.answer;
    EXPECT_EQ(Export(Kind::Booking, c.selected, c.faults), c.outcome) << c.what;
    EXPECT_EQ(ui.MessageIds(), c.messages) << c.what;
    EXPECT_EQ(Contents(file()), "older") << c.what;
  }
  ExpectNoTemporaryFiles();
  ui.messages.clear();
  ui.answer = ui::kIdOk;
  // With confirm off no question is asked, and an empty selection is still an export: the older
  // file is replaced by one that holds the header alone.
  EXPECT_EQ(Export(Kind::Booking, {}, nullptr, false), ExportOutcome::kExported);
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_EQ(Contents(file()), "!Type:Bank\r\n");
}

// Export, then import on the same device: each booking comes back with its
// day, signed amount, name, object and category, whichever order the user's
// short date puts day and month in.
TEST_F(QifExportTest, ExportedBookingsImportAsTheyWereInDayFirstAndMonthFirstLocales) {
  testing_support::TempDir locales;
  std::vector<std::pair<std::string, DayOrder>> kLocales = {{"C.UTF-8", DayOrder::kMonthFirst}};
  for (const auto& [name, order] : {std::pair<std::string, DayOrder>{"de_DE", DayOrder::kDayFirst},
                                    {"en_US", DayOrder::kMonthFirst}}) {
    // Compiles the locale into the temporary directory, so the test does not depend on it being
    // installed; a non-zero exit leaves it out of the list.
    const std::string build = "localedef -i " + name + " -f UTF-8 '" +
                              (locales / (name + ".UTF-8")).string() + "' 2>/dev/null";
    if (std::system(build.c_str()) == 0) kLocales.push_back({name + ".UTF-8", order});
  }
  // Three means C.UTF-8 and both built locales. Without de_DE the day-first order would go
  // untested, so the test reports a skip rather than a pass.
  if (kLocales.size() < 3) GTEST_SKIP() << "localedef cannot build de_DE and en_US";

  const auto car = Entry(store::kObjectsTable, u"Voiture");
  const auto cologne = Entry(store::kObjectsTable, u"K\u00D6LN \U0001F605");
  const auto food = Entry(store::kExpenseTypesTable, u"Alimentation");
  const auto tea = Entry(store::kExpenseTypesTable, u"Th\u00E9 \u2615");
  const auto pay = Entry(store::kIncomeTypesTable, u"Salaire");
  const std::vector<rapi::CEOID> originals = {
      // Every day could be a month: the user's order decides.
      Booking(Day(2024, 3, 5, 14), -12.5, u"Courses", car, food),
      Booking(Day(2024, 11, 2), 2500, u"Paie", 0, pay),
      Booking(Day(1975, 1, 2), -0.07, u"\u65E9\u9910 \U0001F375", cologne, tea),
      Booking(Day(2090, 7, 4), -1234567.89, u"Caf\u00E9", 0, 0),
  };
  const std::vector<Carried> expected = CarriedOf(originals);
  for (const auto& [locale, order] : kLocales) {
    // LOCPATH tells glibc where to find the locales built above. Both variables are scoped to the
    // loop body, so export and import run under the same locale.
    ScopedEnv path("LOCPATH", locale == "C.UTF-8" ? std::nullopt
                                                  : std::optional(locales.path().string()));
    ScopedEnv all("LC_ALL", locale);
    // Guards the rest: had the locale not taken effect, export and import could still agree with
    // each other and the day-first case would prove nothing.
    ASSERT_EQ(UserDayOrder(), order) << locale;
    ASSERT_EQ(Export(Kind::Booking, originals), ExportOutcome::kExported) << locale;

    const auto statement = OpenStatement(file(), UserDayOrder(), ui);
    ASSERT_TRUE(statement) << locale << "\n" << Contents(file());
    const std::vector<rapi::CEOID> existing = BookingIds();
    // The originals stay on the device, so the imported bookings are those whose ids were not
    // there before.
    const std::set<rapi::CEOID> before(existing.begin(), existing.end());
    ASSERT_EQ(ImportStatement(*db, *tables, templates, ui, *statement, {}, false),
              ImportOutcome::kImported)
        << locale;
    std::vector<rapi::CEOID> imported;
    for (rapi::CEOID oid : BookingIds())
      if (!before.count(oid)) imported.push_back(oid);
    EXPECT_EQ(CarriedOf(imported), expected) << locale << "\n" << Contents(file());
    // Lets the next locale start from the originals alone.
    ASSERT_TRUE(db->DeleteMany(imported));
  }
}

}  // namespace
}  // namespace connector::qif
