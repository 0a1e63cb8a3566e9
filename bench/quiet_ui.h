#pragma once
// The connector's operations run without windows in the benchmarks: progress
// goes nowhere, every question (OK / Cancel) is answered OK, and any other
// message but `expected`, or a value the restore cannot resolve, marks the
// run failed and is printed with the benchmark's name.

#include <iostream>
#include <string>

#include "connector/app/connector_resources.h"
#include "connector/app/operation_ui.h"
#include "platform/ui/resource_chain.h"

namespace bench {

class QuietUi : public connector::OperationUi {
 public:
  explicit QuietUi(const char* bench, int expected = 0) : bench_(bench), expected_(expected) {
    strings_.Link(connector::ConnectorResources());
  }
  void BeginProgress(std::u16string, int, bool) override {}
  void SetProgressText(std::u16string) override {}
  void SetProgressRange(int, int) override {}
  void Step(int) override {}
  void EndProgress() override {}
  std::u16string Text(int id) override { return strings_.LoadString(id); }
  int Message(int id, ui::Buttons buttons, ui::Icon,
              std::initializer_list<std::u16string_view>) override {
    if (buttons != ui::Buttons::kOkCancel && id != expected_) {
      failed = true;
      std::cerr << bench_ << ": message " << id << "\n";
    }
    return ui::kIdOk;
  }
  void UnresolvedValue(std::u16string, std::u16string) override {
    failed = true;
    std::cerr << bench_ << ": a value could not be resolved\n";
  }

  bool failed = false;

 private:
  const char* bench_;
  int expected_;
  ui::ResourceChain strings_;
};

}  // namespace bench
