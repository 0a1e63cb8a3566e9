/*
 * Matches events against message-map tables and works out the state of commands. SendCommand and
 * QueryCommandState both wrap a command number in an Event and hand it to the virtual
 * RouteCommand, so an overriding class decides which targets see it.
 */
#include "platform/ui/cmd_target.h"

namespace ui {

bool MessageEntry::Matches(const Event& event) const {
  if (event.kind != kind) return false;
  switch (kind) {
    case EventKind::kMessage:
      return event.message == code;
    case EventKind::kNotify:
      if (static_cast<std::uint32_t>(event.code) != code) return false;
      // Both ends of the range count: first 10 and last 12 accept 10, 11 and 12.
      return first == kAnyControl || (event.id >= first && event.id <= last);
    case EventKind::kCommand:
    case EventKind::kUpdate:
      return event.id >= first && event.id <= last;
  }
  return false;
}

bool CmdTarget::Dispatch(Event& event) {
  for (const MessageMap* map = GetMessageMap(); map; map = map->base) {
    for (const MessageEntry& entry : map->entries) {
      if (!entry.Matches(event)) continue;
      if (!event.probe) entry.call(*this, event);
      return true;
    }
  }
  return false;
}

bool CmdTarget::SendCommand(int command) {
  Event event{.kind = EventKind::kCommand, .id = command};
  return RouteCommand(event);
}

CommandState QueryCommandState(CmdTarget& route, int command) {
  CommandState state(command);
  Event update{.kind = EventKind::kUpdate, .id = command, .state = &state};
  // Handlers run for the update, but the probe merely finds a match, so asking never carries out
  // the command.
  if (!route.RouteCommand(update)) {
    Event probe{.kind = EventKind::kCommand, .id = command, .probe = true};
    state.Enable(route.RouteCommand(probe));
  }
  return state;
}

}  // namespace ui
