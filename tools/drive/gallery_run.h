#pragma once

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "drive/gallery.h"

namespace brisolt::drive {

struct GalleryArea {
  std::string name;
  void (*declare)(Gallery&);
};

/// One for each file in `gallery/`. The build writes this function.
std::vector<GalleryArea> gallery_areas();

/// The scenes that may be doors (see `Setup::door`) and begin in a veteran's town or on an empty stage, whose screens
/// can come over a town too, each under its full name ("area-name"): a way into every screen that the gallery shows,
/// with the parameters it gives, for a script or the monkey to take from whatever town it stands in.
std::vector<GalleryScene> gallery_doors(const std::vector<GalleryArea>& areas);

struct GalleryOptions {
  std::filesystem::path folder;
  std::string area;    ///< Only the scenes of this area, when given.
  std::string filter;  ///< Only the scenes whose full name contains it.
  std::optional<int> shot_width;
  std::uint64_t seed = 1;
  int rounds = 0;  ///< How often to open and close each scene again, to see whether anything piles up.
  /// Whether a text that something covers, neither meant nor listed as a known fault, fails its scene. Without it
  /// such overlaps are reported as not yet judged: the screens built since the check came are still to be judged.
  bool strict_overlaps = false;
  ClientOptions client;
};

/// Saves a picture of each scene and writes a line on each. False when one has failed or missed anything, or when
/// there was none.
bool run_gallery(const std::vector<GalleryArea>& areas, const GalleryOptions& options, std::ostream& report);

}  // namespace brisolt::drive
