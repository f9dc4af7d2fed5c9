/*
 * Opening the chat's user list passes straight to close_unbuilt().
 */
#include "chat/svc_chat_user_list.h"
#include "pending/unbuilt.h"

namespace brisolt {

void svcChatUserList::show(const Params&) { close_unbuilt(game, key); }

}  // namespace brisolt
