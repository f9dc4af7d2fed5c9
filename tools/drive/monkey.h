#pragma once

#include <cstdint>
#include <iosfwd>
#include <vector>

#include "drive/gallery.h"

namespace brisolt::drive {

class Client;

struct MonkeyOptions {
  int actions = 0;
  std::uint64_t seed = 1;
  bool hostile = false;
  /// The gallery's ways into screens that no tap leads to, such as those that only the server's pushes or another
  /// player open. Now and then, while the town is up, the monkey takes the next of them.
  std::vector<GalleryScene> doors;
  /// Leaves the script after a success too, so that two runs can be compared.
  bool keep_script = false;
};

/// Plays at random, and now and then checks that the player can still get back to a usable town. It reports the screens
/// that it reached, and on a failure the script that replays the run. That script also grows in `monkey-<seed>.script`,
/// which is removed after a success and so is there after a crash.
bool run_monkey(Client& player, const MonkeyOptions& options, std::ostream& output);

}  // namespace brisolt::drive
