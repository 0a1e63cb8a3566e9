#pragma once
// Message map entries. Each entry ties what it matches to one member function
// of the class that declares the map; the handler may take:
//   commands:       void()  or  void(ui::Event&)
//   updates:        void(ui::CommandState&)  (state.command() says which)
//   notifications:  void()  or  void(ui::Event&)
//   messages:       std::intptr_t(std::intptr_t wparam, std::intptr_t lparam)
//                   or void(ui::Event&) (set event.result)

#include <cstdint>
#include <span>
#include <type_traits>

#include "platform/ui/command_state.h"
#include "platform/ui/event.h"

namespace ui {

class CmdTarget;

// Matches a notification from any control: the entries of a control hook.
inline constexpr int kAnyControl = -2;

struct MessageEntry {
  EventKind kind;
  std::uint32_t code;  // Notify code (kNotify) or message number (kMessage)
  int first;           // command or control numbers, first..last
  int last;
  void (*call)(CmdTarget& target, Event& event);

  bool Matches(const Event& event) const;
};

struct MessageMap {
  std::span<const MessageEntry> entries;
  const MessageMap* base = nullptr;
};

namespace detail {

template <typename Member>
struct MemberOf;
template <typename Class, typename Function>
struct MemberOf<Function Class::*> {
  using type = Class;
};

template <auto Handler>
void Call(CmdTarget& target, Event& event) {
  using Class = typename MemberOf<decltype(Handler)>::type;
  Class& self = static_cast<Class&>(target);
  if constexpr (std::is_invocable_v<decltype(Handler), Class&>) {
    (self.*Handler)();
  } else if constexpr (std::is_invocable_v<decltype(Handler), Class&, Event&>) {
    (self.*Handler)(event);
  } else if constexpr (std::is_invocable_v<decltype(Handler), Class&, CommandState&>) {
    (self.*Handler)(*event.state);
  } else {
    event.result = (self.*Handler)(event.wparam, event.lparam);
  }
}

}  // namespace detail

template <auto Handler>
constexpr MessageEntry OnCommandRange(int first, int last) {
  return {EventKind::kCommand, 0, first, last, &detail::Call<Handler>};
}

template <auto Handler>
constexpr MessageEntry OnCommand(int command) {
  return OnCommandRange<Handler>(command, command);
}

template <auto Handler>
constexpr MessageEntry OnUpdateRange(int first, int last) {
  return {EventKind::kUpdate, 0, first, last, &detail::Call<Handler>};
}

template <auto Handler>
constexpr MessageEntry OnUpdate(int command) {
  return OnUpdateRange<Handler>(command, command);
}

template <auto Handler>
constexpr MessageEntry OnNotify(Notify code, int control) {
  return {EventKind::kNotify, static_cast<std::uint32_t>(code), control, control,
          &detail::Call<Handler>};
}

// In a control hook's map: the hooked control's own notification.
template <auto Handler>
constexpr MessageEntry OnReflect(Notify code) {
  return OnNotify<Handler>(code, kAnyControl);
}

template <auto Handler>
constexpr MessageEntry OnMessage(std::uint32_t message) {
  return {EventKind::kMessage, message, 0, 0, &detail::Call<Handler>};
}

}  // namespace ui
