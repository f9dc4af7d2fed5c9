#pragma once

#include <cstdint>
#include <optional>

#include "profile/card_equipment.h"
#include "profile/card_info_tab.h"
#include "profile/rules/player_card.h"
#include "ui/kit/window.h"

namespace brisolt {

/// A player's card: the figure with the equipment on one tab, the statistics and medals on the other. The own card
/// leads to the leaderboards, the profile, the settings, the forge and the skills; another player's to a letter.
class svcPlayer final : public Window {
 public:
  static constexpr Scene key = Scene::PLAYER;
  using Params = PlayerCard;
  explicit svcPlayer(Game& owner);

  /// Fetches a card and shows it: without an id, the player's own. A newer call ends the wait of an older one. After a
  /// failure the card that was open stays, `onComplete` is never called, and `onFailed` is.
  void get_scene(std::optional<Id> id = {}, const Action& onComplete = {}, const Action& onFailed = {});
  /// Fetches the skills, and redraws the badge of free skill points on an open own card.
  void refresh_free();
  /// Redraws the figure and the experience stripe, after the profile settings have closed.
  void refresh();

  /// Only `get_scene` opens the card.
  void show(const PlayerCard& card);

  enum class Tab { hero, info };
  Tab tab() const { return tab_; }
  const PlayerCard& card() const { return card_; }
  const CardInfoTab& info() const { return info_; }

 private:
  void leave() override;
  void hide() override;

  bool own() const { return !card_.is_stranger; }
  int skin() const;
  std::string nickname() const;

  void draw_tabs(const Pane& body);
  void select(Tab tab, bool with_sound);
  void draw_own_controls(const Pane& body);
  void draw_stranger_controls(const Pane& body);
  void draw_experience(const Pane& body);
  void draw_flag(const Pane& body);
  void draw_figure();
  void draw_badge(Amount free_points);
  void resize_stripe();

  void open_rating();
  void open_alliance();
  void write_letter();

  PlayerCard card_;
  std::uint64_t wait_ = 0;  ///< The call of `get_scene` whose replies count.
  Tab tab_ = Tab::hero;
  CardEquipment equipment_;
  CardInfoTab info_;
  Handle<Group> hero_;  ///< What the `hero` tab alone shows.
  Pane body_;

  struct {
    Handle<ShadowedText> title;  ///< The nickname.
    Handle<Image> figure;
    Handle<Image> skills;
    Handle<Group> badge;
    Handle<Image> stripe;
    double stripe_width = 0;
    std::array<Handle<Image>, 2> tab_buttons;
    std::array<Handle<ShadowedText>, 2> tab_labels;
  } GUI;
};

}  // namespace brisolt
