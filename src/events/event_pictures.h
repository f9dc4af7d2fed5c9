#pragma once

#include <string>

#include "events/rules/tournaments.h"

namespace brisolt::event_pictures {

inline constexpr auto folder = "game_events/";
inline const std::string background = std::string(folder) + "event_background.jpg";
inline const std::string time_panel = std::string(folder) + "time_panel.png";

/// The heading of a group of the list.
inline std::string heading(EventState state) {
  return std::string(folder) + "event_" + std::string(key_of(state)) + ".png";
}

inline std::string bar(const Tournament& tournament) {
  if (const auto season = season_of(tournament.name)) {
    switch (*season) {
      case Season::helloween: return std::string(folder) + "event_bar_hell.png";
      case Season::new_year: return std::string(folder) + "event_bar_new_year.png";
      case Season::liquid: return std::string(folder) + "event_bar_liquid.jpg";
      case Season::spring: return std::string(folder) + "event_bar_spring.png";
    }
  }
  return std::string(folder) + "event_bar.png";
}

inline std::string icon(const Tournament& tournament) {
  if (const auto season = season_of(tournament.name)) {
    switch (*season) {
      case Season::helloween: return std::string(folder) + "event_icon_hell.png";
      case Season::new_year: return std::string(folder) + "event_icon_new_year.png";
      case Season::liquid: return std::string(folder) + "event_icon_liquid.png";
      case Season::spring: return std::string(folder) + "event_icon_spring.png";
    }
  }
  return std::string(folder) + (tournament.type == "clan" ? "event_icon_clan.png" : "event_icon_personal.png");
}

}  // namespace brisolt::event_pictures
