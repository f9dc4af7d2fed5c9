#include "core/state/dialogs.h"
#include "server/handlers/handlers.h"

namespace brisolt::server {
namespace {

constexpr std::size_t longest_feedback = 16 << 10;
constexpr std::size_t most_feedback = 200;

JsonObject feedback(Call& call, Player& player) {
  Feedback note{player.id, call.text("name"), call.text("mail"), call.text("message")};
  if (note.message.empty() || note.name.size() + note.mail.size() + note.message.size() > longest_feedback)
    return refusal();
  auto& notes = call.realm.world.feedback;
  if (notes.size() >= most_feedback) notes.erase(notes.begin());
  notes.push_back(std::move(note));
  return success();
}

/// The scout reports that the player has not fetched yet, each once, with `content` as JSON text.
JsonObject get_event_scout(Call&, Player& player) {
  std::vector<JsonObject> rows;
  for (StoredReport& report : player.scout_reports) {
    if (report.delivered) continue;
    report.delivered = true;
    rows.push_back(JsonObject().set("id", report.id).set("date", report.date).set("content", report.content));
  }
  return success().set("battles", rows);
}

}  // namespace

void add_message_handlers(Routes& routes) {
  const libCgiApi& cgi = routes.cgi;
  routes.on(cgi.users.feedback, feedback);
  routes.on(cgi.scout.get_event_scout, get_event_scout);
  // Nobody can write a mail or hold a tournament yet.
  routes.on(cgi.mails.get_premail, [](Call&, Player&) { return success().set_all(Json::parse(to_json(Dialogs{}))); });
  routes.on(cgi.mails.get_dialog, [](Call&, Player&) { return success(); });
  routes.on(cgi.mails.delete_, [](Call&, Player&) { return success().set_all(Json::parse(to_json(Dialogs{}))); });
  routes.on(cgi.mails.get_number, [](Call&, Player&) { return success().set("nmb", 0); });
  routes.on(cgi.game_events, [](Call&, Player&) { return success().set("events", std::vector<Json>{}); });
}

}  // namespace brisolt::server
