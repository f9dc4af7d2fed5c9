#pragma once

#include <optional>

#include "engine/scene/nodes_fwd.h"

namespace brisolt {

class Game;

/// In full colour, or grey.
void set_grey(const Handle<>& node, bool coloured);
/// 0 leaves it as it is.
void set_brightness(const Handle<>& node, double intensity);
/// Up to 1, a share of the full turn; above that, degrees.
void set_hue(const Handle<>& node, double turn);

inline constexpr const char* pulse_tag = "tr_api_others";
/// Makes the node pulse from that scale on, and stops whichever pulsed before.
void anmPulsation(Game& game, const Handle<>& node, std::optional<double> scale = {});

}  // namespace brisolt
