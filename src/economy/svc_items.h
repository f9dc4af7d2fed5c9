#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/state/table.h"
#include "economy/rules/item_tabs.h"
#include "ui/kit/window.h"

namespace brisolt {

class ShadowedText;
struct Reply;

/// The player's items, gems, things, artefacts and event goods, in four tabs, with what can be done to the one
/// selected: use it, equip it, or open a chest at once.
class svcItems final : public Window {
 public:
  static constexpr Scene key = Scene::ITEMS;
  struct Params {
    std::string type = "SC";  ///< The only form: the full screen.
  };
  using Window::Window;

  void show(const Params& params);

  /// One cell of a grid. Replies find it again by its tab and id, never by its address.
  struct Entry {
    int id = 0;  ///< An item, a gem (-1 to -4) or a thing.
    std::string name;
    std::string desc;
    int nm = 0;  ///< Its cell, from 1.
    ItemTab type = ItemTab::items;
    Amount count = 0;
    int target = 0;    ///< The item's use-target code; 0 for gems and outside the items tab.
    std::string file;  ///< Its picture.
    Handle<Image> icon;
    Handle<Text> count_text;
  };

  struct Grid {
    Handle<Group> group;
    Handle<ScrollView> scroll;
    std::vector<Handle<Image>> box;
    std::vector<Entry> icon;
    // The artefacts tab alone.
    std::vector<Handle<Image>> extra;
    Table<ItemId, std::vector<Handle<Sprite>>> anims;  ///< Three flames and a star, while the effect runs.
    struct Countdown {
      Handle<Rect> bar;
      Handle<Text> text;
    };
    Table<ItemId, Countdown> time;
  };

  void sel_tab(ItemTab tab, bool quiet = false);
  void sel_item(ItemTab tab, int id, bool quiet = false);
  /// Null while nothing is selected. Good until the next rebuild.
  const Entry* get_select() const;
  const Entry* entry(ItemTab tab, int id) const;
  /// Builds a tab's grid again from the records, then switches quietly to the current tab.
  void refresh(ItemTab tab);
  /// Builds one tab, or all four.
  void data_tab(std::optional<ItemTab> tab = {});
  /// Shows the artefacts that run, with the time that they have left.
  void update_act();

  // What the buttons do to the selected entry.
  void activation();
  void open_chest();
  void clothe();

  ItemTab select_tab = ItemTab::items;
  Table<ItemTab, Grid> list;
  /// Held while a use, a quick opening or an equipping waits for its reply.
  InputLock order_act{session()};
  InputLock order_open_click{session()};
  InputLock order_clothe{session()};

  struct {
    Handle<Image> bg_down;
    Handle<Rect> bg;  ///< Under everything; it dims the screen while the loot is shown.
    Handle<Text> ruby;
    Handle<Text> gold;
    Table<ItemTab, Handle<Image>> tab_on;
    Table<ItemTab, Handle<Image>> tab_off;
    Handle<Image> desc_img;
    Handle<Text> name;
    Handle<Text> desc;
    Handle<Image> btn_active;
    Handle<Image> btn_quick_open;
    Handle<Image> btn_clothe;
    Handle<ShadowedText> quick_label;
    Handle<ShadowedText> imOpen;
    Handle<Group> top;   ///< For the sparkle.
    Handle<Group> loot;  ///< The loot of a chest opened at once.
    Handle<Sprite> star;
    Handle<Sprite> effect;  ///< The one-shot effect over a used entry.
  } GUI;

 private:
  struct Used {
    ItemTab tab;
    int id;
  };

  void hide() override;
  void draw_counters();
  void draw_strip();
  void draw_tabs(double top);
  void draw_description();
  Handle<Image> add_button(const std::string& label, double x, double y, Action action, bool gated,
                           const std::string& name);
  void build_grid(ItemTab tab);
  void build_artefacts();
  void fill_entry(Entry& entry, const TabEntry& held);
  void place_entry(Grid& grid, Entry& entry);
  void unselect();
  void show_buttons_for(const Entry& entry);
  void sparkle();
  void update_counters();
  Grid* grid_of(ItemTab tab);

  // The actions' replies.
  void use_item(const Entry& entry);
  void use_avatar_potion();
  void took_item(const Used& used, int target, const Reply& reply);
  void comp_act_item(const Used& used);
  void opened_chest(ItemId chest, bool won, const Reply& reply);
  void show_loot(const ItemCounts& items, const Resources& res);
  void equip(ThingId thing, int slot);
  void hang_on_tree(const Entry& entry);

  std::optional<Used> selected_;
  bool filled_ = false;
  double grid_top_ = 0;
  double grid_height_ = 0;
  double cell_pitch_ = 0;
};

}  // namespace brisolt
