/*
 * Builds the avatar and the VIP badge inside the top panel's group, placed by the panel's
 * background. Presses on either go through on_pick(), which obeys the panel's order_click lock. A
 * timer redraws the badge each second from CONFIG, so the VIP state runs out on screen without a
 * push, while the avatar's picture changes only through update_avatar().
 */
#include "panels/top/player_portrait.h"

#include "account/lib_avatars.h"
#include "chat/svc_new_chat.h"
#include "core/game.h"
#include "core/lib_scenes.h"
#include "core/net/lib_api.h"
#include "core/state/config.h"
#include "data/texts.h"
#include "economy/rewards/svc_vip_info.h"
#include "engine/scene/group.h"
#include "panels/svc_res.h"
#include "profile/svc_player.h"
#include "ui/kit/press.h"
#include "ui/svc_sound.h"

namespace brisolt {
namespace {

constexpr Millis second = 1000;
constexpr auto vip_on_picture = "interface/vip/vip_active.png";
constexpr auto vip_off_picture = "interface/vip/vip_off.png";

}  // namespace

// The badge is placed by the avatar's bounds, so the avatar has to be added first; both must exist
// before the updates write to them.
PlayerPortrait::PlayerPortrait(Game& owner, svcRes& panel) : Component(owner), panel_(panel) {
  add_avatar();
  add_vip_badge();
  update_avatar();
  UpdateVip();
  scope.every(second, [this] { UpdateVip(); });
}

void PlayerPortrait::update_avatar() {
  avatar_->set_picture(game.AVATARS.picture_of(game.CONFIG.avatar, game.CONFIG.user_info.profile.skin));
}

void PlayerPortrait::add_avatar() {
  const Bounds background = panel_.GUI.rect->bounds();
  avatar_ = panel_.GR->add_image({});
  const auto frame = panel_.GR->add_image("interface/fr_avatar.png", {.scale = background.width() * 0.0009});
  const Size size = frame->bounds().size();
  // On a tablet the frame stands outside the background, its right edge on the background's left
  // one. On a phone it starts at the group's x = 0: a frame 100 wide is centred at 50.
  frame->set_position(IS_IPAD ? background.left - size.width / 2 : size.width / 2, background.top + size.height / 2);
  frame->set_name("avatar");
  avatar_->set_size(size);
  avatar_->set_position(frame->position());

  on_pick(frame, [this] { game.SCENES.get<svcPlayer>().get_scene(); });
  panel_.GUI.frame = frame;
}

void PlayerPortrait::add_vip_badge() {
  const Bounds avatar = avatar_->bounds();
  vip_icon_ = panel_.GR->add_image(vip_off_picture, {.fit_width = avatar.width() * 1.3, .name = "vip badge"});
  const Point center{avatar.center().x, avatar.bottom + vip_icon_->shown_height() * 0.4};
  vip_icon_->set_position(center);
  vip_text_ = panel_.GR->add_text({}, {.size = vip_icon_->shown_height() / 2}, {.x = center.x, .y = center.y});
  vip_text_->shrink_to_fit({.width = vip_icon_->shown_width() * 0.58});
  on_pick(vip_icon_, [this] { show_vip_info(); });
}

void PlayerPortrait::on_pick(const Handle<>& node, Action action) {
  on_touch_down(node, [this, action = std::move(action)] {
    // Asked at the moment of the touch, so a lock taken after the panel was built still holds.
    if (!panel_.order_click) return;
    game.sound.click();
    action();
    game.chat.crutch_on_off(false);
  });
}

void PlayerPortrait::UpdateVip() {
  const VipInfo& vip = game.CONFIG.vip_info;
  // The end time is in milliseconds and game.now() in seconds: an end of 90000 keeps the badge lit
  // up to and including second 90.
  const bool active = game.now() <= vip.time / second;
  const std::string word = game.TEXTS("vip_info.vip");
  const auto* picture = active ? vip_on_picture : vip_off_picture;
  // This runs every second, so the picture is set only when the state has changed.
  if (vip_icon_->picture() != picture) vip_icon_->set_picture(picture);
  vip_text_->set_text(game.right_to_left() ? fmt::format("{} {}", vip.lvl, word) : fmt::format("{} {}", word, vip.lvl));
  vip_text_->set_color(rgb(active ? 0xf9ff99 : 0x9f9f9f));
}

void PlayerPortrait::show_vip_info() {
  // The guard ties the callback to this component's lifetime, since it uses `this` when the reply
  // comes.
  game.api.cgi_perform(game.cgi.vip.get_vip_config, scope.lifetime().guard([this](const Reply& reply) {
    // A failed reply, or one whose "taken" is true, opens nothing.
    if (reply.succeeded() && !reply.value<bool>("taken")) game.SCENES.show<svcVipInfo>({.response = reply});
  }));
}

}  // namespace brisolt
