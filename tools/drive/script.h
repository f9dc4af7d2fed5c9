#pragma once

#include <functional>
#include <iosfwd>
#include <optional>
#include <string_view>
#include <vector>

#include "drive/gallery.h"

namespace brisolt::drive {

class Client;

/// Plays one command a line; empty lines and those that begin with "#" are passed over. What the commands see goes to
/// `output`. The first that fails throws a `Failure` with its line number. The command `open` takes one of `doors`.
void run_script(Client& player, std::istream& script, std::ostream& output, std::optional<int> shot_width = {},
                std::vector<GalleryScene> doors = {});

/// Plays the lines that it is given, one at a time.
std::function<void(std::string_view line)> make_interpreter(Client& player, std::ostream& output,
                                                            std::vector<GalleryScene> doors = {});

}  // namespace brisolt::drive
