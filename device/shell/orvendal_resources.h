#pragma once
// The program's resource chain: the program's own module (program_resources.h)
// first, linked from the start, then its resource library TalveroRes.so, loaded
// by its bare name (found beside the program through its run path) the first
// time a resource is needed, and kept linked into the chain until this object
// goes. The chain may hold modules linked before the library (tests put their
// own strings first).

#include <memory>
#include <string>

#include "platform/ui/resource_chain.h"
#include "platform/ui/resource_library.h"

namespace shell {

inline constexpr char kResourceLibraryName[] = "TalveroRes.so";

class OrvendalResources {
 public:
  OrvendalResources();
  OrvendalResources(const OrvendalResources&) = delete;
  OrvendalResources& operator=(const OrvendalResources&) = delete;

  // Loads the library at the first call; true once it is linked. On failure
  // `*error` says why, and a later call tries again.
  bool EnsureLoaded(std::string* error);

  ui::ResourceChain& chain() { return chain_; }

 private:
  ui::ResourceChain chain_;  // declared first: it outlives the library
  std::unique_ptr<ui::ResourceLibrary> library_;
};

}  // namespace shell
