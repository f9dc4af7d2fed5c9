#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/net/merged_refresh.h"
#include "core/screen.h"
#include "core/state/record.h"

namespace brisolt {

/// The strip of main buttons at the foot of the screen, with the chat strip and the special-task line above it.
/// It stays open from loading until logout.
class svcDownPanel final : public Screen {
 public:
  static constexpr Scene key = Scene::DOWN_PANEL;
  struct Params {
    Action event;  ///< Runs once the screen has drawn itself.
  };
  enum class Mode { town, map };

  struct Buttons {
    Handle<Image> town, map, mails, items, alliance, market, market_get, event;
  };
  /// What the special-task line shows.
  struct ActiveTask {
    std::string id = "name";  ///< It stays when the line goes on to tell of rewards.
    std::string text;
    bool titled = true;  ///< False while the line tells of waiting rewards in place of a task.
  };
  struct TaskIcon {
    Handle<Image> bg;
    Handle<Sprite> anim;
  };

  explicit svcDownPanel(Game& owner);
  ~svcDownPanel() override;

  void show(const Params& params);

  /// Shows the buttons of that mode, and raises the panel.
  void check_pannel(Mode mode);
  /// Opens the town behind the loading overlay.
  void inTown();
  /// Whether a main button has been pressed and has yet to act. Until it does, nothing else takes a touch.
  bool pressed() const;
  /// Flashes the town button.
  void alarm_city_func();
  /// Puts the buttons' labels over what has been added to the panel since, such as a ring around a button.
  void raise_labels();

  /// Asks how many reward mails wait. The ticket is kept until the answer has been dealt with.
  void check_read_reward(MergedRefresh::Ticket ticket = {});
  /// Shows or hides the mark of a new battle report, as `OPTIONS` has it.
  void setAttention();
  void updateUnread(Amount count);

  /// Shows the market button or the collect button, and watches a delivery that is under way.
  void check_buy();

  void create_chat();
  void refresh_language();

  /// Reads the special-task line anew from `CONFIG`, and starts the hints of its task.
  void refresh_active_task();
  /// The special-task line, while the panel is open; hidden while no special task is open.
  Handle<Group> task_line() const;
  /// Hides the special-task line while the open chat lies over it.
  void cover_task_line(bool covered);
  /// The exclamation mark moves while a reward waits.
  void check_event_anim();

  /// The same as `GR`. Other screens put their own controls into it, in screen coordinates.
  Handle<Group> gr;
  Handle<Image> b_panel;  ///< The background.
  Buttons gui_btn;
  Handle<Image> gmap;
  Handle<Image> scout;
  Handle<Group> GR_CHAT;
  Handle<Group> GR_EC;
  TaskIcon EC;
  ActiveTask active_task;
  std::optional<Mode> PANEL;

  /// While false, the main buttons and the special-task line ignore presses.
  InputLock order_click{session()};
  /// Ends a delivery. The market cancels it while it watches the delivery itself.
  Timer tmr_buy_market;

 private:
  struct Pieces;

  void hide() override;
  void place_task_line(double floor);

  std::unique_ptr<Pieces> pieces_;  ///< While the panel is open.
};

}  // namespace brisolt
