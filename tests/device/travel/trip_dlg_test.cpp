// The trip dialog driven as a user drives it: a new trip, the refusals, the
// purposes and allowance lists, editing only what changed, and the faults.

#include "device/travel/trip_dlg.h"

#include <gmock/gmock.h>

#include "store/lookup_tables.h"
#include "tests/device/travel/travel_fixture.h"

namespace travel_test {
namespace {

using namespace res::trip;
using ::testing::ElementsAre;
using ui::Status;
using Cond = ui::steps::Condition;
namespace field = store::trip;

// The texts come in the order of the list, so a test can check the order as well as the content.
std::vector<std::u16string> Texts(const ui::ComboBox& combo) {
  std::vector<std::u16string> texts;
  for (const auto& item : combo.items()) texts.push_back(item.text);
  return texts;
}

// Opens the trip dialog on the shared program state. The dialog gets nothing but the context, so
// what a test wants it to edit must be in that state before it opens.
class TripDlgTest : public TravelTest {
 protected:
  // A test that edits sets state.current_trip_id first; the mode is set here. Passing `on` runs
  // the dialog in a separate Automation, which lets one test open several in turn. The ASSERTs
  // leave only this helper on failure, not the calling test.
  void OpenTrip(bool new_trip, ui::Automation* on = nullptr) {
    state.new_record_mode = new_trip;
    Show([](shell::ShellContext& context) {
      travel::CTripDlg dialog(context);
      return dialog.DoModal();
    }, on);
    ASSERT_EQ((on ? *on : run).ExpectDialog(res::IDD_TRIP), Status::Ok());
  }
  // Valid only while the trip dialog is the top window of `run` and `id` names a combo box, since
  // neither the item nor the cast is checked. It does not look into another Automation passed to
  // OpenTrip.
  ui::ComboBox& Combo(int id) {
    return *dynamic_cast<ui::ComboBox*>(run.system().TopWindow()->Item(id));
  }
};

// Only the name and the purpose are typed; every other field checked below must reach the record
// with its default.
TEST_F(TripDlgTest, ANewTripWithNameAndPurposeKeepsItsDefaultsAndBecomesCurrent) {
  OpenTrip(true);
  EXPECT_EQ(run.ExpectCaption(chain.LoadString(res::IDS_NEW_TRIP_CAPTION)), Status::Ok());
  EXPECT_EQ(run.ExpectText(IDC_NAME, chain.LoadString(res::IDS_NEW_ENTRY_NAME)), Status::Ok());
  EXPECT_EQ(run.Expect(IDC_BUSINESS, Cond::kChecked), Status::Ok());
  ASSERT_EQ(run.Type(IDC_NAME, u"Genève"), Status::Ok());  // replaces the selected placeholder
  ASSERT_EQ(run.Type(IDC_PURPOSE, u"Salon horloger"), Status::Ok());
  ASSERT_EQ(run.Click(IDC_SAVE), Status::Ok());
  ASSERT_TRUE(run.ended());
  EXPECT_EQ(run.exit_code(), ui::kIdOk);

  const auto trips = All(store::Kind::Trip);
  ASSERT_EQ(trips.size(), 1u);
  const store::BudgetRecord& trip = trips[0];
  // Saving a new trip also updates the shared state: the trip becomes the current one, joins the
  // id list and marks the data as changed.
  EXPECT_EQ(state.current_trip_id, trip.ObjectId());
  EXPECT_THAT(state.trip_id_list, ElementsAre(trip.ObjectId()));
  EXPECT_TRUE(state.data_changed);
  EXPECT_EQ(trip.GetString(field::Name), u"Genève");
  EXPECT_EQ(trip.GetString(field::Purpose), u"Salon horloger");
  EXPECT_EQ(trip.GetFileTime(field::DepartureDate), kStartDate);
  EXPECT_EQ(trip.GetFileTime(field::ArrivalDate), kStartDate);
  EXPECT_EQ(trip.GetInt32(field::DepartureKm), 0);
  EXPECT_EQ(trip.GetInt32(field::ArrivalKm), 0);
  EXPECT_EQ(trip.GetUInt16(field::IsPrivate), 0);
  // No allowance was picked, so the text stays empty instead of taking the first entry of the
  // list.
  EXPECT_EQ(trip.GetString(field::MileageAllowance), u"");
}

TEST_F(TripDlgTest, ANameOrPurposeEmptyOrUntouchedIsRefused) {
  // The dialog puts this same text into the name field of a new trip, so a field that still holds
  // it counts as not filled in.
  const std::u16string placeholder = chain.LoadString(res::IDS_NEW_ENTRY_NAME);
  struct Case {
    const char* what;
    std::u16string name, purpose;
  };
  // Each row has one bad field and one good one, so a refusal can come only from the field named.
  const Case kCases[] = {
      {"no purpose", u"Genève", u""},
      {"placeholder purpose", u"Genève", placeholder},
      {"placeholder name", placeholder, u"Salon"},
      {"empty name", u"", u"Salon"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    // A refused dialog stays open, so each case gets its own Automation and shuts it down at the
    // end instead of meeting the dialog left by the case before.
    ui::Automation on(chain, std::chrono::seconds(30));
    OpenTrip(true, &on);
    ASSERT_EQ(on.Set(IDC_NAME, c.name), Status::Ok());
    ASSERT_EQ(on.Set(IDC_PURPOSE, c.purpose), Status::Ok());
    ASSERT_EQ(on.Click(IDC_SAVE), Status::Ok());
    EXPECT_EQ(on.ExpectMessage(res::IDS_FIELDS_MISSING_SAVE_FAILED), Status::Ok());
    ASSERT_EQ(on.Answer(ui::kIdOk), Status::Ok());
    EXPECT_EQ(on.ExpectDialog(res::IDD_TRIP), Status::Ok());
    on.Shutdown();
  }
  // Checked once after the loop, this covers all four refusals: none may have stored a trip or
  // marked the data as changed.
  EXPECT_TRUE(All(store::Kind::Trip).empty());
  EXPECT_FALSE(state.data_changed);
}

TEST_F(TripDlgTest, PurposesAreEachOnceInStoreOrderCaseCounting) {
  // The second "Salon" and the empty purpose must not show, while "salon" differs by case and gets
  // its own row: five trips give three entries.
  for (const char16_t* purpose : {u"Salon", u"salon", u"Client", u"", u"Salon"}) {
    WriteTrip([&](store::BudgetRecord& trip) { trip.SetString(field::Purpose, purpose); });
  }
  OpenTrip(true);
  Code([&] { EXPECT_THAT(Texts(Combo(IDC_PURPOSE)), ElementsAre(u"Salon", u"salon", u"Client")); });
  EXPECT_EQ(run.ExpectRows(IDC_MILEAGE, 2), Status::Ok());  // "0,70" and "0,52"
}

// The dialog must write back only the fields the user touched. Two things would be lost otherwise:
// an allowance text that the list no longer offers, and a change made elsewhere while the dialog
// was open.
TEST_F(TripDlgTest, EditingWritesOnlyWhatChangedAndKeepsARenamedAllowance) {
  const store::CEOID id = WriteTrip([](store::BudgetRecord& trip) {
    trip.SetString(field::Name, u"Genève");
    trip.SetString(field::Purpose, u"Salon");
    trip.SetString(field::MileageAllowance, u"0,70");
    trip.SetString(field::LodgingAllowance, u"120");
    trip.SetString(field::DepartureTime, u"vers 7h");
    trip.SetInt32(field::DepartureKm, 48'210);
    trip.SetUInt16(field::IsPrivate, 1);
  });
  state.current_trip_id = id;
  // The table's entry is renamed after the trip took its text.
  const store::CEOID entry = EntryId(store::kMileageAllowancesTable, u"0,70");
  store::BudgetRecord renamed = ReadRecord(entry, store::Kind::LookupEntry);
  renamed.SetString(store::lookup_entry::EntryName, u"0,75");
  ASSERT_TRUE(database->UpdateRecord(renamed));

  OpenTrip(false);
  EXPECT_EQ(run.ExpectCaption(chain.LoadString(res::IDS_EDIT_TRIP_CAPTION)), Status::Ok());
  // The trip keeps the allowance as text, "0,70", but the list now offers "0,75" in its place, so
  // nothing can be selected. Saving must not take this blank selection for a choice.
  EXPECT_EQ(run.ExpectSelected(IDC_MILEAGE, u""), Status::Ok());
  EXPECT_EQ(run.ExpectSelected(IDC_LODGING, u"120"), Status::Ok());
  EXPECT_EQ(run.ExpectText(IDC_DEPARTURE_KM, u"48210"), Status::Ok());
  EXPECT_EQ(run.ExpectText(IDC_DEPARTURE_TIME, u"vers 7h"), Status::Ok());
  EXPECT_EQ(run.Expect(IDC_PRIVATE, Cond::kChecked), Status::Ok());
  // Meanwhile another screen changes the departure time: an unmarked field is not written back.
  Code([&] {
    // The record is loaded afresh and stored behind the open dialog, which still shows "vers 7h".
    store::BudgetRecord trip = ReadRecord(id, store::Kind::Trip);
    trip.SetString(field::DepartureTime, u"6h30");
    database->UpdateRecord(trip);
  });
  ASSERT_EQ(run.Type(IDC_ARRIVAL_KM, u"48a6-55"), Status::Ok());  // digits only
  // The hour is given to show that it is dropped: the stored arrival date is midnight of 17 March.
  ASSERT_EQ(run.Date(IDC_ARRIVAL_DATE, {.year = 2024, .month = 3, .day = 17, .hour = 16}),
            Status::Ok());
  ASSERT_EQ(run.Set(IDC_ADVANCE, u"150,5"), Status::Ok());
  // Moving the focus away is what formats the amount: "150,5" becomes "150.50", with a point and
  // two decimals, and that text is also what gets stored.
  ASSERT_EQ(run.Focus(IDC_NAME), Status::Ok());
  EXPECT_EQ(run.ExpectText(IDC_ADVANCE, u"150.50"), Status::Ok());
  ASSERT_EQ(run.Click(IDC_SAVE), Status::Ok());
  ASSERT_TRUE(run.ended());

  const store::BudgetRecord trip = ReadRecord(id, store::Kind::Trip);
  // The old text survives although the selection was blank, because the mileage list was never
  // touched.
  EXPECT_EQ(trip.GetString(field::MileageAllowance), u"0,70");
  EXPECT_EQ(trip.GetString(field::DepartureTime), u"6h30");
  // The letter and the minus sign in "48a6-55" are dropped and the digits around them join to
  // 48655; the reading neither stops at the letter nor turns negative.
  EXPECT_EQ(trip.GetInt32(field::ArrivalKm), 48'655);
  EXPECT_EQ(trip.GetFileTime(field::ArrivalDate), *sys::ToFileTime({2024, 3, 0, 17, 0, 0, 0, 0}));
  EXPECT_EQ(trip.GetString(field::Advance), u"150.50");
  EXPECT_EQ(trip.GetUInt16(field::IsPrivate), 1);
  EXPECT_TRUE(state.data_changed);
}

// The bad letter is reported during typing, before the field is left or the trip saved. Closing
// then throws away the other edits too, so the stored name stays as it was.
TEST_F(TripDlgTest, AnAdvanceWithALetterIsToldAndFermerWritesNothing) {
  const store::CEOID id = WriteTrip(u"Genève");
  state.current_trip_id = id;
  OpenTrip(false);
  ASSERT_EQ(run.Type(IDC_ADVANCE, u"12a"), Status::Ok());
  EXPECT_EQ(run.ExpectMessage(res::IDS_BAD_AMOUNT_CHARACTER), Status::Ok());
  ASSERT_EQ(run.Answer(ui::kIdOk), Status::Ok());
  ASSERT_EQ(run.Set(IDC_NAME, u"Lyon"), Status::Ok());
  ASSERT_EQ(run.Click(IDC_CLOSE), Status::Ok());
  ASSERT_TRUE(run.ended());
  EXPECT_EQ(run.exit_code(), ui::kIdCancel);
  EXPECT_EQ(ReadRecord(id, store::Kind::Trip).GetString(field::Name), u"Genève");
  EXPECT_FALSE(state.data_changed);
}

// OK in the notes dialog hands the text only to the trip dialog; the record gets it when the trip
// is saved. The text must therefore count as changed, or saving would skip it.
TEST_F(TripDlgTest, TheNotesDialogMarksTheNotes) {
  const store::CEOID id = WriteTrip([](store::BudgetRecord& trip) {
    trip.SetString(field::Name, u"Genève");
    // The trip needs a purpose here, because saving refuses an empty one.
    trip.SetString(field::Purpose, u"Salon");
  });
  state.current_trip_id = id;
  OpenTrip(false);
  ASSERT_EQ(run.Click(IDC_NOTES), Status::Ok());
  ASSERT_EQ(run.ExpectDialog(res::IDD_NOTES), Status::Ok());
  ASSERT_EQ(run.Type(res::notes::IDC_TEXT, u"Badge au stand 4"), Status::Ok());
  ASSERT_EQ(run.Click(ui::kIdOk), Status::Ok());
  ASSERT_EQ(run.Click(IDC_SAVE), Status::Ok());
  ASSERT_TRUE(run.ended());
  EXPECT_EQ(ReadRecord(id, store::Kind::Trip).GetString(field::Notes), u"Badge au stand 4");
}

// Three faults while saving. Without a current trip, or when the store cannot create one, the
// dialog stays open with what was typed; when the edited trip is gone, there is nothing left to
// save to and the dialog closes.
TEST_F(TripDlgTest, FaultsKeepTheDialogOrCloseItWritingNothing) {
  // Editing without a current trip.
  {
    ui::Automation on(chain, std::chrono::seconds(30));
    state.current_trip_id = 0;
    OpenTrip(false, &on);
    // Both required fields are filled so that the check for missing fields passes and saving gets
    // as far as the missing trip.
    ASSERT_EQ(on.Set(IDC_NAME, u"Genève"), Status::Ok());
    ASSERT_EQ(on.Set(IDC_PURPOSE, u"Salon"), Status::Ok());
    ASSERT_EQ(on.Click(IDC_SAVE), Status::Ok());
    EXPECT_EQ(on.ExpectMessage(res::IDS_INTERNAL_ERROR), Status::Ok());
    ASSERT_EQ(on.Answer(ui::kIdOk), Status::Ok());
    EXPECT_EQ(on.ExpectDialog(res::IDD_TRIP), Status::Ok());
    on.Shutdown();
  }
  // The trip edited is deleted meanwhile: 1029, nothing written, closed.
  const store::CEOID id = WriteTrip(u"Genève");
  state.current_trip_id = id;
  {
    ui::Automation on(chain, std::chrono::seconds(30));
    OpenTrip(false, &on);
    ASSERT_EQ(on.Set(IDC_PURPOSE, u"Salon"), Status::Ok());
    // The deletion has to come after the dialog has loaded the trip and before the click, so that
    // the failure arises in the update and not on opening.
    CodeOn(on, [&] { ASSERT_TRUE(store::DeleteTrip(*database, id)); });
    ASSERT_EQ(on.Click(IDC_SAVE), Status::Ok());
    EXPECT_EQ(on.ExpectMessage(res::IDS_CHANGE_FAILED), Status::Ok());
    EXPECT_EQ(BoxIcon(on), ui::Icon::kExclamation);
    ASSERT_EQ(on.Answer(ui::kIdOk), Status::Ok());
    // The dialog ended by itself after the answer, so this block needs no Shutdown.
    EXPECT_TRUE(on.ended());
  }
  // This has to be read before the database is closed below; after that only the program state can
  // be checked.
  EXPECT_TRUE(All(store::Kind::Trip).empty());
  // A new trip the store cannot create: 1025, the dialog stays.
  OpenTrip(true);
  ASSERT_EQ(run.Set(IDC_NAME, u"Genève"), Status::Ok());
  ASSERT_EQ(run.Set(IDC_PURPOSE, u"Salon"), Status::Ok());
  Code([&] { database->Close(); });
  ASSERT_EQ(run.Click(IDC_SAVE), Status::Ok());
  EXPECT_EQ(run.ExpectMessage(res::IDS_CREATE_FAILED), Status::Ok());
  ASSERT_EQ(run.Answer(ui::kIdOk), Status::Ok());
  EXPECT_EQ(run.ExpectDialog(res::IDD_TRIP), Status::Ok());
  // The current trip still holds the old id, so a new id is taken over only once the record
  // exists.
  EXPECT_EQ(state.current_trip_id, id);
  // This covers all three faults, since nothing in the test resets the flag.
  EXPECT_FALSE(state.data_changed);
}

}  // namespace
}  // namespace travel_test
