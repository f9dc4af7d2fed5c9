#include "chat/svc_chat_user_list.h"
#include "chat/svc_list_chats.h"
#include "chat/svc_mails.h"
#include "chat/svc_new_chat.h"
#include "chat/svc_private_chat.h"
#include "pending/unbuilt.h"

namespace brisolt {

Handle<Group> svcNewChat::createInterface(const Handle<Group>&) { return {}; }
void svcNewChat::create() {}
void svcNewChat::visible(bool) {}
void svcNewChat::hide() {}
bool svcNewChat::showed() const { return false; }
void svcNewChat::clear(ChatRoom) {}
void svcNewChat::callback_button(ChatRoom) {}

void svcMails::show() { close_unbuilt(game, key); }
void svcMails::refresh() {}

void svcListChats::UpdateListChats() {}

bool svcPrivateChat::CompareID(Id) const { return false; }
void svcPrivateChat::UpdateMsgFromServer() {}

void svcChatUserList::show(const Params&) { close_unbuilt(game, key); }

}  // namespace brisolt
