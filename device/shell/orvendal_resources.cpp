/*
 * Links the program's own module at construction and loads the library on demand, a non-null
 * library_ marking it as loaded.
 */
#include "device/shell/orvendal_resources.h"

#include "device/shell/program_resources.h"

namespace shell {

OrvendalResources::OrvendalResources() { chain_.Link(ProgramResources()); }

bool OrvendalResources::EnsureLoaded(std::string* error) {
  if (!library_) library_ = ui::ResourceLibrary::Load(chain_, kResourceLibraryName, error);
  return library_ != nullptr;
}

}  // namespace shell
