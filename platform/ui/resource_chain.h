#pragma once
// The chain of resource modules a program looks resources up in, by number:
// the program's own module first, then each loaded library in load order. The
// first module that holds a resource of the asked kind and number gives it.

#include <string>
#include <vector>

#include "platform/ui/resource_module.h"

namespace ui {

class ResourceChain {
 public:
  // Appends `module`. REQUIRES: `module` stays alive until it is unlinked.
  void Link(const ResourceModule& module);
  // Removes `module`; nothing happens when it is not linked.
  void Unlink(const ResourceModule& module);

  // nullptr when no module holds it.
  const DialogTemplate* FindDialog(int id) const;
  const MenuTemplate* FindMenu(int id) const;
  const AcceleratorTable* FindAccelerators(int id) const;
  const BitmapTemplate* FindBitmap(int id) const;
  const StringEntry* FindString(int id) const;

  // The string `id`; empty when no module holds it.
  std::u16string LoadString(int id) const;
  // Copies string `id` into `buffer`, which holds `size` characters including
  // the terminating zero, cutting the text to fit. Returns the characters
  // copied (without the terminator); 0, with buffer[0] = 0, when absent.
  int LoadString(int id, char16_t* buffer, int size) const;

 private:
  std::vector<const ResourceModule*> modules_;
};

}  // namespace ui
