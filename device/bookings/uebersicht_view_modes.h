#pragma once
// The overview's controls and commands that belong to one mode each: the
// mode's radio (also the "Aperçu" command of its menu), its pop-up menu, and
// its "Données de base", "Supprimer" and "Filtres/rapports" commands of the
// main menu.

#include <optional>

#include "device/bookings/uebersicht_view_rows.h"
#include "resources/resource_ids.h"

namespace bookings {

struct ModeCommands {
  OverviewMode mode;
  int radio;
  int popup_menu;
  int open;
  int remove;
  int filter;
};

inline constexpr ModeCommands kModeCommands[] = {
    {OverviewMode::kBookings, res::overview::IDC_BOOKINGS, res::IDR_POPUP_BOOKINGS,
     res::ID_BOOKINGS_BASE_DATA, res::ID_BOOKINGS_DELETE, res::ID_BOOKINGS_FILTER},
    {OverviewMode::kPlanned, res::overview::IDC_PLANNED, res::IDR_POPUP_PLANNED,
     res::ID_PLANNED_BASE_DATA, res::ID_PLANNED_DELETE, res::ID_PLANNED_FILTER},
    {OverviewMode::kTrips, res::overview::IDC_TRIPS, res::IDR_POPUP_TRIPS,
     res::ID_TRIPS_BASE_DATA, res::ID_TRIPS_DELETE, res::ID_TRIPS_FILTER},
};

inline const ModeCommands& CommandsOf(OverviewMode mode) {
  return kModeCommands[static_cast<int>(mode)];
}

// The mode whose radio or command `id` is; nullopt for any other number.
inline std::optional<OverviewMode> ModeOfCommand(int id) {
  for (const ModeCommands& each : kModeCommands) {
    if (id == each.radio || id == each.open || id == each.remove || id == each.filter) {
      return each.mode;
    }
  }
  return std::nullopt;
}

}  // namespace bookings
