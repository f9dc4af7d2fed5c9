#pragma once

#include <string>

#include "engine/time/timer.h"
#include "ui/kit/window.h"

namespace brisolt {

struct Marker;

/// The list of the player's bookmarks, under three labels. A row leads to its cell, or deletes the bookmark.
class svcMapMark final : public Window {
 public:
  static constexpr Scene key = Scene::MAP_MARK;
  using Window::Window;

  void show();

 private:
  Handle<> add_list(const Handle<Group>& panel, int label);
  void add_row(const Handle<Group>& rows, const std::string& name, const Marker& marker);
  void go_to(Point place);
  void remove(const std::string& name, const Handle<Group>& row);

  Timer delete_lock_;  ///< Runs for a moment after each request, also when the list is closed meanwhile.
};

}  // namespace brisolt
