#pragma once

#include "art/kit/material.h"

// Small painted things for icons and rewards. Each fills the largest square in the box that it is given.

namespace brisolt::art {

/// Draws in a space of 100 by 100 units and gives the result the outline and shadow of an icon.
void still_life(Canvas& canvas, Box box, const Canvas::Drawing& drawing);

/// One coin, face on.
void coin(Canvas& canvas, Box box, const Material& metal = material::gold);
/// Stacks of coins; up to 7.
void coin_pile(Canvas& canvas, Box box, int stacks = 3);

enum class Cut { brilliant, emerald, drop, hexagon, trillion };
void gem(Canvas& canvas, Box box, Color color, Cut cut = Cut::brilliant);

/// Three stacked bars.
void ingots(Canvas& canvas, Box box, const Material& metal);

/// A bolt of cloth with a woven border.
void cloth_bolt(Canvas& canvas, Box box, Color color, Color border);

enum class Flask { vial, round, cone, heart };
void potion(Canvas& canvas, Box box, Color liquid, Flask flask = Flask::round);

struct Chest {
  Color wood = palette::wood;
  Material bands = material::iron;
  double open = 0;  ///< From 0, shut, to 1, showing its gold.
};
void chest(Canvas& canvas, Box box, const Chest& style = {});

void gift_box(Canvas& canvas, Box box, Color paper, const Material& bow = material::gold);

void hourglass(Canvas& canvas, Box box, Color sand, const Material& stand = material::gold);

void crown(Canvas& canvas, Box box, const Material& metal = material::gold, Color velvet = 0xa82c2a);

/// Upright, with its point at the top; turn it with `placed`.
void sword(Canvas& canvas, Box box, const Material& hilt = material::gold);
void crossed_swords(Canvas& canvas, Box box, const Material& hilt = material::gold);

}  // namespace brisolt::art
