/*
 * Checks how a lookup combo fills a combo box from a store table and finds its items by entry id
 * or by text. The fixture keeps a bare dialog open; a test attaches its own CLookupCombo to one
 * control of it and only then fills or selects. Calls on the combo go through Code(), while `run`
 * checks what the control shows.
 */
#include "device/tables/lookup_combo.h"

#include "platform/ui/dialog.h"
#include "resources/resource_ids.h"
#include "tests/device/tables/tables_fixture.h"

namespace tables_test {
namespace {

using res::currency_settings::IDC_REPLACEMENT_CURRENCY;
using tables::CLookupCombo;

// Any dialog with a combo box serves: the currency settings template shown bare.
class LookupComboTest : public TablesTest {
 protected:
  void SetUp() override {
    TablesTest::SetUp();
    Start([this](ui::WindowSystem& system) {
      ui::Dialog dialog(system, res::IDD_CURRENCY_SETTINGS);
      // Points at a local of the callable, so it is valid only while DoModal runs; no test closes
      // the dialog.
      shown = &dialog;
      return dialog.DoModal();
    });
  }
  void Attach(CLookupCombo& combo) {
    Code([&] { ASSERT_TRUE(combo.AttachTo(*shown, IDC_REPLACEMENT_CURRENCY)); });
  }
  ui::Status Selected(std::u16string text) {
    return run.ExpectSelected(IDC_REPLACEMENT_CURRENCY, std::move(text));
  }

  ui::Dialog* shown = nullptr;
};

TEST_F(LookupComboTest, FillsTheLeadingItemsAsAsked) {
  struct Case {
    bool with_all, with_none;
    int rows;
    const char16_t* selected;
  };
  // The table has 8 accounts and each leading item asked for adds a row: 8, 9, 9, 10. "<aucune>"
  // is selected whenever it is present; "<Tout>" is not, even when it is the sole leading item.
  for (const Case& c : {Case{false, false, 8, u""}, Case{false, true, 9, u"<aucune>"},
                        Case{true, false, 9, u""}, Case{true, true, 10, u"<aucune>"}}) {
    SCOPED_TRACE(testing::Message() << "all " << c.with_all << " none " << c.with_none);
    CLookupCombo combo(c.with_all);
    Attach(combo);
    Code([&] { combo.Fill(*access, store::kAccountsTable, c.with_none, false); });
    EXPECT_EQ(run.ExpectRows(IDC_REPLACEMENT_CURRENCY, c.rows), ui::Status::Ok());
    EXPECT_EQ(Selected(c.selected), ui::Status::Ok());
    if (c.with_all) {
      Code([&] { EXPECT_GE(combo.SelectByData(tables::kAllEntries), 0); });
      EXPECT_EQ(Selected(u"<Tout>"), ui::Status::Ok());
    }
  }
}

TEST_F(LookupComboTest, KeepsTheSelectionOnlyWhenAsked) {
  CLookupCombo combo;
  Attach(combo);
  const store::CEOID cash = EntryId(store::kAccountsTable, u"Caisse");
  Code([&] {
    combo.Fill(*access, store::kAccountsTable, true, false);
    combo.SelectByData(cash);
    // The last argument asks to keep the selection: the refill finds "Caisse" again by its id.
    // With false, as in the later call, the selection falls back to "<aucune>".
    combo.Fill(*access, store::kAccountsTable, true, true);
    EXPECT_EQ(combo.SelectedData(), cash);
  });
  EXPECT_EQ(Selected(u"Caisse"), ui::Status::Ok());
  Code([&] { combo.Fill(*access, store::kAccountsTable, true, false); });
  EXPECT_EQ(Selected(u"<aucune>"), ui::Status::Ok());
}

TEST_F(LookupComboTest, FillsPlainAndNothingForAnUnknownTable) {
  // Built with the "<Tout>" item on purpose: FillPlain leaves it out all the same, giving 8 rows
  // and not 9.
  CLookupCombo combo(true);
  Attach(combo);
  Code([&] { combo.FillPlain(*access, store::kAccountsTable); });
  EXPECT_EQ(run.ExpectRows(IDC_REPLACEMENT_CURRENCY, 8), ui::Status::Ok());
  // A table number without entries empties the box instead of leaving the accounts there, and with
  // nothing selected the data reads 0.
  Code([&] { combo.FillPlain(*access, 1036); });
  EXPECT_EQ(run.ExpectRows(IDC_REPLACEMENT_CURRENCY, 0), ui::Status::Ok());
  Code([&] { EXPECT_EQ(combo.SelectedData(), 0u); });
}

TEST_F(LookupComboTest, SelectsByDataAndByExactText) {
  CLookupCombo combo;
  Attach(combo);
  const store::CEOID cash = EntryId(store::kAccountsTable, u"Caisse");
  Code([&] {
    combo.FillPlain(*access, store::kAccountsTable);
    // The result is a row index; testing just its sign keeps the test independent of the sort
    // order.
    EXPECT_GE(combo.SelectByData(cash), 0);
    EXPECT_EQ(combo.SelectByData(0xDEAD), -1);  // the selection stays
    EXPECT_EQ(combo.SelectedData(), cash);
    EXPECT_GE(combo.SelectByText(u"Réserve"), 0);
    EXPECT_EQ(combo.SelectedData(), EntryId(store::kAccountsTable, u"Réserve"));
    EXPECT_EQ(combo.SelectByText(u"réserve"), -1);  // case counts; no match clears
    EXPECT_EQ(combo.SelectedData(), 0u);
  });
}

}  // namespace
}  // namespace tables_test
