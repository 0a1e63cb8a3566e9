/*
 * Exercises the currency settings dialog and the conversions that use its factors, reading the
 * results back from the store. Two kinds of data are saved at different moments: the settings
 * (base, replacement, last shown currency) when OK is clicked, a factor already when the currency
 * list drops down for another choice. A factor belongs to a pair of base and other currency, so
 * looking one up takes both. Tests that need several runs make a further ui::Automation on the
 * same chain for each.
 */
#include "device/tables/currency_settings_dlg.h"

#include "device/tables/currency_operations.h"
#include "resources/resource_ids.h"
#include "store/currency.h"
#include "tests/device/tables/tables_fixture.h"

namespace tables_test {
namespace {

using namespace res::currency_settings;
using ui::Status;
using Cond = ui::steps::Condition;

// These must match the names in the currencies table exactly: they serve both to pick combo items
// and, through Currency(), to find entry ids.
constexpr char16_t kEuro[] = u"Euro (EUR)";
constexpr char16_t kDollar[] = u"Dollar américain (USD)";
constexpr char16_t kFranc[] = u"Franc suisse (CHF)";

class CurrencySettingsTest : public TablesTest {
 protected:
  // The dialog lives inside the callable, so it exists as long as its modal loop runs, and closing
  // it ends the run.
  void Open() {
    Start([this](ui::WindowSystem& system) {
      tables::CCurrencySettingsDlg dialog(system, *access);
      return dialog.DoModal();
    });
  }
  // Opens the dialog on a database that has its settings already.
  void OpenSetUp() {
    // With settings in place the dialog opens directly; without them the first-time message would
    // come first and the ExpectDialog below would not find the dialog.
    ASSERT_NE(store::CreateCurrencySettings(*access), 0u);
    Open();
    ASSERT_EQ(run.ExpectDialog(res::IDD_CURRENCY_SETTINGS), Status::Ok());
  }
  store::CEOID Currency(std::u16string_view name) { return EntryId(store::kCurrenciesTable, name); }
  // Reads the store at each call, so a test sees what was written and not what the dialog shows.
  store::CurrencySettingsValues Settings() { return store::ReadCurrencySettings(*access).values; }
};

// The explanation depends on whether the settings record exists, not on how the dialog was left.
TEST_F(CurrencySettingsTest, TheFirstOpeningOnlyExplainsItself) {
  Open();
  EXPECT_EQ(run.ExpectMessage(res::IDS_CURRENCY_FIRST_TIME), Status::Ok());
  ASSERT_EQ(run.Answer(ui::kIdOk), Status::Ok());
  EXPECT_EQ(run.ExpectDialog(res::IDD_CURRENCY_SETTINGS), Status::Ok());
  EXPECT_EQ(run.ExpectRows(IDC_BASE_CURRENCY, 36), Status::Ok());
  EXPECT_EQ(run.ExpectSelected(IDC_BASE_CURRENCY, u""), Status::Ok());
  EXPECT_EQ(run.Expect(IDC_REPLACEMENT_CURRENCY, Cond::kDisabled), Status::Ok());
  ASSERT_EQ(run.Click(ui::kIdCancel), Status::Ok());
  // Cancel does not take back the record made by the first opening, and that record keeps the
  // message away the next time.
  EXPECT_TRUE(store::CurrencySettingsExist(*access));

  // The first run ended with Cancel, so the second opening gets its own. It must arrive at the
  // dialog with no message to answer.
  ui::Automation again(chain, std::chrono::seconds(30));
  ASSERT_EQ(again.Start([this](ui::WindowSystem& system) {
    tables::CCurrencySettingsDlg dialog(system, *access);
    return dialog.DoModal();
  }), Status::Ok());
  EXPECT_EQ(again.ExpectDialog(res::IDD_CURRENCY_SETTINGS), Status::Ok());
  // Nothing has closed this dialog yet, so the run is ended here, before the test returns.
  again.Shutdown();
}

TEST_F(CurrencySettingsTest, AFactorIsSavedOnDropDownAndKeptWhenLookedAt) {
  OpenSetUp();
  // Choosing a base also moves the factor list to that currency. Its factor to itself is 1 by
  // definition, so the field is read-only until another currency is picked.
  ASSERT_EQ(run.Select(IDC_BASE_CURRENCY, kEuro), Status::Ok());
  EXPECT_EQ(run.ExpectSelected(IDC_CURRENCY, kEuro), Status::Ok());
  EXPECT_EQ(run.Expect(IDC_FACTOR, Cond::kReadOnly), Status::Ok());
  EXPECT_EQ(run.ExpectText(IDC_FACTOR, u"1"), Status::Ok());

  ASSERT_EQ(run.Select(IDC_CURRENCY, kDollar), Status::Ok());
  EXPECT_EQ(run.Expect(IDC_FACTOR, Cond::kWritable), Status::Ok());
  // A comma is accepted as decimal sign; the value comes back below with a point, as "1.23456".
  ASSERT_EQ(run.Set(IDC_FACTOR, u"1,23456"), Status::Ok());
  // Picking another currency drops the list down, and that saves the dollar's text. The check that
  // follows reads the store while the dialog is still open, so OK cannot have done it.
  ASSERT_EQ(run.Select(IDC_CURRENCY, kFranc), Status::Ok());
  EXPECT_DOUBLE_EQ(store::LoadFactors(*database, Currency(kEuro))[Currency(kDollar)], 1.23456);
  ASSERT_EQ(run.Select(IDC_CURRENCY, kDollar), Status::Ok());
  EXPECT_EQ(run.ExpectText(IDC_FACTOR, u"1.23456"), Status::Ok());

  // Saved on drop-down, kept after "Quitter"; the settings are not written.
  ASSERT_EQ(run.Click(ui::kIdCancel), Status::Ok());
  // The euro was chosen in the dialog, but the base goes to the store with OK alone, so it is
  // still 0.
  EXPECT_EQ(Settings().base, 0u);
  EXPECT_EQ(store::LoadFactors(*database, Currency(kEuro)).count(Currency(kDollar)), 1u);
}

// Looking at a factor, switching away and confirming rewrites it from its
// shown text: that text must keep every digit the factor has.
TEST_F(CurrencySettingsTest, FactorsSurviveOpeningDropDownOkAndReopening) {
  struct Case {
    double factor;
    const char16_t* shown;
  };
  // The texts cover a small factor with leading zeros, a trailing zero that is dropped (1.10 is
  // shown as "1.1") and eight significant digits without grouping.
  const Case kCases[] = {{0.0062, u"0.0062"}, {1.10, u"1.1"}, {1234.5678, u"1234.5678"}};
  store::CurrencySettingsValues values;
  values.base = Currency(kEuro);
  // The dialog opens on the currency shown last, so the dollar's factor can be checked before
  // anything is selected.
  values.last_shown = Currency(kDollar);
  ASSERT_NE(store::CreateCurrencySettings(*access), 0u);
  ASSERT_TRUE(store::WriteCurrencySettings(*access, values));
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.factor);
    ASSERT_TRUE(store::SaveFactor(*access, values.base, Currency(kDollar), c.factor));
    // The second opening starts from what the first one wrote back, so a digit lost in the text
    // would show up as a changed factor.
    for (int opening = 0; opening < 2; ++opening) {
      ui::Automation on(chain, std::chrono::seconds(30));
      ASSERT_EQ(on.Start([this](ui::WindowSystem& system) {
        tables::CCurrencySettingsDlg dialog(system, *access);
        return dialog.DoModal();
      }), Status::Ok());
      EXPECT_EQ(on.ExpectText(IDC_FACTOR, c.shown), Status::Ok());
      ASSERT_EQ(on.Select(IDC_CURRENCY, kFranc), Status::Ok());   // saves the dollar's text
      ASSERT_EQ(on.Select(IDC_CURRENCY, kDollar), Status::Ok());  // saves the franc's
      ASSERT_EQ(on.Click(ui::kIdOk), Status::Ok());
      ASSERT_TRUE(on.ended());
      EXPECT_DOUBLE_EQ(store::LoadFactors(*database, values.base)[Currency(kDollar)], c.factor);
    }
  }
}

TEST_F(CurrencySettingsTest, OkWritesTheSettingsAndTheShownFactor) {
  OpenSetUp();
  ASSERT_EQ(run.Select(IDC_BASE_CURRENCY, kEuro), Status::Ok());
  ASSERT_EQ(run.Click(IDC_REPLACEMENT_ACTIVE), Status::Ok());
  EXPECT_EQ(run.Expect(IDC_REPLACEMENT_CURRENCY, Cond::kEnabled), Status::Ok());
  // The franc differs from both bases used here, so the later change to the dollar can only come
  // from the new base.
  ASSERT_EQ(run.Select(IDC_REPLACEMENT_CURRENCY, kFranc), Status::Ok());
  // A new base while the replacement is ticked moves the replacement too.
  ASSERT_EQ(run.Select(IDC_BASE_CURRENCY, kDollar), Status::Ok());
  EXPECT_EQ(run.ExpectSelected(IDC_REPLACEMENT_CURRENCY, kDollar), Status::Ok());
  ASSERT_EQ(run.Select(IDC_CURRENCY, kEuro), Status::Ok());
  // No drop-down follows this entry, so storing 0.9 is left to OK.
  ASSERT_EQ(run.Set(IDC_FACTOR, u"0.9"), Status::Ok());
  ASSERT_EQ(run.Date(IDC_REPLACEMENT_FROM, {.year = 2024, .month = 1, .day = 1}), Status::Ok());
  ASSERT_EQ(run.Click(ui::kIdOk), Status::Ok());
  ASSERT_TRUE(run.ended());

  const store::CurrencySettingsValues values = Settings();
  EXPECT_EQ(values.base, Currency(kDollar));
  EXPECT_TRUE(values.replacement_active);
  EXPECT_EQ(values.replacement, Currency(kDollar));
  EXPECT_EQ(values.last_shown, Currency(kEuro));
  // The picked day is stored as its first moment, with the time of day at zero.
  EXPECT_EQ(values.replacement_from, *sys::ToFileTime({2024, 1, 0, 1, 0, 0, 0, 0}));
  // The factor is filed under the dollar, the base at the time of OK, not under the euro chosen
  // first.
  EXPECT_DOUBLE_EQ(store::LoadFactors(*database, Currency(kDollar))[Currency(kEuro)], 0.9);
}

TEST_F(CurrencySettingsTest, TheFactorFieldRefusesWhatIsNoAmount) {
  OpenSetUp();
  ASSERT_EQ(run.Select(IDC_CURRENCY, kDollar), Status::Ok());
  // In turn: two points, a comma followed by a point, a sign, a space and a letter. The message
  // comes as soon as the text changes, without OK.
  for (const char16_t* bad : {u"1.2.3", u"1,2.3", u"-5", u"1 5", u"x"}) {
    // The texts are plain ASCII, so narrowing them character by character loses nothing.
    SCOPED_TRACE(testing::Message() << "text " << std::string(bad, bad + std::char_traits<char16_t>::length(bad)));
    ASSERT_EQ(run.Set(IDC_FACTOR, bad), Status::Ok());
    EXPECT_EQ(run.ExpectMessage(res::IDS_BAD_AMOUNT_CHARACTER), Status::Ok());
    ASSERT_EQ(run.Answer(ui::kIdOk), Status::Ok());
    EXPECT_EQ(run.ExpectText(IDC_FACTOR, bad), Status::Ok());  // left as typed
  }
  for (const char16_t* good : {u"12,5", u"", u"7."}) {
    ASSERT_EQ(run.Set(IDC_FACTOR, good), Status::Ok());
    // Finding the dialog itself in front shows that no message opened. A text that is still being
    // typed, such as "7.", has to pass.
    EXPECT_EQ(run.ExpectDialog(res::IDD_CURRENCY_SETTINGS), Status::Ok());
  }
}

// A factor that is no amount, or 0, is never stored: OK refuses the first
// with 32836 and the focus on the field; the stored factor stays.
TEST_F(CurrencySettingsTest, ABadOrZeroFactorIsNeverStored) {
  // Stored before the dialog opens, so the checks for 1.10 can tell an untouched factor from an
  // overwritten one.
  ASSERT_TRUE(store::SaveFactor(*access, Currency(kEuro), Currency(kDollar), 1.10));
  OpenSetUp();
  ASSERT_EQ(run.Select(IDC_BASE_CURRENCY, kEuro), Status::Ok());
  ASSERT_EQ(run.Select(IDC_CURRENCY, kDollar), Status::Ok());
  // A zero is passed over quietly when another currency is chosen: there is no message to answer
  // and the stored 1.10 remains. Going back to the dollar at the end sets up the next round.
  for (const char16_t* zero : {u"0", u""}) {
    ASSERT_EQ(run.Set(IDC_FACTOR, zero), Status::Ok());
    ASSERT_EQ(run.Select(IDC_CURRENCY, kFranc), Status::Ok());
    EXPECT_DOUBLE_EQ(store::LoadFactors(*database, Currency(kEuro))[Currency(kDollar)], 1.10);
    ASSERT_EQ(run.Select(IDC_CURRENCY, kDollar), Status::Ok());
  }
  // Typing the text already brings up the message, which is answered first. The one expected after
  // OK is therefore a second refusal.
  ASSERT_EQ(run.Set(IDC_FACTOR, u"-5"), Status::Ok());
  ASSERT_EQ(run.Answer(ui::kIdOk), Status::Ok());
  ASSERT_EQ(run.Click(ui::kIdOk), Status::Ok());
  EXPECT_EQ(run.ExpectMessage(res::IDS_BAD_AMOUNT_CHARACTER), Status::Ok());
  ASSERT_EQ(run.Answer(ui::kIdOk), Status::Ok());
  EXPECT_EQ(run.ExpectDialog(res::IDD_CURRENCY_SETTINGS), Status::Ok());
  ASSERT_NE(run.system().Focus(), nullptr);
  EXPECT_EQ(run.system().Focus()->id(), IDC_FACTOR);
  EXPECT_DOUBLE_EQ(store::LoadFactors(*database, Currency(kEuro))[Currency(kDollar)], 1.10);
  // A refused OK writes nothing at all: the euro was selected as base, yet the stored base is
  // still 0.
  EXPECT_EQ(Settings().base, 0u);
}

// The conversions as an editor runs them, base "Euro (EUR)".
TEST_F(CurrencySettingsTest, ConversionsUseTheFactorAndNeverDivideByZero) {
  ASSERT_NE(store::CreateCurrencySettings(*access), 0u);
  store::CurrencySettingsValues values;
  values.base = Currency(kEuro);
  ASSERT_TRUE(store::WriteCurrencySettings(*access, values));
  ASSERT_TRUE(store::SaveFactor(*access, values.base, Currency(kDollar), 1.10));
  // A zero saved directly, since the dialog would not store one; it is what leads to the division
  // case.
  ASSERT_TRUE(store::SaveFactor(*access, values.base, Currency(kFranc), 0.0));

  struct Case {
    const char16_t* currency;
    bool to_base, while_typing;
    double amount, expected;
    int message;  // 0: none
  };
  // Towards the base the amount is divided, 110 / 1.10 = 100; away from it, multiplied, 100 x 1.10
  // = 110. The base itself leaves 42 alone. A zero factor returns the amount unchanged, with a
  // message only while typing. The two yen rows must stay in this order: the first reports the
  // missing factor and stores 1, so the second is silent.
  const Case cases[] = {
      {kDollar, true, true, 110.0, 100.0, 0},
      {kDollar, false, false, 100.0, 110.0, 0},
      {kEuro, true, true, 42.0, 42.0, 0},
      {kFranc, true, true, 50.0, 50.0, res::IDS_DIVISION_BY_ZERO},
      {kFranc, true, false, 50.0, 50.0, 0},
      {u"Yen japonnais (JPY)", true, false, 50.0, 50.0, res::IDS_NO_FACTOR},
      {u"Yen japonnais (JPY)", true, false, 50.0, 50.0, 0},  // the factor 1 is stored now
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "amount " << c.amount << " message " << c.message);
    // No case expects -1, so a conversion that never ran cannot pass.
    double result = -1;
    const store::CEOID currency = Currency(c.currency);
    // A conversion may have to show a message, so it runs under a window system in a run of its
    // own.
    ui::Automation conversion(chain, std::chrono::seconds(30));
    ASSERT_EQ(conversion.Start([&](ui::WindowSystem& system) {
      result = c.to_base ? tables::ConvertToBase(system, *access, c.amount, currency, c.while_typing)
                         : tables::ConvertFromBase(system, *access, c.amount, currency);
      return 0;
    }), Status::Ok());
    if (c.message != 0) {
      EXPECT_EQ(conversion.ExpectMessage(c.message), Status::Ok());
      ASSERT_EQ(conversion.Answer(ui::kIdOk), Status::Ok());
    }
    // Waiting for the exit comes before reading `result`, which the callable fills in from within
    // the run.
    EXPECT_EQ(conversion.ExpectExit(0), Status::Ok());
    // 1.10 has no exact binary form, hence a tolerance instead of equality.
    EXPECT_NEAR(result, c.expected, 1e-9);
  }
}

}  // namespace
}  // namespace tables_test
