#include "device/shell/orvendal_resources.h"

namespace shell {

bool OrvendalResources::EnsureLoaded(std::string* error) {
  if (!library_) library_ = ui::ResourceLibrary::Load(chain_, kResourceLibraryName, error);
  return library_ != nullptr;
}

}  // namespace shell
