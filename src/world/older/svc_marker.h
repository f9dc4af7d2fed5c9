#pragma once

#include <array>
#include <functional>

#include "core/screen.h"
#include "engine/time/timer.h"

namespace brisolt {

/// The older map screen's list of the bookmarks kept on the device (`markers` of `OPTIONS`): three types, four
/// bookmarks a page; a touch on one goes there, and holding its delete button for a second removes it. The older map
/// screen opens and closes it; nothing else does.
class svcMarker final : public Screen {
 public:
  static constexpr Scene key = Scene::MARKERS;
  static constexpr int types = 3;
  struct Params {
    std::function<void(bool)> event;  ///< Gets true after a go-to, which has stored the bookmark's cell in `pos`.
  };
  using Screen::Screen;

  void show(const Params& params);

  int type() const { return type_; }
  int page() const { return pages_[type_ - 1]; }

 private:
  void draw();
  void add_type_icons(const Handle<Group>& layer);
  void add_pages(const Handle<Group>& layer);
  void add_block(const Handle<Group>& layer, int slot, int index);
  void go_to(int index);
  void hold_delete(const Handle<Image>& button, int index);
  void remove(int type, int index);

  Params params_;
  Handle<Group> content_;
  // Kept while the program runs: the type shown last, and each type's page.
  int type_ = 1;
  std::array<int, types> pages_{1, 1, 1};
  Timer hold_;
};

}  // namespace brisolt
