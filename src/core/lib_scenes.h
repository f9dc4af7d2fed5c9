#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/lib_scenes.h"
#include "core/screen.h"
#include "engine/base/geometry.h"
#include "engine/base/signal.h"

namespace brisolt {

/// The layers of the stage, from the bottom up. What outlives a screen lies above every screen, in this order.
enum class Layer : std::uint8_t {
  screens,  ///< Each screen's `GR` in the order of opening, and what is shown among them: banners, tips.
  amounts,  ///< Amounts that rise from where they were won.
  cards,    ///< Task and gift cards.
  boxes,    ///< The screens that ask the player something or must be read through, and the welcome: no card hides them.
  tutorial,  ///< The tutorial's overlay and pointer, the box that it raises, its skip button.
  toasts,    ///< The toast, which is read over whatever is up when it comes.
  input,     ///< The text input.
  loading,   ///< The loading overlay, above all.
};
inline constexpr std::size_t layer_count = static_cast<std::size_t>(Layer::loading) + 1;

/// The registry of screens: opens and closes them, and knows which are open and in what order.
class libScenes final : public Component {
 public:
  struct HistoryEntry {
    enum class Action : std::uint8_t { show, hide };
    Scene scenes;
    Action action;
  };

  /// Lays out the stage's layers.
  explicit libScenes(Game& owner);

  /// The screen itself, open or not: `get<svcTown>().refresh()`. It is made when it is first asked for.
  template <std::derived_from<Screen> S>
  S& get() {
    auto& screen = screens_[S::key];
    if (!screen) {
      screen = std::make_unique<S>(game);
      screen->key_ = S::key;
    }
    return static_cast<S&>(*screen);
  }

  /// Opens a screen through its `show`. For a screen that is open already, every form of `show` does nothing.
  template <std::derived_from<Screen> S>
  void show() {
    if constexpr (requires(S & screen) { screen.show(); }) {
      open(get<S>(), [&] { get<S>().show(); });
    } else {
      show<S>({});
    }
  }

  template <std::derived_from<Screen> S>
  void show(const typename S::Params& params) {
    open(get<S>(), [&] { get<S>().show(params); });
  }

  /// Opens a screen through another entry function: `show(&svcNotice::error, {.msg = text})`.
  template <std::derived_from<Screen> S, typename Params>
  void show(void (S::*entry)(const Params&), const std::type_identity_t<Params>& params) {
    open(get<S>(), [&] { (get<S>().*entry)(params); });
  }

  /// `Result` is deduced so that the `{}` of `show<S>({})` cannot pass for a null entry.
  template <std::derived_from<Screen> S, std::same_as<void> Result>
  void show(Result (S::*entry)()) {
    open(get<S>(), [&] { (get<S>().*entry)(); });
  }

  /// The screen of an open key.
  Screen& screen(Scene key) const { return *screens_.at(key); }

  /// Harmless for a screen that is not open.
  void hide(Scene key);
  /// Closes the screen on top.
  void prev();
  /// Closes every screen, for a logout. Nothing opens meanwhile.
  void hide_all();
  bool closing_all() const { return closing_all_; }

  /// For listeners of `on_change` that last as long as the game.
  Lifetime lifetime() const { return scope.lifetime(); }

  /// The group of a layer, made again if something has cleared the stage.
  Handle<Group> layer(Layer layer) const;

  /// A control that another module points at, found by its name at any depth of an open screen's `GR`: nothing
  /// while the screen is closed or the control not drawn.
  Handle<> control(Scene key, std::string_view name) const;
  /// Where that control can be seen on the screen, through any nesting and scrolling: nothing while it cannot.
  std::optional<Bounds> control_bounds(Scene key, std::string_view name) const;

  bool is_showed(Scene key) const;
  std::optional<Scene> top() const;
  /// In the order of opening.
  const std::vector<Scene>& get_list() const { return open_; }
  const std::vector<HistoryEntry>& get_history() const { return history_; }

  /// After every opening and closing.
  Signal<> on_change;

 private:
  void open(Screen& screen, const Action& entry);

  std::map<Scene, std::unique_ptr<Screen>> screens_;
  mutable std::array<Handle<Group>, layer_count> layers_;
  std::vector<Scene> open_;
  std::vector<HistoryEntry> history_;
  bool closing_all_ = false;
};

}  // namespace brisolt
