#pragma once

#include <string>

#include "core/component.h"
#include "engine/scene/nodes_fwd.h"

namespace brisolt {

class svcRes;

/// The player's avatar, which leads to the player's card, and the VIP badge under it.
class PlayerPortrait final : public Component {
 public:
  PlayerPortrait(Game& owner, svcRes& panel);

  void update_avatar();

 private:
  void add_avatar();
  void add_vip_badge();
  void on_pick(const Handle<>& node, Action action);
  void UpdateVip();
  void show_vip_info();

  svcRes& panel_;
  Handle<Image> avatar_;
  Handle<Image> vip_icon_;
  Handle<Text> vip_text_;
};

}  // namespace brisolt
