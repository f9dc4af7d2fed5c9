/*
 * Queues socket messages in the outbox for players who are online, and builds the JSON objects
 * that report success or refusal.
 */
#include "server/realm.h"

namespace brisolt::server {

void Realm::push(Id player, std::string_view action, JsonObject fields) {
  if (online.contains(player)) outbox.push_back({player, fields.set("action", action).to_json()});
}

JsonObject success() { return JsonObject().set("success", 1); }

JsonObject refusal() { return JsonObject().set("success", 0); }

JsonObject refusal(int error) { return refusal().set("error", error); }

}  // namespace brisolt::server
