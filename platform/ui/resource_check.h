#pragma once
// Checks over whole resource tables, for tests of a resource library: faults
// inside one module, and resources a program needs that a chain lacks.
// Each fault is one readable line; no fault gives an empty list.

#include <span>
#include <string>
#include <vector>

#include "platform/ui/resource_chain.h"

namespace ui {

// Two resources of one kind with one number; a template naming one control
// number twice (kNoId may repeat); a menu outline that skips a level; a bitmap
// whose pixels do not fill it; an up-down with an automatic buddy and no
// control before it; an accelerator without key.
std::vector<std::string> FindResourceFaults(const ResourceModule& module);

// A control a program addresses in a template, with the kind it expects.
struct ControlNeed {
  int dialog = 0;
  int control = 0;
  ControlKind kind = ControlKind::kStatic;
};

struct ResourceNeeds {
  std::span<const int> dialogs = {};
  std::span<const int> menus = {};
  std::span<const int> accelerators = {};
  std::span<const int> strings = {};
  std::span<const int> bitmaps = {};
  std::span<const ControlNeed> controls = {};
};

// Every need of `needs` that no module of `chain` satisfies.
std::vector<std::string> FindMissingResources(const ResourceChain& chain,
                                              const ResourceNeeds& needs);

}  // namespace ui
