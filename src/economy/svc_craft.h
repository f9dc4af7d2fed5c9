#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/state/table.h"
#include "ui/kit/window.h"

namespace brisolt {

class ShadowedText;
struct Reply;
struct Request;

/// The jewellery forge: crowns, necklaces and rings made from gems, and broken up again for half their cost.
class svcCraft final : public Window {
 public:
  static constexpr Scene key = Scene::CRAFT;
  using Window::Window;

  void show();

  /// The gem tab, from 1 to 4; kept between openings.
  int select = 1;

  /// A cell of a gem's grid.
  struct Cell {
    ThingId real_id = 0;
    int id = 0;  ///< Its place in the grid, from 1.
    Amount count = 0;
    Handle<Image> picture;
    Handle<Text> cnt;
  };

  /// Shows the chosen piece with its cost, or clears the panel.
  void refresh(std::optional<ThingId> thing, bool quiet = false);

 private:
  struct Grid {
    Handle<ScrollView> SC;
    std::vector<Cell> cells;
  };

  void leave() override;
  void draw_gems(double top);
  void draw_grid(int gem);
  void draw_panel();
  void choose_gem(int gem);
  void renew_counters();
  void ask_forge();
  void ask_break_up();
  /// The question before forging or breaking up the chosen thing, with its texts, the gems at stake and the request.
  void ask(const std::string& texts_key, const std::string& amount, const Request& action,
           void (svcCraft::*answered)(ThingId, const Reply&));
  void forged(ThingId thing, const Reply& reply);
  void broken_up(ThingId thing, const Reply& reply);
  void craft_anim(Action then);
  void anm_blink();
  Cell* cell_of(int gem, ThingId thing);
  std::string count_text(Amount count) const;

  std::optional<ThingId> chosen_;
  Amount price = 0;
  std::array<Grid, 4> grids_;
  struct {
    std::array<Handle<Image>, 4> s_img;
    std::array<Handle<Text>, 4> s_cnt;
    std::array<Handle<Image>, 4> torch;
    std::array<Handle<Image>, 4> mini;
    Handle<Sprite> torch_fire;
    Handle<Image> btn_c;
    Handle<Image> btn_c_fake;
    Handle<Image> btn_r;
    Handle<Text> c_txt;
    Handle<Text> name;
    Handle<Text> desc;
    Handle<Group> craft_add;
    Handle<Sprite> sparkle;
  } GUI;
};

}  // namespace brisolt
