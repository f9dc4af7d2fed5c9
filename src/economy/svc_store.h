#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/state/table.h"
#include "economy/rules/store_rules.h"
#include "ui/kit/window.h"

namespace brisolt {

class ShadowedText;
struct Reply;

/// The shop that takes rubies: gold in packs, and items, gear and artefacts one at a time.
class svcStore final : public Window {
 public:
  static constexpr Scene key = Scene::STORE;
  using Window::Window;

  enum class Tab { gold, items, things, artefacts };

  void show();
  /// Switches the open shop to a tab; silent when asked to be.
  void sel_tab(Tab tab, bool quiet = false);

  /// The tab that it opens on.
  Tab active_tab = Tab::gold;
  /// Held while a purchase of goods waits for its reply.
  InputLock order_buy{session()};

 private:
  struct Cell {
    StoreEntry entry;
    Tab tab = Tab::items;
    std::string name;
    std::string desc;
    std::string file;
    Handle<Image> box;
    Handle<Image> icon;
  };

  void hide() override;
  void draw_counters();
  void draw_strip();
  void draw_tabs(double top);
  void draw_panel();
  void data_tab_gold();
  void data_other_tab();
  void sel_item(Tab tab, int id, bool quiet = false);
  void ask_gold(const GoldPack& pack);
  void bought_gold(const GoldPack& pack, const Reply& reply);
  void buy();
  void bought(const Cell& cell, const Reply& reply);
  void anm_rub(const std::string& picture, std::optional<Amount> gold);
  void anm_blink();
  void update_counters();
  void draw_tab_ring();
  const Cell* selected() const;

  std::vector<Cell> cells_;
  std::optional<std::pair<Tab, int>> selected_;
  Table<Tab, Handle<Group>> groups_;
  Table<Tab, Handle<Image>> tab_on_;
  Table<Tab, Handle<Image>> tab_off_;
  double grid_top_ = 0;
  double grid_height_ = 0;
  bool ring_drawn_ = false;
  struct {
    Handle<Text> ruby;
    Handle<Text> gold;
    Handle<Group> panel;
    Handle<Text> name;
    Handle<Text> desc;
    Handle<Image> btn_buy;
    Handle<Sprite> tab_ring;
    Handle<Sprite> pack_ring;
    Handle<Sprite> star;
    Handle<Group> top;
  } GUI;
};

/// Opens the shop on a tab.
void show_store(Game& game, svcStore::Tab tab);

}  // namespace brisolt
