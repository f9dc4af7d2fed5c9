#pragma once

#include "server/realm.h"

namespace brisolt::server {

struct ItemUse {
  ItemId item = 0;
  Id target = 0;  ///< The army, for the potions that act on one.
};

/// Does what the item does. False, and no change, when it would do nothing. The caller takes the item.
bool apply_item(Realm& realm, Player& player, const ItemUse& use);

/// False when the cell is taken or an army is out.
bool teleport_castle(Realm& realm, Player& player, Point place);

}  // namespace brisolt::server
