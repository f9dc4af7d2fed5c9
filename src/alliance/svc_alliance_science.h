#pragma once

#include <optional>
#include <string>
#include <vector>

#include "alliance/rules/science.h"
#include "ui/kit/lazy_rows.h"
#include "ui/kit/shadowed_text.h"
#include "ui/kit/window.h"

namespace brisolt {

class Pane;

/// An alliance's sciences in three branches, its level and points; for its members the donations that earn the
/// points, the studies that spend them, and who gave what.
class svcAllianceScience final : public Window {
 public:
  static constexpr Scene key = Scene::ALLIANCE_SCIENCE;
  using Params = ScienceRecord;
  using Window::Window;

  void show(const Params& params);

 private:
  /// A line of the list: a branch's caption, or one of its sciences.
  struct Line {
    const ScienceBranch* branch = nullptr;
    int id = 0;  ///< 0 for the caption.
    std::string_view name;
  };

  void hide() override;
  void draw_header(const Pane& pane);
  void update(const Json* reply = nullptr);
  void draw_line(const Handle<Group>& row, const Line& line);
  void select(const Line& line);
  void tick();
  bool foreign() const;
  DurationWords words() const;
  /// How a button looks and sounds.
  struct ButtonLook {
    std::string name;
    std::string picture;  ///< While it may be used.
    Size size;
    std::string caption;
    double caption_size = 30;
    std::string pressed = "offers/green_btn_down.png";  ///< Pressed, and while it may not be used.
    std::string sound = "ui/click2.mp3";
    bool in_list = false;  ///< A finger that moves hands the touch to the list.
  };
  /// In its picture with a white caption while enabled, else in the disabled picture with a grey caption, ignoring
  /// touches. Pressed, it takes the disabled look; it acts when the finger lifts, wherever that is.
  Handle<Image> add_button(const Pane& pane, const ButtonLook& look, bool enabled, Action action);
  /// The screen's buttons may be used on the player's own alliance while no window is open.
  bool usable() const;
  void draw_header_buttons();

  /// The study and the donation lie on the learning panel, the donors' statistics on the information panel.
  Pane open_window(Size size, const std::string& caption,
                   const std::string& panel_picture = "interface/alliance/learn_pnl.jpg");
  void close_window();
  void ask_study(int id);
  void show_study(int id, const StudyCost& cost);
  void ask_donation();
  void show_donation(const std::vector<DonationOption>& options);
  void check_donation();
  bool may_donate(const DonationOption& option) const;
  void donate(std::size_t number, const DonationOption& option);
  void fly_out(std::size_t number, const DonationOption& option, int coef);
  /// Now and then a shine runs along the running study's fill.
  void shine(const Pane& row, double done);
  void ask_donors();

  ScienceRecord record_;
  std::vector<Line> lines_;
  std::optional<LazyRows> rows_;
  int selected_ = 0;
  int shine_count_ = 0;  ///< Drawings of a running row since the last shine.
  std::vector<DonationOption> options_;
  std::vector<bool> donating_;

  struct {
    Handle<ShadowedText> level, points, exp, aviable, upoints;
    Handle<Image> bar;
    Handle<ShadowedText> about_name;
    Handle<Text> about;
    Handle<Group> window, panel;
    Handle<Group> header_buttons;
    Handle<ScrollView> list;
    Handle<Image> shine;
    std::vector<Handle<Group>> prices;
    std::vector<Handle<Image>> price_buttons;
    std::vector<Handle<>> price_marks;  ///< Each option's coin and amount.
    Handle<ShadowedText> window_aviable;
  } GUI;
};

}  // namespace brisolt
