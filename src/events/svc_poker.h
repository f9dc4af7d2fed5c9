#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/scene/nodes_fwd.h"
#include "events/rules/dice_poker.h"
#include "ui/kit/window.h"

namespace brisolt {

class ValueSlider;
struct Reply;
struct Request;

/// Dice poker against the tavern's keeper. The server throws and scores; this screen shows its dice and points,
/// sends the player's choices and compares the totals at the end. Each game is played on a fresh opening.
class svcPoker final : public Window {
 public:
  static constexpr Scene key = Scene::GAME_POKER;
  using Window::Window;

  void show();

  // What the game has reached, for tests and the gallery.
  const poker::Session& session() const { return session_; }
  std::int64_t bet() const { return bet_; }
  int attempts() const { return attempts_; }
  const std::set<int>& chosen() const { return chosen_; }
  bool choosing() const { return menu_ready_ && !second_throw_; }

 private:
  enum class Leaving { elsewhere, to_tavern, again };
  /// Where the dice of a side lie, counted from the board's centre in board widths and heights.
  enum class Row { user, npc };

  void hide() override;

  // The board and its labels.
  void draw_board();
  void draw_labels();
  void draw_rules_control();
  void set_label(const Handle<Text>& label, std::int64_t value);

  // The game.
  void read_game();
  void start();
  /// A step of a throw, at its moment from the sending of the throw's request.
  struct Beat {
    Millis at = 0;
    std::function<void()> step;
  };
  struct Round;

  std::vector<Beat> first_throw();
  void restore();
  void second_round_menu();
  void toggle(int position);
  void reroll();
  void double_bet();
  void skip();
  void second_throw();
  /// The keeper's second throw, from its start.
  std::vector<Beat> keeper_throw(Millis start);
  void show_result();
  void count_up(std::int64_t target);
  void buy();
  void reopen();
  void to_tavern();

  // Dice.
  Handle<Image> place_die(Row row, int position, int face, int scatter);
  void land(Row row, int position);
  Point row_place(Row row, int position) const;
  Point scatter_place(int scatter, int position) const;
  void throw_sound();

  // Controls.
  Handle<Group> control(const Handle<Group>& layer, const std::string& caption, double width, double y,
                        const std::string& name);
  void flash(const Handle<Group>& control);
  void toast(const std::string& key);
  void refused(const Reply& reply, const std::string& key);
  /// Sends a throw of the round and plays its steps at their moments from the sending, which the reply has filled the
  /// session for by then in the normal case. A step whose moment comes before the reply waits for it, and the steps
  /// after it keep their spacing, so nothing of the throw is shown before the server has decided it. A refusal is said
  /// and the board opens afresh. The reply brings the player's dice only when `players_dice`.
  void play_round(const Request& request, const std::string& failure, bool players_dice, std::vector<Beat> beats);
  void play_beat(const std::shared_ptr<Round>& round, std::size_t index);
  /// Fades a menu of the board out and hides it.
  void fade_out(const Handle<Group>& menu, Millis delay = 0);
  void redraw_top_panel();

  // The overlays.
  void rate();
  void open_rate();
  void accept_bet(std::int64_t reading);
  void rules();
  void fade_in(const Handle<Group>& layer);

  poker::Session session_;
  bool have_session_ = false;
  std::int64_t bet_ = 0;
  int attempts_ = 0;
  bool double_resp_ = false;
  std::set<int> chosen_;
  std::vector<int> keeper_changed_;  ///< The keeper's dice that its second throw changes.
  Leaving leaving_ = Leaving::elsewhere;

  // Each step of a game happens once, however many dice finish their motion.
  bool menu_ready_ = false;
  bool result_shown_ = false;
  bool second_throw_ = false;
  bool counting_ = false;
  bool starting_ = false;

  Point board_center_;
  Size board_;
  double die_width_ = 0;

  Handle<Group> start_menu_, round_menu_, info_, cubes_, wings_, rule_layer_, rate_layer_;
  Handle<Group> btn_start_, btn_rate_, btn_buy_, btn_reroll_, btn_double_, btn_skip_;
  Handle<Text> bet_label_, my_points_, ai_points_, attempts_label_, counter_;
  Handle<Image> bet_gold_;
  std::array<Handle<Image>, poker::dice> user_dice_, npc_dice_, rings_;
  Handle<ValueSlider> slider_;
};

}  // namespace brisolt
