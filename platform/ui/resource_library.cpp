/*
 * Load opens the library, gets the module from its exported function and links it; the destructor
 * undoes this in reverse.
 */
#include "platform/ui/resource_library.h"

#include <dlfcn.h>

namespace ui {

std::unique_ptr<ResourceLibrary> ResourceLibrary::Load(ResourceChain& chain,
                                                       const std::string& file,
                                                       std::string* error) {
  void* library = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!library) {
    *error = dlerror();
    return nullptr;
  }
  auto entry = reinterpret_cast<ModuleEntryPoint>(dlsym(library, kModuleEntryPoint));
  // An entry function that returns null is treated like a missing one.
  const ResourceModule* module = entry ? entry() : nullptr;
  if (!module) {
    *error = file + ": exports no " + kModuleEntryPoint;
    dlclose(library);
    return nullptr;
  }
  chain.Link(*module);
  // std::make_unique could not reach the private constructor.
  return std::unique_ptr<ResourceLibrary>(new ResourceLibrary(chain, library, module));
}

ResourceLibrary::ResourceLibrary(ResourceChain& chain, void* library, const ResourceModule* module)
    : chain_(chain), library_(library), module_(module) {}

ResourceLibrary::~ResourceLibrary() {
  // Must come before dlclose, which may unmap the tables the chain still points to.
  chain_.Unlink(*module_);
  dlclose(library_);
}

}  // namespace ui
