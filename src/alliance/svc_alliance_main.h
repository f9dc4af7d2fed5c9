#pragma once

#include <memory>

#include "alliance/rules/alliance_card.h"
#include "ui/kit/shadowed_text.h"
#include "ui/kit/window.h"

namespace brisolt {

class Pane;
class TextInput;

/// Whose rank an alliance card fetched by its id is opened with.
enum class CardRank { none, viewers };

/// Fetches an alliance's record by its id and opens its card, naming the record's own leader and member count: the
/// player card opens it with the rank 0, the hall of fame with the viewer's rank there.
void open_alliance_by_id(Game& game, Id alliance, CardRank rank);

/// An alliance's card: its flag, figures and motto, and the way to its members and, as the viewer's rank allows, to
/// its affairs; or, for one without an alliance, the way to ask to join it.
class svcAllianceMain final : public Window {
 public:
  static constexpr Scene key = Scene::ALLIANCE_MAIN;
  using Params = AllianceCard;
  using Window::Window;

  void create(const Params& params);

  /// The record that the card was opened with, as its settings have changed it since.
  const std::shared_ptr<AllianceCard>& card() const { return card_; }
  /// After the settings have changed the tax.
  void show_tax(double taxes);

 private:
  void hide() override;
  void draw_figures(const Pane& pane);
  void draw_motto(const Pane& pane);
  void draw_buttons(const Pane& pane, CardView view);
  void act(CardButton button);

  void open_members();
  void open_battle_log();
  void open_science();
  void open_store();

  /// While the motto is edited, the back key cancels the editing, as the cancel button does.
  void back_key() override;
  void edit_motto();
  void cancel_motto();
  void end_motto_editing();
  void send_motto();

  std::shared_ptr<AllianceCard> card_ = std::make_shared<AllianceCard>();

  struct {
    Handle<Text> motto;
    Handle<ShadowedText> taxes;
    Handle<Group> editor;
    Handle<Image> motto_edit;
    Handle<TextInput> motto_box;
  } GUI;
  std::string remembered_motto_;
};

}  // namespace brisolt
