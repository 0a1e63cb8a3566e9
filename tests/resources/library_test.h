#pragma once
// A test that loads the built TalveroRes.so into a chain of its own, as the
// program loads it, and fails at once when the library does not load.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/ui/resource_chain.h"
#include "platform/ui/resource_library.h"

namespace res_test {

class LibraryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    library_ = ui::ResourceLibrary::Load(chain_, TALVERO_RES_PATH, &error);
    ASSERT_NE(library_, nullptr) << error;
  }

  const ui::ResourceModule& module() const { return library_->module(); }
  const ui::ResourceChain& chain() const { return chain_; }

 private:
  ui::ResourceChain chain_;  // declared first: it outlives the library
  std::unique_ptr<ui::ResourceLibrary> library_;
};

}  // namespace res_test
