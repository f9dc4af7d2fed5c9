#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/state/building.h"
#include "military/rules/recruiting.h"
#include "military/unit_dismissal.h"
#include "ui/kit/pane.h"
#include "ui/kit/window.h"

namespace brisolt {

class Button;
class TextInput;

/// The recruiting window of a unit school: its units one at a time in a carousel, what an order of them costs against
/// the stock, and the order box.
class svcUnits final : public Window {
 public:
  static constexpr Scene key = Scene::RECRUIT_UNITS;
  using Window::Window;

  struct Params {
    Building build;
    Amount count = 0;  ///< How many units of this school the player has.
  };
  void show(const Params& params);

  enum class Turn { next, prev };
  /// Nothing while a slide runs, with a single unit, or at an end.
  void turn_unit(Turn pos);
  /// Sends the order of the amount in the order box.
  void start_recruit();
  /// Writes an amount into the order box, as a player's typing would, and shows what it costs.
  void write_order(Amount amount);

  /// The unit shown; null before the first is drawn.
  const RecruitEntry* shown() const;
  /// How many of the shown kind are at home.
  Amount at_home() const { return count; }

  // The tutorial points at these, and writes into the number field.
  struct {
    Handle<Image> bg;
    Handle<Image> canvas;
    Handle<Image> next;
    Handle<Image> prev;
    Handle<Button> recruit;
    Handle<TextInput> text_box;
  } GUI;

 private:
  friend class UnitDismissal;

  void hide() override;

  void draw_panel(const Pane& window);
  void draw_figures(const Pane& window);
  void draw_order_box(const Pane& window);
  Handle<Image> draw_tooltip_icon(const Pane& pane, const std::string& picture, const std::string& key, Point at);
  void select_unit(double w1, double w2);
  void draw_resources();
  void draw_food_badge(const Pane& row);
  void update_res();
  bool step(Amount by);
  Amount typed() const;
  bool busy() const;
  void took_dismissal(UnitId unit, Amount left);

  Building p;
  int school = 0;
  int factor_food = 1;
  RecruitList list;
  std::size_t index = 0;  ///< Of the unit shown, counted from 0.
  Amount count = 0;
  bool order = true;  ///< False while a slide runs.
  Pane window_;
  UnitDismissal dismissal{*this};

  struct Row {
    std::string resource;
    Handle<ShadowedText> stock;
    Handle<ShadowedText> cost;
    double beside_icon = 0;  ///< Where the figure begins, beside the resource's icon.
  };
  /// The stock, then the cost, left to right in either direction: "180k/161".
  void line_up(const Row& row) const;
  struct {
    Handle<Group> slides;
    Handle<Image> picture;
    Handle<ShadowedText> name;
    Handle<ShadowedText> note;
    Handle<ShadowedText> at_home;
    Handle<Image> dismiss;
    Handle<Group> rows;
    Handle<Group> order_box;
    Handle<Group> time_row;
    Handle<ShadowedText> time;
    Handle<Group> tooltip;
    std::vector<std::pair<std::string, Handle<ShadowedText>>> figures;
    std::vector<std::pair<std::string, Handle<Image>>> abilities;
    std::vector<Row> resources;
  } parts;
};

}  // namespace brisolt
