#include "chat/svc_chat_user_list.h"
#include "chat/svc_game_events_msg.h"
#include "pending/unbuilt.h"

namespace brisolt {

void svcGameEventsMsg::show(const Params&) { close_unbuilt(game, key); }

void svcChatUserList::show(const Params&) { close_unbuilt(game, key); }

}  // namespace brisolt
