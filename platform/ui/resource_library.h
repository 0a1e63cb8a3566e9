#pragma once
// A resource library loaded into the process: loading links its module into a
// chain, destroying the object unlinks it and then unloads the library.

#include <memory>
#include <string>

#include "platform/ui/resource_chain.h"

namespace ui {

class ResourceLibrary {
 public:
  // Loads the shared library `file` (a bare name is searched like any library
  // the program loads: its run path first) and links its module at the end of
  // `chain`. Returns nullptr, with `*error` saying why, when the library
  // cannot be loaded or exports no kModuleEntryPoint.
  // REQUIRES: `chain` outlives the returned object.
  static std::unique_ptr<ResourceLibrary> Load(ResourceChain& chain, const std::string& file,
                                               std::string* error);
  ~ResourceLibrary();

  ResourceLibrary(const ResourceLibrary&) = delete;
  ResourceLibrary& operator=(const ResourceLibrary&) = delete;

  const ResourceModule& module() const { return *module_; }

 private:
  ResourceLibrary(ResourceChain& chain, void* library, const ResourceModule* module);

  ResourceChain& chain_;
  void* library_;
  const ResourceModule* module_;
};

}  // namespace ui
