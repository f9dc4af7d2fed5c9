#pragma once

#include "core/screen.h"
#include "core/state/table.h"

namespace brisolt {

/// What has just been won, in a small grid of cells that the player takes with one tap. It draws into a group of the
/// screen that opened it, which places the group and slides it in.
class svcInventory final : public Screen {
 public:
  static constexpr Scene key = Scene::INVENTORY;
  struct Params {
    Handle<Group> gr;
    int width = 3;
    int height = 3;
    ItemCounts item;  ///< Items below 1000, artefacts from 1000 on.
    Resources res;
    Table<ThingId, Amount> thing;
    bool spring = false;  ///< Opened by the spring event, which is shown again once the loot is taken.
    Action event;         ///< Runs when the popup closes.
  };
  using Screen::Screen;

  void create(const Params& params);
  /// The tap on the popup: takes the loot, once.
  void take_all();

 private:
  struct Cell {
    Handle<Image> picture;
    Handle<Image> shade;
    Handle<Text> amount;
  };

  void hide() override;
  void add_entry(const std::string& picture, Amount amount, double scale);

  Params params_;
  Handle<Rect> bg_;
  std::vector<Handle<Image>> box_;
  std::vector<Cell> cells_;
  bool taken_ = false;
};

}  // namespace brisolt
