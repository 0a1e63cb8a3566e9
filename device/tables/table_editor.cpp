/*
 * Drives a screen that edits lookup entries: a list of tables, the entries of the selected table
 * and one text field, all reached by control id on the host window. Open fills the tables and goes
 * on to OnTableSelected, which fills the entries and shows the first through SelectEntry and
 * OnEntrySelected. Record ids travel as item data of both lists, so the steps read the id from the
 * selection and reload the record. edited_ and showing_ tell typed changes from filled-in text,
 * and Store does nothing without an edit.
 */
#include "device/tables/table_editor.h"

#include "platform/ui/combo_box.h"
#include "platform/ui/edit.h"
#include "platform/ui/message_box.h"
#include "platform/ui/window_system.h"
#include "resources/resource_ids.h"
#include "store/budget_record.h"
#include "store/lookup_tables.h"
#include "store/record_ops.h"

namespace tables {
namespace {

using namespace res::tables;

// The data goes to the index AddString returns, since a sorted list may place the text elsewhere
// than at the end.
int AddItem(ui::ListControl& list, std::u16string_view text, ui::ItemData data) {
  const int index = list.AddString(text);
  list.SetData(index, data);
  return index;
}

// Callers test ObjectId() against 0 instead of a load result; for id 0 no load is tried and the
// record stays as constructed.
store::BudgetRecord LoadEntry(store::BudgetDatabase& database, store::CEOID id) {
  store::BudgetRecord entry;
  if (id != 0) entry.LoadRecord(id, store::LoadBy::ObjectId, database, store::Kind::LookupEntry);
  return entry;
}

}  // namespace

TableEditor::TableEditor(ui::TemplateWindow& screen, store::StoreAccess access, bool sub_categories)
    : screen_(screen), access_(access), sub_categories_(sub_categories) {}

ui::ListControl* TableEditor::table_list() const { return screen_.ItemAs<ui::ListControl>(IDC_TABLE_LIST); }
ui::ListControl* TableEditor::entry_list() const { return screen_.ItemAs<ui::ListControl>(IDC_ENTRY_LIST); }

void TableEditor::Open() {
  for (int id : {IDC_APPLY, IDC_NEW, IDC_DELETE}) screen_.EnableItem(id, false);
  ShowText(u"", false);
  ui::ListControl* list = table_list();
  if (!list) return;
  list->ResetContent();
  for (std::uint32_t table : store::LookupTableNumbers()) {
    const store::CEOID record = store::GetTableRecord(access_, table);
    // The table number serves twice: as the key of the table's record and as the string id of its
    // title.
    AddItem(*list, screen_.system().LoadString(static_cast<int>(table)), record);
  }
  list->SetSelection(0);
  OnTableSelected();
}

void TableEditor::OnTableSelected() {
  ui::ListControl* list = entry_list();
  if (!list) return;
  list->ResetContent();
  ShowText(u"", false);
  for (int id : {IDC_APPLY, IDC_DELETE, IDC_NEW}) screen_.EnableItem(id, false);
  table_record_ = table_list()->data(table_list()->selection());
  if (sub_categories_) RebuildMainCategories();
  const std::uint32_t table = store::TableOfRecord(access_.cache, table_record_);
  for (const store::LookupItem& entry : store::EntriesOf(access_, table)) AddItem(*list, entry.name, entry.id);
  // Without entries the field stays empty and read-only, as ShowText left it above, and Apply and
  // Delete stay disabled.
  if (list->count() > 0) SelectEntry(0);
  screen_.EnableItem(IDC_NEW, table_record_ != 0);
  edited_ = false;
}

void TableEditor::SelectEntry(int index) {
  ui::ListControl* list = entry_list();
  if (!list || index < 0 || index >= list->count()) return;
  list->SetSelection(index);
  OnEntrySelected();
}

void TableEditor::MoveEntry(int offset, bool from_end) {
  const ui::ListControl* list = entry_list();
  if (!list || list->count() == 0) return;
  if (from_end) {
    SelectEntry(offset == 0 ? 0 : list->count() - 1);
  } else if (list->selection() >= 0) {
    // The bounds check is left to SelectEntry: with 5 entries and the last (4) selected, offset 1
    // asks for 5 and nothing changes.
    SelectEntry(list->selection() + offset);
  }
}

void TableEditor::OnEntrySelected() {
  ShowText(u"", false);
  screen_.EnableItem(IDC_DELETE, false);
  edited_ = false;
  const store::BudgetRecord entry = LoadEntry(access_.database, entry_list()->data(entry_list()->selection()));
  if (entry.ObjectId() != 0) {
    ShowText(entry.GetString(store::lookup_entry::EntryName), true);
    screen_.EnableItem(IDC_DELETE, true);
  }
  screen_.EnableItem(IDC_APPLY, false);
}

void TableEditor::OnTextChanged() {
  if (showing_) return;
  edited_ = true;
  screen_.EnableItem(IDC_APPLY, true);
}

void TableEditor::ShowText(std::u16string_view text, bool writable) {
  auto* field = screen_.ItemAs<ui::Edit>(IDC_ENTRY_TEXT);
  if (!field) return;
  // A change notification raised while SetText runs ends in OnTextChanged, which returns on this
  // flag; filling the field thus neither marks an edit nor enables Apply.
  showing_ = true;
  field->SetText(text);
  showing_ = false;
  field->SetReadOnly(!writable);
}

std::u16string TableEditor::ComposedText() const {
  std::u16string text = screen_.ItemText(IDC_ENTRY_TEXT);
  // An empty text gets no prefix. In a type table, main category "Auto" with text "Taxi" gives
  // "Auto:Taxi", and an empty main category leaves "Taxi".
  if (!sub_categories_ || text.empty()) return text;
  if (!store::IsTypeTable(store::TableOfRecord(access_.cache, table_record_))) return text;
  const std::u16string main = screen_.ItemText(IDC_MAIN_CATEGORY);
  return main.empty() ? text : main + u":" + text;
}

void TableEditor::Store() {
  if (!edited_) return;
  // Composed before the controls are touched: ShowText below replaces the field's text and
  // RebuildMainCategories clears the main category.
  const std::u16string text = ComposedText();
  edited_ = false;
  screen_.EnableItem(IDC_APPLY, false);
  ui::ListControl* list = entry_list();
  const int index = list->selection();
  const store::CEOID id = list->data(index);
  store::BudgetRecord entry = LoadEntry(access_.database, id);
  if (entry.ObjectId() == 0) return;
  entry.SetString(store::lookup_entry::EntryName, text);
  access_.database.UpdateRecord(entry);
  // The item is removed and added again because the new name may belong at another place in the
  // list; its id moves along with it.
  list->DeleteString(index);
  list->SetSelection(AddItem(*list, text, id));
  ShowText(text, true);
  // Besides picking up a new main category, this clears the combo's text. The field now holds the
  // full "Auto:Taxi", which a leftover "Auto" would turn into "Auto:Auto:Taxi" at the next Store.
  if (sub_categories_) RebuildMainCategories();
}

void TableEditor::New() {
  if (table_record_ == 0) return;
  const store::CEOID id = store::NewLookupEntry(access_.database, access_.templates, table_record_, u"");
  if (id == 0) return;
  // SelectEntry runs first, as showing the new record is what makes the field writable before it
  // gets the focus.
  SelectEntry(AddItem(*entry_list(), u"", id));
  if (ui::Window* field = screen_.Item(IDC_ENTRY_TEXT)) screen_.system().SetFocus(*field);
}

void TableEditor::Delete() {
  ui::ListControl* list = entry_list();
  const int index = list->selection();
  if (index < 0) return;
  ui::WindowSystem& system = screen_.system();
  if (ui::ShowMessage(system, res::IDS_CONFIRM_DELETE, ui::Buttons::kOkCancel, ui::Icon::kQuestion) !=
      ui::kIdOk) {
    return;
  }
  const store::CEOID id = list->data(index);
  const std::uint32_t table = store::TableOfRecord(access_.cache, table_record_);
  if (store::EntryInUse(access_.database, table, id)) {
    ui::ShowMessage(system, res::IDS_ENTRY_IN_USE, ui::Buttons::kOk, ui::Icon::kExclamation);
    return;
  }
  store::BudgetRecord entry = LoadEntry(access_.database, id);
  if (entry.ObjectId() == 0 || !entry.DeleteRecord(store::Kind::LookupEntry, access_.database)) return;
  list->DeleteString(index);
  // SelectEntry rejects any index of an empty list and would leave the deleted text standing, so
  // OnEntrySelected is called directly to clear it.
  if (list->count() == 0) {
    OnEntrySelected();
    return;
  }
  // Of 3 entries, deleting index 0 shows the new index 0; deleting index 2 leaves only 2 entries,
  // so index 1 is shown.
  SelectEntry(index < list->count() ? index : list->count() - 1);
}

void TableEditor::RebuildMainCategories() {
  const bool type_table = store::IsTypeTable(store::TableOfRecord(access_.cache, table_record_));
  screen_.ShowItem(IDC_MAIN_CATEGORY, type_table);
  screen_.ShowItem(IDC_MAIN_CATEGORY_LABEL, type_table);
  auto* combo = screen_.ItemAs<ui::ComboBox>(IDC_MAIN_CATEGORY);
  if (!type_table || !combo) return;
  combo->ResetContent();
  combo->SetData(combo->AddString(u""), 0);
  std::u16string previous;
  const std::uint32_t table = store::TableOfRecord(access_.cache, table_record_);
  for (const store::LookupItem& entry : store::EntriesOf(access_, table)) {
    const std::optional<std::u16string> main = store::MainCategoryOf(entry.name);
    // Only neighbours are compared, so a main category is listed once as long as its entries
    // follow one another.
    if (!main || *main == previous) continue;
    previous = *main;
    combo->SetData(combo->AddString(*main), entry.id);
  }
  combo->SetText(u"");
}

}  // namespace tables
