#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "core/state/building.h"

namespace brisolt {

struct Config;
struct Reference;

/// How far a piece of work has come. `elapsed` runs on past `total`.
struct Progress {
  Seconds elapsed = 0;
  Seconds total = 0;

  Seconds left() const { return total - elapsed; }
  /// From 0 to 1.
  double share_done() const;
};

/// Of work that takes `total` and whose end, or else whose start, the record tells.
Progress progress_of(const Building& building, Seconds total, Seconds now);

/// Of a construction or an upgrade, against its time without bonuses. Nothing for a level that the tables lack.
std::optional<Progress> get_time_build(const Reference& reference, const Building& building, Seconds now);
/// Of the order of a workshop or a unit building.
Progress get_time_production(const Config& config, const Reference& reference, const Building& building, Seconds now);
/// Whether the building works on an order that has an end.
bool is_filling_order(const Building& building);
/// Whichever of the two is running, if any.
std::optional<Progress> running_progress(const Config& config, const Reference& reference, const Building& building,
                                         Seconds now);

/// What the next level, or a new building, would take with the player's bonuses.
Seconds upgrade_time(const Config& config, const Reference& reference, const Building& building);
Seconds creation_time(const Config& config, const Reference& reference, std::string_view kind);

inline constexpr Seconds free_finish_time = 600;
/// Whether the construction or upgrade is near enough to its end to be finished at no cost.
bool can_finish_for_free(const Building& building, Seconds now);

/// An item that shortens a construction or an upgrade.
struct SpeedUp {
  ItemId item = 0;
  Seconds time = 0;
};

inline constexpr std::array<SpeedUp, 6> building_speed_ups{
    {{101, 300}, {102, 600}, {103, 1200}, {104, 3600}, {105, 10800}, {106, 28800}}};

}  // namespace brisolt
