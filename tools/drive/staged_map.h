#pragma once

#include <string>
#include <vector>

#include "drive/client.h"

namespace brisolt::drive {

/// Opens the world map and puts objects of one's own choice on it, in place of the server's.
class StagedMap {
 public:
  explicit StagedMap(Client& player);

  /// `place` is in map pixels from the centre of the view, `fields` the rest of the wire record: `"a":7,"b":60`.
  void add(Point place, const std::string& fields);
  void clear() { records_.clear(); }
  /// Pushes what has been added, and waits until it is drawn.
  void push();
  /// Pushes it now and every second, for as long as the player is signed in.
  void keep_pushing();

  /// A place as the wire writes it, and where it is on the screen.
  std::string point(Point place) const;
  Point on_screen(Point place) const;

 private:
  std::string message() const;

  Client& player_;
  Point centre_;
  std::vector<std::string> records_;
};

}  // namespace brisolt::drive
