/*
 * Imports QIF text into a test device and checks the bookings and entries made, the messages
 * shown, and what a cancelled or failed import leaves behind. Import reads the bytes into a
 * Statement and passes it with the device, the table cache and the page's lists to
 * ImportStatement; Bookings and Entries then read the device back with cursors, turning references
 * into names so that no object ids need to be known. Two tests go through OpenStatement instead,
 * which starts from a file. The user's answer is set on the shared RecordingUi before the import
 * runs.
 */
#include "connector/qif/qif_import.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>

#include "connector/app/connector_ids.h"
#include "connector/kind_cursor.h"
#include "connector/remote_record.h"
#include "platform/sys/text.h"
#include "tests/connector/backup/recording_ui.h"
#include "tests/connector/connector_device.h"
#include "tests/connector/fake_lookup_list.h"

namespace connector::qif {
namespace {

using namespace ids;
using store::Kind;
namespace b = store::booking;

const std::filesystem::path kCorpus = QIF_CORPUS_DIR;

// One booking as the device holds it, its references by entry name.
struct Made {
  std::string date;
  double amount;
  int is_expense;
  std::u16string name, object, account, income_type, expense_type;
  bool operator==(const Made&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Made& m) {
  return out << m.date << " " << m.amount << " exp=" << m.is_expense << " " << sys::ToUtf8(m.name)
             << " obj=" << sys::ToUtf8(m.object) << " acc=" << sys::ToUtf8(m.account)
             << " inc=" << sys::ToUtf8(m.income_type) << " exp=" << sys::ToUtf8(m.expense_type);
}

class QifImportTest : public connector::testing::ConnectorDevice {
 protected:
  void SetUp() override {
    ConnectorDevice::SetUp();
    ASSERT_TRUE(db->Open(true, store::kSortOnKind));
    tables = std::make_unique<CLookupTableCache>(*db, templates);
  }

  rapi::CEOID Entry(std::uint32_t table, std::u16string_view name) {
    CRemoteRecord entry;
    entry.Create(templates, Kind::LookupEntry);
    entry.SetParentId(tables->TableObjectId(CLookupTableCache::IndexOf(table)));
    // Stored as ANSI bytes, so the names given here must fit the code page; entries the import
    // makes itself can go beyond it.
    entry.SetString(store::lookup_entry::EntryName, sys::ToAnsi(name));
    EXPECT_TRUE(entry.Add(*db));
    return entry.ObjectId();
  }

  // A missing property gives the same empty text as one that holds nothing.
  static std::u16string Text(const CRemoteRecord& record, PropertyId id) {
    for (const CRemoteProp& prop : record.Props())
      if (prop.Id() == id) return std::u16string(prop.AsText());
    return {};
  }

  // Every entry: object id -> (table number, name).
  std::map<rapi::CEOID, std::pair<std::uint32_t, std::u16string>> Entries() {
    // Asking the cache for these four ids creates the table records that are missing, so this
    // helper can itself write to the device. An entry of another table gets the number 0.
    std::map<rapi::CEOID, std::uint32_t> table_of;
    for (std::uint32_t number : {store::kExpenseTypesTable, store::kIncomeTypesTable,
                                 store::kAccountsTable, store::kObjectsTable})
      table_of[tables->TableObjectId(CLookupTableCache::IndexOf(number))] = number;
    std::map<rapi::CEOID, std::pair<std::uint32_t, std::u16string>> entries;
    CKindCursor cursor(*db, Kind::LookupEntry);
    for (cursor.Begin(); !cursor.AtEnd(); cursor.Advance())
      entries[cursor.Current().ObjectId()] = {
          table_of[cursor.Current().GetUInt32(store::kParentIdProperty)],
          Text(cursor.Current(), store::lookup_entry::EntryName)};
    return entries;
  }

  std::vector<Made> Bookings() {
    auto entries = Entries();
    auto name = [&](std::uint32_t oid) { return oid ? entries[oid].second : u"(0)"; };
    std::vector<Made> made;
    CKindCursor cursor(*db, Kind::Booking);
    for (cursor.Begin(); !cursor.AtEnd(); cursor.Advance()) {
      const CRemoteRecord& r = cursor.Current();
      const sys::SystemTime t = sys::ToSystemTime(r.GetFileTime(b::Date));
      char date[16];
      std::snprintf(date, sizeof date, "%04d-%02d-%02d", t.year, t.month, t.day);
      made.push_back({date, r.GetDouble(b::Amount), r.GetUInt16(b::IsExpense), Text(r, b::Name),
                      name(r.GetUInt32(b::ObjectId)), name(r.GetUInt32(b::AccountId)),
                      name(r.GetUInt32(b::IncomeTypeId)), name(r.GetUInt32(b::ExpenseTypeId))});
    }
    return made;
  }

  // A statement that cannot be read fails the test. Confirmation is on, so the answer in ui
  // decides whether anything is imported.
  ImportOutcome Import(std::string_view bytes, DayOrder order = DayOrder::kMonthFirst) {
    const Statement statement = ReadStatement(bytes, order);
    EXPECT_TRUE(statement.ok()) << statement.fault.line;
    return ImportStatement(*db, *tables, templates, ui, statement, lists, true);
  }

  std::unique_ptr<CLookupTableCache> tables;
  connector::testing::RecordingUi ui;
  // These start empty and are not filled from the device, so after an import they hold just the
  // entries it added. The struct below points to them and is declared after them.
  connector::testing::FakeLookupList expense_types{true}, income_types{true}, accounts{true},
      objects{false};
  ImportLists lists{&expense_types, &income_types, &accounts, &objects};
};

TEST_F(QifImportTest, MakesEachBookingWithItsEntriesFoundOrCreated) {
  Entry(store::kExpenseTypesTable, u"Alimentation");
  Entry(store::kExpenseTypesTable, u"Ali");
  Entry(store::kIncomeTypesTable, u"Salaire");
  Entry(store::kObjectsTable, u"Voiture");
  // Counted once the four entries above exist; the difference at the end is what the import made.
  const auto before = Entries().size();
  // Six records, of which the zero amount makes no booking, so five. The account block gives
  // Banque to all of them. "voit" finds Voiture by its beginning, and "köln" finds the KÖLN made
  // three records earlier, as case is ignored. The sign picks the type property: T2,500.00 puts
  // Salaire under income, and its comma only groups thousands.
  EXPECT_EQ(Import("!Account\nNBanque\n^\n!Type:Bank\n"
                   "D01/02/2024\nT-12.50\nPCourses\nMvoit\nLali\n^\n"  // exact beats prefix
                   "D01/03/2024\nT-3\nPPain\nM-\nLALIM\n^\n"           // "-" is none; prefix
                   "D01/04/2024\nT2,500.00\nPPaie\nMK\xC3\x96LN \xF0\x9F\x98\x85\nLsalaire\n^\n"
                   "D01/05/2024\nT0.00\nPRien\nLNouvelle\n^\n"  // zero: nothing
                   "D01/06/2024\nT-1\nPSans rien\n^\n"          // "?" defaults
                   "D01/07/2024\nT-2\nMk\xC3\xB6ln \xF0\x9F\x98\x85\nLNeuve\n^\n"),
            ImportOutcome::kImported);
  EXPECT_EQ(ui.MessageIds(), std::vector<int>{IDS_CONFIRM_BOOKINGS_RESTORE});
  EXPECT_EQ(ui.messages[0].text, u"Souhaitez-vous réellement récupérer les écritures 5 ?");
  EXPECT_EQ(ui.texts, std::vector<std::u16string>{u"Restauration des saisies... /5"});
  EXPECT_EQ(ui.position, 5);
  const std::vector<Made> expected = {
      {"2024-01-02", 12.5, 1, u"Courses", u"Voiture", u"Banque", u"(0)", u"Ali"},
      {"2024-01-03", 3, 1, u"Pain", u"(0)", u"Banque", u"(0)", u"Alimentation"},
      {"2024-01-04", 2500, 0, u"Paie", u"KÖLN 😅", u"Banque", u"Salaire", u"(0)"},
      {"2024-01-06", 1, 1, u"Sans rien", u"?", u"Banque", u"(0)", u"?"},
      {"2024-01-07", 2, 1, u"?", u"KÖLN 😅", u"Banque", u"(0)", u"Neuve"},
  };
  EXPECT_EQ(Bookings(), expected);
  // Made once each: Banque, KÖLN 😅, the "?" object and expense type, Neuve.
  EXPECT_EQ(Entries().size(), before + 5);
  CKindCursor cursor(*db, Kind::Booking);
  cursor.Begin();
  // On the first booking these texts, for which its record has no line, hold "?" and are not
  // empty.
  for (PropertyId id : {b::Reserved205, b::Reserved206, b::Folder, b::Location, b::DocumentNumber,
                        b::Notes, b::PicturePath, b::VoicePath})
    EXPECT_EQ(Text(cursor.Current(), id), u"?") << id;
  EXPECT_EQ(cursor.Current().GetUInt16(b::Checked), 0);

  // The new entries joined the page's lists, in the desktop's code page.
  ASSERT_EQ(accounts.ItemCount(), 1);
  EXPECT_EQ(accounts.ItemText(0), "Banque");
  // The lists hold created entries only: KÖLN and "?" for objects, "?" and Neuve for expense
  // types. Salaire was already on the device, so the income list stays empty. The emoji has no
  // place in the code page and becomes a single question mark.
  EXPECT_EQ(objects.ItemCount(), 2);
  EXPECT_EQ(objects.ItemText(0), "K\xD6LN ?");
  EXPECT_EQ(expense_types.ItemCount(), 2);
  EXPECT_EQ(income_types.ItemCount(), 0);
}

TEST_F(QifImportTest, CancelWritesNothing) {
  ui.answer = ui::kIdCancel;
  const auto before = DirectRecords();
  direct.reset();
  // The category is not on the device, so an import that started before the answer would leave an
  // entry behind.
  EXPECT_EQ(Import("D1/2/2020\nT1\nLNew\n^\n"), ImportOutcome::kCancelled);
  EXPECT_EQ(DirectRecords(), before);
  EXPECT_TRUE(ui.texts.empty());
}

TEST_F(QifImportTest, ARefusedWriteLeavesTheDeviceAndTheListsAsBefore) {
  Entry(store::kAccountsTable, u"Banque");
  const auto before = DirectRecords();
  direct.reset();
  std::string file;
  // These 8000 bookings share seven categories and one object. The entries made for them have to
  // vanish together with the bookings when the last record, with a name of 5 MiB, is refused.
  for (int i = 0; i < 8000; ++i)  // several exchanges, then one too big to carry
    file += "D1/2/2020\nT-1\nLNouvelle " + std::to_string(i % 7) + "\nMObjet\n^\n";
  file += "D1/2/2020\nT1\nP" + std::string(5u << 20, 'x') + "\n^\n";
  EXPECT_EQ(Import(file), ImportOutcome::kFailed);
  EXPECT_EQ(ui.MessageIds(), (std::vector<int>{IDS_CONFIRM_BOOKINGS_RESTORE, IDS_CREATE_FAILED}));
  EXPECT_EQ(DirectRecords(), before);
  // None of the seven categories nor Objet may be listed, or the page would offer entries that do
  // not exist on the device.
  EXPECT_EQ(expense_types.ItemCount() + objects.ItemCount(), 0);
  // The tables' cache forgot what the failed transaction made: a later
  // import works.
  ui.messages.clear();
  EXPECT_EQ(Import("D1/2/2020\nT-1\nLNouvelle\n^\n"), ImportOutcome::kImported);
  // One, not 8001: nothing of the failed import came through with the later one.
  EXPECT_EQ(Bookings().size(), 1u);
}

TEST_F(QifImportTest, OpeningTellsWhyAFileIsRefused) {
  struct Case {
    std::string bytes;  // empty: no file at all
    int message;
    std::u16string text;
  };
  const Case cases[] = {
      {"", IDS_FILE_NOT_OPENED, u"Le fichier n'a pas pu être ouvert."},
      {"D1/2/2020\nT1\n^\nD1/2/2020\nT1,2,3\n^\n", IDS_QIF_BAD_LINE,
       u"La ligne 5 du fichier QIF n'a pas pu être lue :\nT1,2,3\nAucune écriture n'a été "
       u"importée."},
  };
  for (const Case& c : cases) {
    const auto path = dir / "statement.qif";
    // Takes away the file of the case before, so that empty bytes mean a path with no file.
    std::filesystem::remove(path);
    if (!c.bytes.empty()) std::ofstream(path, std::ios::binary) << c.bytes;
    connector::testing::RecordingUi shown;
    EXPECT_FALSE(OpenStatement(path, DayOrder::kMonthFirst, shown));
    ASSERT_EQ(shown.messages.size(), 1u);
    EXPECT_EQ(shown.messages[0].id, c.message);
    EXPECT_EQ(shown.messages[0].text, c.text);
  }
}

TEST_F(QifImportTest, ABankStatementFromTheCorpus) {
  if (!std::filesystem::exists(kCorpus)) GTEST_SKIP();
  connector::testing::RecordingUi shown;
  const auto statement =
      OpenStatement(kCorpus / "stan/PB_KAZ_KtoNr_9999999999_06-04-2017_1200-expected.qif",
                    DayOrder::kDayFirst, shown);
  ASSERT_TRUE(statement);
  EXPECT_EQ(ImportStatement(*db, *tables, templates, ui, *statement, lists, false),
            ImportOutcome::kImported);
  // Confirmation is off here, so not even the question is shown.
  EXPECT_TRUE(ui.messages.empty());
  const auto made = Bookings();
  ASSERT_EQ(made.size(), 11u);
  double sum = 0;
  for (const Made& m : made) {
    // The device holds amounts without a sign, so the direction is put back before adding.
    sum += m.is_expense ? -m.amount : m.amount;
    EXPECT_EQ(m.account, u"DE31200100209999999999 PBNKDEFF");
  }
  // Adding amounts as doubles can leave a tiny error, hence the tolerance.
  EXPECT_NEAR(sum, 2460.23, 1e-6);
  EXPECT_EQ(made[2].expense_type, u"Medien");
  EXPECT_NE(made[2].object.find(u"TELEFON AG KÖLN"), std::u16string::npos);
  EXPECT_EQ(made[3].expense_type, u"Medien");
  EXPECT_EQ(made[0].income_type, u"Kindergeld");
}

}  // namespace
}  // namespace connector::qif
