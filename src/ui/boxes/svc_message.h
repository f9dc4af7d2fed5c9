#pragma once

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/state/proposal.h"
#include "core/state/table.h"
#include "engine/scene/text.h"
#include "ui/kit/button_meaning.h"
#include "ui/kit/window.h"

namespace brisolt {

/// The one modal message box, in its eight layouts. A box asked for while another is open is dropped, also from a
/// button's action, which runs before its box closes.
class svcMessage final : public Window {
 public:
  static constexpr Scene key = Scene::MSG;

  struct Choice {
    std::string key;  ///< Names the button, and gives its meaning unless `meaning` does.
    std::string title;
    Action event;
    // For `new_show` only.
    double alpha = 1;
    double scale = 1;
    double title_x = 0;
    double button_y = 0;
    std::optional<double> title_size;
    /// By default "yes" confirms, or is neutral when it is the only button, and every other button cancels.
    std::optional<ButtonMeaning> meaning;
  };
  using Choices = std::vector<Choice>;  ///< Up to three, from left to right.

  struct Picture {
    std::string file;
    double x = 0;
    double y = 0;
    double scale = 1;
    std::string build_name;  ///< In `img`: the picture shows this building, and is placed and scaled for it.
  };

  struct Params {
    std::string title = "no data";
    std::string text;
    Align align = Align::center;
    Color color = black;
    Choices btn;
    bool is_top = false;       ///< The body begins below the title, and not at the centre.
    double text_size = 0.043;  ///< A share of the window's width.
    bool y = false;            ///< Raises the body by 0.3 of its height.
  };

  struct Illustrated {
    std::string title = "Сообщение";
    std::string text = "Ознакомтесь с нижней панелью.";
    Align align = Align::left;
    Color color = black;
    std::vector<Picture> img;
    Choices btn;
    bool little_big = false;  ///< In `new_show`: the first button stands out.
  };

  struct Scrolling {
    std::string title = "no data";
    std::string text;
    Align align = Align::center;
    Color color = black;
    std::vector<Picture> img;
    Choices btn;
  };

  struct Price {
    std::string title = "no data";
    std::string text;
    Align align = Align::center;
    Color color = black;
    struct {
      std::string text = "0";
      std::string img;
      double scale = 0;  ///< No icon unless it is above 0.
    } price;
    Choices btn;
  };

  struct Exchange {
    struct Column {
      std::optional<std::string> title;
      std::optional<Color> color;
      std::string count;
      std::string img;
      std::optional<double> size;
      double coef = 0.7;  ///< How far below the picture's centre the count stands, in heights of the picture.
    };
    std::string title = "no data";
    std::array<Column, 2> rece_lost;  ///< What was lost, and what was received.
    Choices btn;
  };

  struct BuildCost {
    std::string title = "no data";
    std::string text;
    Align align = Align::left;
    Color color = black;
    std::string build = "guild_of_miners";
    Resources res;
    std::string time;
    Choices btn;  ///< Replaced by a cancel button when the player lacks a resource.
  };

  struct BuildRefusal {
    std::string title = "no data";
    std::string text = "no data";
    Align align = Align::left;
    Color color = black;
    std::string build;  ///< May be empty.
    std::vector<Proposal> control;
    Choices btn;
  };

  using Window::Window;
  bool over_cards() const override { return true; }

  void show(const Params& params);
  void img(const Illustrated& params);
  void scroll(const Scrolling& params);
  void price(const Price& params);
  void rece_lost(const Exchange& params);
  void new_show(const Illustrated& params);
  void info_build(const BuildCost& params);
  void no_upgrade_build(const BuildRefusal& params);

  bool check() const { return static_cast<bool>(GR); }

  /// Where the buildings' boxes lead: a tap on a resource that is short opens where it is had, and a tap on a
  /// building that stands in the way opens what can be done about it. The game sets them when it is put together.
  struct Shortcuts {
    std::function<void(const std::string& resource)> source_of;
    std::function<void(const Proposal& proposal)> follow;
  } shortcuts;

  /// Whether the open box is of the plain layout, which the tutorial keeps above itself.
  bool tutorial_msg = false;

  /// The parts that others point at or rewrite. `img` has "bg", "bg_res" and "bg_control"; `text` has "title",
  /// "canvas" (the body), "canvas2" (the price line) and "time"; both have each button under its key. The stage
  /// knows "bg_res", "bg_control" and "time" by these names, a button's picture by its key and its label by the key
  /// and "_label": "yes", "yes_label".
  struct {
    std::map<std::string, Handle<>, std::less<>> img;
    std::map<std::string, Handle<Text>, std::less<>> text;
  } message;

 private:
  void hide() override;

  void open_box();
  void draw_frame(const std::string& title);
  Handle<Text> draw_body(const std::string& text, Align align, Color color, double floor);
  void draw_buttons(const Choices& choices);
  void on_choice(const Choice& choice, const Handle<Image>& picture, std::string face, std::string pressed_face);
  void draw_reminder_button(const Choice& choice, double x, bool little_big, bool first);
  void draw_column(const Exchange::Column& column, bool received);

  Handle<Image> draw_building(const std::string& name, const std::string& file = {});
  Handle<Rect> draw_panel(bool single);
  Handle<Image> draw_cost(const std::string& resource, Amount amount, Point position);
  void draw_proposal(const Proposal& proposal, Point position);
  void on_shortcut(const Handle<>& node, Action action);
  void anm_blink(const Handle<Image>& picture);

  Align reading(Align align) const;

  Handle<Group> box_;  ///< Its origin is the window's centre.
  double w_ = 0;
  double h_ = 0;
};

}  // namespace brisolt
