#pragma once

#include <memory>
#include <optional>

#include "alliance/rules/alliance_card.h"
#include "alliance/rules/alliance_settings.h"
#include "ui/kit/shadowed_text.h"
#include "ui/kit/window.h"

namespace brisolt {

class Pane;
class TextInput;

/// The player's alliance's treasury and log, and for its Leader and Lords the gold transfer, the tax and recruiting.
class svcAllianceSettings final : public Window {
 public:
  static constexpr Scene key = Scene::ALLIANCE_SETTINGS;
  using Window::Window;

  /// The card's own record, into which the changes are written.
  using Params = std::shared_ptr<AllianceCard>;
  void create(const Params& card);
  /// Draws what changes again and reloads the log; unless `is_fresh`, reads the record again first.
  void refresh(bool is_fresh = false);

 private:
  struct StepperRow {
    Stepper stepper;
    Handle<Group> row;
    Handle<ShadowedText> label;
    Handle<Image> minus, plus, ok;
  };

  void hide() override;
  bool has_rights() const;
  void read_card();
  void draw_treasury(const Pane& pane);
  void draw_log(const Pane& pane);
  StepperRow draw_stepper(const Pane& pane, const std::string& name, Action commit);
  void show_stepper(StepperRow& row, bool is_tax);
  void step(StepperRow& row, bool is_tax, int direction);
  void load_log();

  void commit_tax();
  void switch_recruiting();
  void commit_level();

  void open_transfer();
  void draw_members(const std::vector<MemberProfile>& members);
  /// A finger came down on a member's row.
  void touch_member(Id member);
  /// The finger left that row, lifted or taken by the list.
  void let_go_member(Id member);
  /// It lifted there.
  void choose(Id member);
  void look_member(Id member, bool chosen, double alpha);
  void send_gold();
  void close_transfer();

  Params card_;
  bool recruiting_ = false;
  StepperRow tax_, level_;
  std::optional<Id> receiver_;
  bool unchoosing_ = false;  ///< The finger came down on the chosen row, which lifting leaves unchosen.

  struct {
    Handle<Group> chest_place;
    Handle<ShadowedText> treasury, recruiting;
    Handle<Text> log;
    Handle<ScrollView> log_view;
    Handle<Image> recruiting_switch;
    Handle<Group> transfer;
    Handle<ScrollView> members;
    Handle<TextInput> amount;
  } GUI;
};

}  // namespace brisolt
