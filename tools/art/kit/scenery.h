#pragma once

#include "art/kit/canvas.h"

// Landscapes seen from the ground, for title, story and header pictures. Paint from the back to the front.

namespace brisolt::art {

/// The colours of one time of day.
struct Daylight {
  Color zenith, sky, horizon;
  Color sun;    ///< Of whatever faces it. It stands to the left.
  Color shade;  ///< Of whatever does not.
  Color haze;   ///< Of the distance.
};

namespace daylight {
inline constexpr Daylight morning{0x3f7cc4, 0x9ccbe8, 0xfdf0cc, 0xfff6dc, 0x5c74a4, 0xc4dce4};
inline constexpr Daylight evening{0x22386c, 0x9a7ca4, 0xffcc78, 0xffd8a0, 0x4c4478, 0xe8a888};
inline constexpr Daylight embers{0x1c1428, 0x6c2c3c, 0xf08838, 0xf8a060, 0x2c1c34, 0xa04c3c};
inline constexpr Daylight storm{0x141e34, 0x3c5470, 0xa8c0c0, 0xdce8e4, 0x243450, 0x70909c};
}  // namespace daylight

/// Fills the box, whose bottom edge is the horizon, with sky, high thin cloud and the sun.
void sky(Canvas& canvas, Box box, Point sun, const Daylight& light);

/// A heap of cloud with a flat underside.
void cloud(Canvas& canvas, Box box, const Daylight& light, int seed);

/// A snowy peak that fills the box and fades into haze at its foot. `distance` runs from 0 to 1.
void mountain(Canvas& canvas, Box box, const Daylight& light, double distance, int seed);

/// Grassy ground from the curve through `crest` down to `bottom`.
void hill(Canvas& canvas, const std::vector<Point>& crest, double bottom, Color lit_color, Color shaded_color);

/// A cliff of upright slabs inside the outline.
void crag(Canvas& canvas, const std::vector<Point>& outline, const Daylight& light);

/// Blades of grass along the line.
void grass(Canvas& canvas, Point from, Point to, double height, Color color);

void pine(Canvas& canvas, Point foot, double height, Color color, Color sun);
void oak(Canvas& canvas, Point foot, double height, Color color, Color sun);

struct Woods {
  int trees = 30;
  double height = 60;
  double depth = 20;  ///< How far below the line they may stand.
  Color color = palette::foliage;
  Color sun = 0xf8e8a0;
  double oaks = 0;  ///< Their share; the rest are pines.
};
/// Trees along the line.
void woods(Canvas& canvas, Point from, Point to, const Woods& style);

/// Still water that mirrors what is painted above it. The box is in pixels, whatever the placement.
void lake(Canvas& canvas, Box box, Color deep);

/// One row of waves whose crests run along the top of the box.
void waves(Canvas& canvas, Box box, double size, Color color, int seed);

/// Drifting mist that fades out at the edges of the box.
/// Below `faintest` (an opacity) it leaves the canvas as it is, so that a picture keeps no haze too thin to see.
void mist(Canvas& canvas, Box box, Color color, int seed = 0, double faintest = 0);

void birds(Canvas& canvas, Box box, int count, Color color);

}  // namespace brisolt::art
