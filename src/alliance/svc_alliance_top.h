#pragma once

#include <vector>

#include "core/state/alliance.h"
#include "ui/kit/window.h"

namespace brisolt {

class Game;

/// The strongest alliances, in the server's order, with the player's own at the foot; a row leads to its card.
class svcAllianceTop final : public Window {
 public:
  static constexpr Scene key = Scene::ALLIANCE_RAITING;
  struct Params {
    std::vector<Alliance> list;  ///< Those without a tag bear "XXX".
  };
  using Window::Window;

  void create(const Params& params);

 private:
  void draw_row(const Handle<Group>& row, std::size_t rank, const Alliance& alliance);
  void show_info(const Handle<Group>& row, const Alliance& alliance);

  Handle<Image> info_;
};

/// Fetches the top alliances and opens their list; `then` runs before it opens, as the browser closes itself.
void open_top_alliances(Game& game, Action then = {});

}  // namespace brisolt
