#pragma once

#include <array>
#include <functional>

#include "core/component.h"
#include "engine/scene/nodes_fwd.h"

namespace brisolt {

class svcDownPanel;

enum class MainButton { town, map, mails, items, alliance, market, market_get, event };

/// The sound of the bottom panel's controls.
inline constexpr auto panel_click = "ui/click2.mp3";

/// The eight labelled buttons of the bottom panel. A press flashes its button, locks them all for a moment, and acts at
/// the end of the flash.
class MainButtons final : public Component {
 public:
  using OnPress = std::function<void(MainButton)>;

  MainButtons(Game& owner, svcDownPanel& panel, OnPress on_press);
  ~MainButtons() override;

  /// Whether a button has been pressed and waits for the end of its flash to act. Meanwhile nothing else on the screen
  /// takes a touch or the back key.
  bool pressed() const { return static_cast<bool>(pending_); }

  /// Two buttons share a place: this shows one of them.
  void swap_in(MainButton shown, MainButton hidden);
  void refresh_language();
  /// Labels stay readable over a ring or a flash that is added to the panel later.
  void raise_labels();

 private:
  struct Entry {
    Handle<Image> picture;
    Handle<Text> label;
  };

  Entry& entry(MainButton button) { return entries_[static_cast<std::size_t>(button)]; }
  void set_visible(MainButton button, bool visible);
  void press(MainButton button);
  void set_lit(MainButton button, bool lit);

  svcDownPanel& panel_;
  OnPress on_press_;
  std::array<Entry, 8> entries_;
  Timer order_btn_list_;   ///< Presses are ignored while it runs.
  Handle<Group> pending_;  ///< Over everything while a press waits out its flash.
};

}  // namespace brisolt
