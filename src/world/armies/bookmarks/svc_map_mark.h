#pragma once

#include <string>

#include "core/screen.h"
#include "engine/time/timer.h"

namespace brisolt {

struct Marker;

/// The list of the player's bookmarks, under three labels. A row leads to its cell, or deletes the bookmark.
class svcMapMark final : public Screen {
 public:
  static constexpr Scene key = Scene::MAP_MARK;
  using Screen::Screen;

  void show();

 private:
  Handle<> add_list(const Handle<Group>& panel, int label);
  void add_row(const Handle<Group>& rows, const std::string& name, const Marker& marker);
  void go_to(Point place);
  void remove(const std::string& name, const Handle<Group>& row);

  Timer delete_lock_;  ///< Runs for a moment after each request, also when the list is closed meanwhile.
};

}  // namespace brisolt
