/*
 * Overwrites the configured chat role and ban on Windows, and leaves them alone elsewhere.
 */
#include "chat/chat_panel_place.h"

#include "core/game.h"
#include "core/lib_platform_info.h"
#include "core/state/config.h"

namespace brisolt {

void grant_desktop_chat_role(Game& game) {
  if (!game.pInfo.is_win) return;
  game.CONFIG.chat_role = 3;
  game.CONFIG.chat_ban = 0;
}

}  // namespace brisolt
