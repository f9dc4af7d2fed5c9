/*
 * Catches the first unhandled error, mails a report about it and then offers the player a box that
 * quits the game. The constructor registers `error_handler`, which stops listening, builds the
 * text with `report` and passes it to `send_msg`. When the mail service answers, `tell` shows the
 * box for success or failure. What runs after the sending holds on to the game and not to this
 * module.
 */
#include "account/lib_crash_mail.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include "core/game.h"
#include "core/lib_scenes.h"
#include "core/state/config.h"
#include "core/svc_loader.h"
#include "data/texts.h"
#include "engine/base/random.h"
#include "engine/base/unhandled_errors.h"
#include "engine/device/device.h"
#include "engine/device/services.h"
#include "engine/engine.h"
#include "ui/boxes/svc_message.h"

#ifndef BRISOLT_VERSION
// Lets the file compile when the build defines no version; the report's version is then blank.
#define BRISOLT_VERSION ""
#endif

namespace brisolt {
namespace {

std::string indented(const nlohmann::json& value) { return value.dump(2); }

/// Outlives the module, which a crash may take down with it.
void tell(Game& game, bool is_error) {
  // Chooses the set of texts: ".1" is the title, ".2" the message and ".3" the button.
  const std::string group = is_error ? "debug_error" : "debug_success";
  game.SCENES.show(
      &svcMessage::show,
      {.title = game.TEXTS(group + ".1"),
       .text = game.TEXTS(group + ".2"),
       .btn = {{.key = "ok", .title = game.TEXTS(group + ".3"), .event = [&engine = game.engine] { engine.quit(); }}},
       .is_top = true});
}

}  // namespace

std::string libCrashMail::report(const std::string& message, const std::string& trace) const {
  const DeviceInfo& device = game.engine.device.info();
  nlohmann::json history = nlohmann::json::array();
  const auto& all = game.SCENES.get_history();
  // The sizes are unsigned: with fewer entries than `last_scenes` the subtraction would wrap round
  // to a huge index, so a short history is taken from its start.
  const std::size_t from = all.size() > last_scenes ? all.size() - last_scenes : 0;
  for (std::size_t i = from; i < all.size(); ++i) {
    history.push_back({{"scenes", name_of(all[i].scenes)},
                       {"action", all[i].action == libScenes::HistoryEntry::Action::show ? "show" : "hide"}});
  }
  nlohmann::json open = nlohmann::json::array();
  for (const Scene key : game.SCENES.get_list()) open.push_back(name_of(key));
  // The login appears only as "***" or as nothing, which tells whether there was one without
  // giving it away.
  return fmt::format(
      "APP NAME: Brisolt\nVERSION: {}\nARCHITECTURE: {}\nENVIRONMENT: {}\nPLATFORM: {}\nMODEL: {}\n\n"
      "NICKNAME: {}\nMAIL: {}\n\nHISTORY:\n{}\n\nOPEN SCENES:\n{}\n\n{}\n\n{}",
      BRISOLT_VERSION, device.architecture, device.environment, device.platform_name, device.model,
      game.CONFIG.user_info.profile.nickName, game.CONFIG.login.empty() ? "" : "***", indented(history), indented(open),
      message, trace);
}

libCrashMail::libCrashMail(Game& owner) : Component(owner) {
  // `listens_` is not set here, so the destructor leaves the engine's error handling alone.
  if (game.engine.device.info().environment == "simulator") return;
  listens_ = true;
  game.engine.errors.listen([this](const UnhandledErrors::Error& error) { error_handler(error.message, error.trace); });
}

libCrashMail::~libCrashMail() {
  // After a handled error the flag is already cleared, so listening is not stopped a second time.
  if (listens_) game.engine.errors.stop();
}

void libCrashMail::error_handler(const std::string& message, const std::string& trace) {
  // Cleared below before the mail goes out, so a further call sends no second report.
  if (!is_send_) return;
  game.SCENES.get<svcLoader>().mini_load_hide();
  // Later errors end the game, as they would without this module.
  if (std::exchange(listens_, false)) game.engine.errors.stop();
  is_send_ = false;
  // The random part helps to tell apart reports from the same second. A clock at 1,700,000,000
  // with 5,000 added gives 1,700,005,000, so the number is not the exact time of the error.
  const auto number = game.engine.clock.wall_seconds() + game.engine.random.between(1000, 100'000);
  // The report is put together before the box opens, so its scene lists show the game as the error
  // left it.
  send_msg({.subject = fmt::format("Brisolt Error! ({})", number),
            .text = report(message, trace),
            .event = [&game = game](bool is_error) { tell(game, is_error); }});
}

void libCrashMail::send_msg(Mail mail) {
  if (mail.text.empty()) mail.text = "This is the text version of the email.";
  // The service says whether the mail was sent, the callback asks whether it failed, hence the
  // negation: `sent` true becomes `is_error` false.
  game.engine.device.mail().send({.subject = mail.subject, .text = mail.text},
                                 [event = std::move(mail.event)](bool sent) {
                                   if (event) event(!sent);
                                 });
}

}  // namespace brisolt
