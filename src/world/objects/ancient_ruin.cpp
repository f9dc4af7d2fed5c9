/*
 * Draws an ancient ruin entirely in its constructor, with picture, title, hit area and menu, and
 * overrides no update.
 */
#include "core/game.h"
#include "data/texts.h"
#include "world/objects/drawers.h"
#include "world/objects/marks.h"

namespace brisolt {
namespace {

class AncientRuin final : public ObjectDrawing {
 public:
  AncientRuin(Field& shared, const MapObject& ruin)
      : ObjectDrawing(shared, ruin), title_(gr, {0, 0.55 * cell_h}, game.TEXTS("builds.ancient")) {
    // The title already joined the group in the initialiser list, so the picture has to go behind
    // it.
    add_building(gr, "building/castles/30.png")->to_back();
    set_hit_area({0.8 * cell_w, 0.6 * cell_w});
    set_menu(MenuType::ancient_ruin, ruin);
    fade_in();
  }

 private:
  Title title_;
};

}  // namespace

std::unique_ptr<ObjectDrawing> new_ancient_ruin(Field& field, const MapObject& object, Entrance) {
  return std::make_unique<AncientRuin>(field, object);
}

}  // namespace brisolt
