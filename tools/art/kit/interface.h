#pragma once

#include "art/kit/catalogue.h"
#include "art/kit/material.h"
#include "art/kit/surfaces.h"

// The pieces that windows are made of. Each fills the box that it is given, shadow included, so most pictures are one
// call with `canvas.box()`.

namespace brisolt::art {

/// Button faces. Black labels read on gold and parchment, light labels on the rest; the green, the red and the blue
/// take either.
namespace face {
inline constexpr Color green = 0x579e3a;
inline constexpr Color red = 0xc4463a;
inline constexpr Color gold = 0xf2c450;
inline constexpr Color parchment = 0xe6cf9c;
inline constexpr Color forest = 0x3f8232;
inline constexpr Color crimson = 0xa82c2a;
inline constexpr Color blue = 0x2f68a8;
inline constexpr Color teal = 0x23868a;
inline constexpr Color purple = 0x6e409c;
inline constexpr Color slate = 0x4a5a72;
inline constexpr Color grey = 0x77787c;  ///< Of what is switched off.
}  // namespace face

/// The faces of the game's one family of buttons, by what a button does, for every button whose name does not say
/// its colour: green confirms, the quiet slate closes without doing anything, red destroys or leaves the game, and
/// every other button is blue. Each is painted by `button` or `round_button`, so that they share one shape, rim
/// and pressed look.
namespace role {
inline constexpr Color confirm = face::green;
inline constexpr Color cancel = face::slate;
inline constexpr Color destructive = face::red;
inline constexpr Color neutral = face::blue;
}  // namespace role

/// A raised metal band along the inside of a rounded box.
void rim(Canvas& canvas, Box box, double radius, double width, const Material& material = material::trim);

/// Scrollwork of about `size` in the four corners of the box.
void corner_ornaments(Canvas& canvas, Box box, double size, const Material& material = material::trim);

/// A window's border, `width` thick, with ornaments. The middle is left as it is.
void frame(Canvas& canvas, Box box, double width, const Material& material = material::trim);

struct Plate {
  Surface surface = Surface::slate;
  Color color;  ///< Transparent for the surface's own.
  Material rim = material::trim;
  double rim_width = 4;  ///< 0 for a plain bevelled edge.
  double radius = 12;
  bool ornate = false;  ///< With scrollwork in the corners.
};
/// A panel, card or list row.
void plate(Canvas& canvas, Box box, const Plate& style = {});

/// A ragged sheet of parchment.
void parchment_sheet(Canvas& canvas, Box box, Color color = palette::parchment);

/// A sheet of parchment between two wooden rollers, above and below.
void scroll(Canvas& canvas, Box box);

/// A sunken field for a number, an input or a list.
void well(Canvas& canvas, Box box, Color color = {0x141a26, 0.85}, double radius = 10);

/// A framed square cell for an item, lit from within.
void slot(Canvas& canvas, Box box, Color light = palette::slate_light, const Material& edge = material::trim);

/// A translucent band that fades out at both ends, between two hairlines: for text over anything.
void band(Canvas& canvas, Box box, Color color = {0x141a26, 0.92});

/// A cloth banner with folded, forked ends, for a heading.
void ribbon(Canvas& canvas, Box box, Color color = face::crimson);

/// A horizontal rule with a jewel in the middle.
void separator(Canvas& canvas, Box box, const Material& material = material::trim);

struct Button {
  Color color = face::gold;
  bool pressed = false;
  std::string glyph;  ///< Optional, in the middle.
  Material glyph_material = material::ivory;
  Material rim = material::trim;
};
void button(Canvas& canvas, Box box, const Button& style = {});
/// The two parts of `button` apart, for a face and a rim that the game tints each in a colour of its own.
void button_face(Canvas& canvas, Box box, Color color);
void button_rim(Canvas& canvas, Box box, const Material& material);
/// Where a label or a sign stands on the face of a `button` painted in this box: inside the rim, and clear of it.
Box button_label_box(Box box);
/// As in the ring menus of the town and the map.
void round_button(Canvas& canvas, Box box, const Button& style = {});
/// Declares a button's picture and its pressed picture.
void declare_button(Catalogue& catalogue, const std::string& name, const std::string& pressed_name, int width,
                    int height, const Button& style = {});

/// A tab that is open at the bottom. One that is not chosen has the face `other`, or else a dark slate.
void tab(Canvas& canvas, Box box, bool active, Color color = face::blue, Color other = {});

struct Tabs {
  /// The chosen tab's, one colour throughout the game but where a picture's name says another.
  Color color = face::crimson;
  Color other;          ///< The others'; transparent for a dark slate.
  double margin_x = 0;  ///< Between the tab and the picture's edges.
  double margin_y = 0;
};
/// Declares the pictures of a chosen tab and of the others, of one size.
void declare_tabs(Catalogue& catalogue, const std::string& chosen, const std::string& other, int width, int height,
                  const Tabs& style = {});

/// The groove of a progress bar, and the liquid that fills it.
void bar_track(Canvas& canvas, Box box);
void bar_fill(Canvas& canvas, Box box, Color color = palette::green);
/// The game's one plate for a time left: the groove, with the liquid in `fill` a little inside its rim, or without
/// when `fill` is transparent. The game lays its own bars into the groove of "interface/nine/time".
void time_plate(Canvas& canvas, Box box, Color fill = {});

/// A metal ring, as wide as fits in the box. `thickness` is a share of its diameter.
void ring(Canvas& canvas, Box box, const Material& material = material::trim, double thickness = 0.08);

/// A ringed disc, for a counter or a level.
void badge(Canvas& canvas, Box box, Color color = face::crimson, const Material& edge = material::trim);

/// Signs to `emboss`, each as large as fits in the box. An arrow of angle 0 points right.
Path arrow_sign(Box box, double angle = 0);
Path chevron_sign(Box box, double angle = 0);
Path tick_sign(Box box);
Path cross_sign(Box box);
Path plus_sign(Box box);
Path shield_shape(Box box);

}  // namespace brisolt::art
