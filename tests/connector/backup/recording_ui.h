// An OperationUi without windows that records what an operation showed:
// every progress text with its range, every message (string number and
// arguments) and every unresolved-value message. Message boxes answer
// `answer`.
#pragma once

#include <string>
#include <vector>

#include "connector/app/connector_resources.h"
#include "connector/app/operation_ui.h"
#include "platform/ui/format_text.h"
#include "platform/ui/resource_chain.h"
#include "platform/ui/window.h"

namespace connector::testing {

class RecordingUi : public OperationUi {
 public:
  // Links the connector's real resources, so recorded texts are the ones a user would see.
  RecordingUi() { strings_.Link(ConnectorResources()); }

  struct Shown {
    int id;
    std::u16string text;
    bool operator==(const Shown&) const = default;
  };

  void BeginProgress(std::u16string text, int maximum, bool counted) override {
    // A text "Copy" with maximum 20 is kept as "Copy /20" when counted and as "Copy /20 -" when
    // not.
    texts.push_back(text + u" /" + Number(maximum) + (counted ? u"" : u" -"));
    position = 0;
  }
  void SetProgressText(std::u16string text) override { texts.push_back(std::move(text)); }
  void SetProgressRange(int, int maximum) override {
    // Adds the range to the latest text, so a progress text must have been set before.
    texts.back() += u" /" + Number(maximum);
    position = 0;
  }
  void Step(int at) override {
    position = at;
    // Counts over the whole life of the object. A new progress resets the position but not this,
    // so a test can pick a step by its overall number.
    ++steps;
  }
  void EndProgress() override {}
  std::u16string Text(int id) override {
    return strings_.LoadString(id);
  }
  int Message(int id, ui::Buttons, ui::Icon, std::initializer_list<std::u16string_view> args) override {
    // The text is kept with its arguments filled in; the buttons and icon are not recorded.
    messages.push_back({id, ui::FormatText(Text(id), args)});
    return answer;
  }
  void UnresolvedValue(std::u16string field, std::u16string record) override {
    unresolved.push_back(field + u" | " + record);
  }

  std::vector<int> MessageIds() const {
    std::vector<int> ids;
    for (const Shown& shown : messages) ids.push_back(shown.id);
    return ids;
  }

  static std::u16string Number(int value) {
    const std::string digits = std::to_string(value);
    // Decimal digits and the minus sign are ASCII, so each character can be widened by itself.
    return std::u16string(digits.begin(), digits.end());
  }

  std::vector<std::u16string> texts;
  std::vector<Shown> messages;
  std::vector<std::u16string> unresolved;
  int position = 0;
  int steps = 0;
  // Set this before the operation runs; it answers every message box alike.
  int answer = ui::kIdOk;

 private:
  ui::ResourceChain strings_;
};

}  // namespace connector::testing
