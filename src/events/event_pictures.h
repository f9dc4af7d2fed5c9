#pragma once

#include <string>

#include "events/rules/tournaments.h"

namespace brisolt::event_pictures {

// Names are written whole where they can be: g++ 12 takes a literal added to a short string for a write beyond its end.
inline constexpr auto folder = "game_events/";
inline const std::string background = "game_events/event_background.jpg";
inline const std::string time_panel = "game_events/time_panel.png";

/// The heading of a group of the list.
inline std::string heading(EventState state) {
  return std::string(folder).append("event_").append(key_of(state)).append(".png");
}

inline std::string bar(const Tournament& tournament) {
  if (const auto season = season_of(tournament.name)) {
    switch (*season) {
      case Season::helloween: return "game_events/event_bar_hell.png";
      case Season::new_year: return "game_events/event_bar_new_year.png";
      case Season::liquid: return "game_events/event_bar_liquid.jpg";
      case Season::spring: return "game_events/event_bar_spring.png";
    }
  }
  return "game_events/event_bar.png";
}

inline std::string icon(const Tournament& tournament) {
  if (const auto season = season_of(tournament.name)) {
    switch (*season) {
      case Season::helloween: return "game_events/event_icon_hell.png";
      case Season::new_year: return "game_events/event_icon_new_year.png";
      case Season::liquid: return "game_events/event_icon_liquid.png";
      case Season::spring: return "game_events/event_icon_spring.png";
    }
  }
  return tournament.type == "clan" ? "game_events/event_icon_clan.png" : "game_events/event_icon_personal.png";
}

}  // namespace brisolt::event_pictures
