/*
 * Builds the bottom panel's buttons from one table and turns a touch into a delayed action. A
 * press lights the button, covers the screen with an unseen veil and, when the flash ends, clears
 * both before it calls the owner's callback. A separate, longer timer refuses further presses.
 * Pictures and labels are kept by button, and the pictures are also handed to the panel.
 */
#include "panels/bottom/main_buttons.h"

#include "chat/svc_new_chat.h"
#include "core/game.h"
#include "core/lib_navigation.h"
#include "core/lib_scenes.h"
#include "data/texts.h"
#include "engine/scene/group.h"
#include "panels/svc_down_panel.h"
#include "ui/kit/look.h"
#include "ui/kit/press.h"
#include "ui/kit/veil.h"
#include "ui/svc_sound.h"

namespace brisolt {
namespace {

using Buttons = svcDownPanel::Buttons;

// The last field names the member of the panel's buttons that receives the picture, so one loop
// can fill them all.
struct Layout {
  MainButton button;
  const char* key;
  double x;  ///< As a share of the screen's width.
  Handle<Image> Buttons::*handle;
};

// Each MainButton needs a row, because entries_ is filled from here and raise_labels goes through
// all of it. Town and map share a place, as do market and market_get, so swap_in must show one of
// each pair.
constexpr Layout layouts[] = {{MainButton::town, "town", 0.09, &Buttons::town},
                              {MainButton::map, "map", 0.09, &Buttons::map},
                              {MainButton::mails, "mails", 0.26, &Buttons::mails},
                              {MainButton::items, "items", 0.43, &Buttons::items},
                              {MainButton::alliance, "alliance", 0.58, &Buttons::alliance},
                              {MainButton::market, "market", 0.74, &Buttons::market},
                              {MainButton::market_get, "market_get", 0.74, &Buttons::market_get},
                              {MainButton::event, "event", 0.91, &Buttons::event}};

constexpr Millis flash_time = 100;
// Longer than the flash: an action runs after 100 ms, but the next press is taken only after 500
// ms.
constexpr Millis lock_time = 500;

Color label_color(MainButton button) { return button == MainButton::market_get ? rgb(0xaddd19) : white; }

}  // namespace

MainButtons::MainButtons(Game& owner, svcDownPanel& panel, OnPress on_press)
    : Component(owner), panel_(panel), on_press_(std::move(on_press)) {
  for (const Layout& layout : layouts) {
    const std::string name = fmt::format("btn_{}", layout.key);
    const auto picture =
        panel.gr->add_image("interface/" + name + ".png", {.x = FULL_W * layout.x, .y = FULL_H * 0.95, .name = name});
    on_touch_down(picture, [this, button = layout.button] { press(button); });
    entry(layout.button).picture = panel.gui_btn.*layout.handle = picture;
  }
  // A second pass, so that the labels are added after all the pictures and lie over them.
  for (const Layout& layout : layouts) {
    const auto label = panel.gr->add_text({}, {.font = font_title, .size = FULL_H * (SAFE_Y > 0 ? 0.0185 : 0.02)},
                                          {.x = FULL_W * layout.x, .y = FULL_H * 0.983});
    label->shrink_to_fit({.width = FULL_W * 0.14});
    on_touch_down(label, [this, button = layout.button] { press(button); });
    entry(layout.button).label = label;
    // Sets the resting size and colour. It needs both the picture and the label, so it cannot run
    // in the first loop.
    set_lit(layout.button, false);
  }
  refresh_language();
}

// The veil's group hangs in the loading layer, not in the panel, and the timer that would remove
// it belongs to this component. Left there, it would go on blocking touches.
MainButtons::~MainButtons() { pending_->remove(); }

void MainButtons::swap_in(MainButton shown, MainButton hidden) {
  set_visible(shown, true);
  set_visible(hidden, false);
}

void MainButtons::raise_labels() {
  for (Entry& each : entries_) each.label->to_front();
}

void MainButtons::refresh_language() {
  for (const Layout& layout : layouts) entry(layout.button).label->set_text(game.TEXTS("btn_main", layout.key));
}

void MainButtons::set_visible(MainButton button, bool visible) {
  entry(button).picture->set_visible(visible);
  entry(button).label->set_visible(visible);
}

void MainButtons::press(MainButton button) {
  if (!panel_.order_click || order_btn_list_.running()) return;
  game.chat.crutch_on_off(false);
  // The timer has nothing to do at its end; only whether it is running matters.
  order_btn_list_ = scope.after(lock_time, [] {});
  game.sound.play({.file = panel_click});

  set_lit(button, true);
  // Until the press acts, the screen takes no other touch and the back key does nothing: what they opened meanwhile
  // would lie under the screen that the press brings, or lose the screen that it was opened on.
  pending_ = game.SCENES.layer(Layer::loading)->add_group({.name = "pressed main button"});
  add_veil(game, pending_, 0);
  // The hold lasts as long as the group, so removing the group also gives the back key back.
  game.navigation.order_back.hold(pending_->scope().lifetime());
  scope.after(flash_time, [this, button] {
    // Removed before the callback runs, so pressed() is already false and no veil lies over what
    // the callback opens.
    pending_->remove();
    set_lit(button, false);
    // These two unlock the buttons as soon as they act, so the next press need not wait out the
    // remaining 400 ms.
    if (button == MainButton::town || button == MainButton::market_get) order_btn_list_.cancel();
    on_press_(button);
  });
}

void MainButtons::set_lit(MainButton button, bool lit) {
  // Buttons rest a little smaller where the screen has a safe margin, but a lit one grows to 0.07
  // of the height either way.
  const double resting_side = SAFE_Y > 0 ? 0.063 : 0.068;
  const double side = FULL_H * (lit ? 0.07 : resting_side);
  const auto& [picture, label] = entry(button);
  picture->set_size({side, side});
  picture->set_filter(lit ? Filter(filter::Brightness{0.3}) : Filter());
  label->set_color(lit ? rgb(0xff0000) : label_color(button));
}

}  // namespace brisolt
