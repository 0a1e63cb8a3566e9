/*
 * Collects faults as text lines and carries on after each one, so a single run reports them all.
 * FindResourceFaults looks at one module by itself: first repeated numbers in each table, then the
 * inside of dialogs, menus, accelerator tables and bitmaps. FindMissingResources asks a whole
 * chain instead, through the same finders a program uses, so it judges the resource that a lookup
 * would really return.
 */
#include "platform/ui/resource_check.h"

#include <set>

#include "platform/ui/style.h"

namespace ui {
namespace {

std::string Number(int id) { return std::to_string(id); }

template <typename Record>
void FindRepeatedNumbers(std::span<const Record> records, const char* kind,
                         std::vector<std::string>& faults) {
  std::set<int> seen;
  for (const Record& record : records) {
    // insert reports false in `second` when the number is already in the set, so a number held
    // three times gives two lines.
    if (!seen.insert(record.id).second) {
      faults.push_back(std::string(kind) + " " + Number(record.id) + " is declared twice");
    }
  }
}

void CheckDialog(const DialogTemplate& dialog, std::vector<std::string>& faults) {
  const std::string where = "dialog " + Number(dialog.id) + ": ";
  std::set<int> seen;
  for (std::size_t i = 0; i < dialog.controls.size(); ++i) {
    const ControlTemplate& control = dialog.controls[i];
    // The kNoId test comes first, so such controls never enter the set and may repeat.
    if (control.id != kNoId && !seen.insert(control.id).second) {
      faults.push_back(where + "control " + Number(control.id) + " appears twice");
    }
    // An automatic buddy is the control just before the up-down, which only the first entry of the
    // template lacks.
    if (control.kind == ControlKind::kUpDown && (control.style & style::kAutoBuddy) && i == 0) {
      faults.push_back(where + "up-down " + Number(control.id) + " has no control before it");
    }
  }
}

void CheckMenu(const MenuTemplate& menu, std::vector<std::string>& faults) {
  // Starting at -1 forces the first item to depth 0: the limit is then -1 + 1.
  int depth = -1;
  for (const MenuItemTemplate& item : menu.items) {
    // An item may go one level deeper than the one before it, or back up by any number of levels:
    // 0, 1, 2, 0 passes, while 0, 2 is a fault.
    if (item.depth < 0 || item.depth > depth + 1) {
      faults.push_back("menu " + Number(menu.id) + ": item " + Number(item.command) + " at depth " +
                       Number(item.depth) + " follows depth " + Number(depth));
    }
    // Taken over even after a fault, so one skip is reported once: depths 0, 2, 2 give a single
    // line.
    depth = item.depth;
  }
}

}  // namespace

std::vector<std::string> FindResourceFaults(const ResourceModule& module) {
  std::vector<std::string> faults;
  FindRepeatedNumbers(module.dialogs, "dialog", faults);
  FindRepeatedNumbers(module.menus, "menu", faults);
  FindRepeatedNumbers(module.accelerators, "accelerator table", faults);
  FindRepeatedNumbers(module.strings, "string", faults);
  FindRepeatedNumbers(module.bitmaps, "bitmap", faults);
  for (const DialogTemplate& dialog : module.dialogs) CheckDialog(dialog, faults);
  for (const MenuTemplate& menu : module.menus) CheckMenu(menu, faults);
  for (const AcceleratorTable& table : module.accelerators) {
    for (const AcceleratorTemplate& entry : table.entries) {
      if (entry.key == Key::kNone) {
        faults.push_back("accelerator table " + Number(table.id) + ": command " +
                         Number(entry.command) + " has no key");
      }
    }
  }
  for (const BitmapTemplate& bitmap : module.bitmaps) {
    // The sign tests come first because a negative size would become a huge number in the cast.
    // The product is computed as size_t, which keeps large sizes from overflowing int; a 3 x 2
    // bitmap needs exactly 6 pixels.
    if (bitmap.width <= 0 || bitmap.height <= 0 ||
        bitmap.pixels.size() != static_cast<std::size_t>(bitmap.width) * bitmap.height) {
      faults.push_back("bitmap " + Number(bitmap.id) + " holds " +
                       std::to_string(bitmap.pixels.size()) + " pixels for " +
                       Number(bitmap.width) + " x " + Number(bitmap.height));
    }
  }
  return faults;
}

std::vector<std::string> FindMissingResources(const ResourceChain& chain,
                                              const ResourceNeeds& needs) {
  std::vector<std::string> missing;
  // `find` is a pointer to one of the chain's finders; it is `auto` because each finder returns a
  // different pointer type.
  auto check = [&](std::span<const int> ids, const char* kind, auto find) {
    for (int id : ids) {
      if (!(chain.*find)(id)) missing.push_back(std::string("no ") + kind + " " + Number(id));
    }
  };
  check(needs.dialogs, "dialog", &ResourceChain::FindDialog);
  check(needs.menus, "menu", &ResourceChain::FindMenu);
  check(needs.accelerators, "accelerator table", &ResourceChain::FindAccelerators);
  check(needs.strings, "string", &ResourceChain::FindString);
  check(needs.bitmaps, "bitmap", &ResourceChain::FindBitmap);
  for (const ControlNeed& need : needs.controls) {
    // This is the first dialog of that number in the chain; one in a later module is not examined,
    // even if it has the control.
    const DialogTemplate* dialog = chain.FindDialog(need.dialog);
    const ControlTemplate* found = nullptr;
    if (dialog) {
      for (const ControlTemplate& control : dialog->controls) {
        if (control.id == need.control) found = &control;
      }
    }
    // `found` is also null when the dialog itself is absent, so each control needed from it gets
    // its own line. A control of another kind counts as missing, and the line then names the kind
    // it has.
    if (!found || found->kind != need.kind) {
      missing.push_back("dialog " + Number(need.dialog) + ": no " +
                        std::string(KindName(need.kind)) + " " + Number(need.control) +
                        (found ? " (it is a " + std::string(KindName(found->kind)) + ")" : ""));
    }
  }
  return missing;
}

}  // namespace ui
