#include "chat/svc_chat_user_list.h"
#include "chat/svc_game_events_msg.h"
#include "chat/svc_list_chats.h"
#include "chat/svc_private_chat.h"
#include "pending/unbuilt.h"

namespace brisolt {

void svcGameEventsMsg::show(const Params&) { close_unbuilt(game, key); }

void svcPrivateChat::show(const Params&) { close_unbuilt(game, key); }
bool svcPrivateChat::CompareID(Id) const { return false; }
void svcPrivateChat::UpdateMsgFromServer() {}

void svcChatUserList::show(const Params&) { close_unbuilt(game, key); }

}  // namespace brisolt
