#pragma once

#include <string>
#include <vector>

#include "core/state/reference_rows.h"
#include "ui/kit/pane.h"
#include "ui/kit/shadowed_text.h"
#include "ui/kit/window.h"

namespace brisolt {

class TextInput;

/// The player's skin and nickname: skins are worn and bought in a carousel, and the nickname is changed with a rename
/// potion or for rubies. Only the own card opens it, and it redraws the card when it closes.
class svcCustomProfile final : public Window {
 public:
  static constexpr Scene key = Scene::PROFILE_SETTINGS;
  using Window::Window;

  struct Params {
    std::string type = "SC";
    std::string mode = "edit";
    int skin = 2;                   ///< The worn one.
    Handle<ShadowedText> obj_name;  ///< The opener's nickname line, which a rename rewrites.
    Action func;                    ///< Called after the screen has closed.
  };
  void create(const Params& params);

  /// The id of the skin in the middle of the carousel.
  int shown_skin() const;

 private:
  void hide() override;

  void draw_nickname_row();
  void draw_button_row();
  void draw_carousel();
  void refresh_skin(int step);
  void buy();
  void useSkin(int skin);
  void rename();
  void change_name(const std::string& name);
  void ask(const std::string& price_line, const std::string& icon, double scale, Action yes);
  void start_fog(bool first);

  Params params_;
  Pane body_;
  std::vector<SkinRow> crs;
  int cur_skin = 1;
  std::string old_name;

  struct {
    Handle<Group> skins;
    Handle<Group> fog;
    Handle<Image> backdrop;
    Handle<Image> avatar;
    Handle<Image> wear;
    Handle<Image> buy;
    Handle<ShadowedText> wear_label;
    Handle<ShadowedText> buy_label;
    Handle<Image> ruby;
    Handle<ShadowedText> price;
    Handle<TextInput> name;
  } GUI;
};

}  // namespace brisolt
