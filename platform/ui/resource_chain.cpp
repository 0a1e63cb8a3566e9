/*
 * Looks resources up by number with a linear scan of the linked modules in link order, so an
 * earlier module hides a later one's resource of the same kind and number. The typed finders
 * differ only in the table member they hand to one template, and both LoadString forms build on
 * FindString. The pointers returned lead into the modules' own tables and are good only while
 * those exist.
 */
#include "platform/ui/resource_chain.h"

#include <algorithm>

namespace ui {
namespace {

// The record with number `id` in the first module whose `table` holds one.
template <typename Record>
const Record* FindInChain(const std::vector<const ResourceModule*>& modules,
                          std::span<const Record> ResourceModule::*table, int id) {
  for (const ResourceModule* module : modules) {
    for (const Record& record : module->*table) {
      if (record.id == id) return &record;
    }
  }
  return nullptr;
}

}  // namespace

void ResourceChain::Link(const ResourceModule& module) { modules_.push_back(&module); }

// Modules are compared by address, and a module linked twice loses both entries.
void ResourceChain::Unlink(const ResourceModule& module) { std::erase(modules_, &module); }

const DialogTemplate* ResourceChain::FindDialog(int id) const {
  return FindInChain(modules_, &ResourceModule::dialogs, id);
}

const MenuTemplate* ResourceChain::FindMenu(int id) const {
  return FindInChain(modules_, &ResourceModule::menus, id);
}

const AcceleratorTable* ResourceChain::FindAccelerators(int id) const {
  return FindInChain(modules_, &ResourceModule::accelerators, id);
}

const BitmapTemplate* ResourceChain::FindBitmap(int id) const {
  return FindInChain(modules_, &ResourceModule::bitmaps, id);
}

const StringEntry* ResourceChain::FindString(int id) const {
  return FindInChain(modules_, &ResourceModule::strings, id);
}

std::u16string ResourceChain::LoadString(int id) const {
  const StringEntry* entry = FindString(id);
  return entry ? std::u16string(entry->text) : std::u16string();
}

int ResourceChain::LoadString(int id, char16_t* buffer, int size) const {
  // With no room even for the terminator nothing is written; this also keeps size - 1 below from
  // turning into a huge unsigned count.
  if (size <= 0) return 0;
  const StringEntry* entry = FindString(id);
  const std::u16string_view text = entry ? entry->text : std::u16string_view();
  // One place stays free for the terminator: with size 4, "Title" is cut to "Tit" and 3 is
  // returned.
  const int count = static_cast<int>(std::min<std::size_t>(text.size(), size - 1));
  std::copy_n(text.begin(), count, buffer);
  buffer[count] = 0;
  return count;
}

}  // namespace ui
