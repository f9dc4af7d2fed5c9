#pragma once

#include <optional>

#include "core/component.h"
#include "core/load_step.h"
#include "core/state/battle_report.h"

namespace brisolt {

class Json;

/// The battle and activity reports of the signed-in account, kept in the options file under its token, with all that
/// storing a report does to the player: experience, the level gift, tasks, the mark on the mail button.
class libBattleReports final : public Component {
 public:
  using Component::Component;

  /// The current account's reports. Made empty when it has none.
  BattleList& list();

  /// A report from one of the server's forms, or nothing for a message that is none. Unless it is `in_chat`, the
  /// player's armies take the load and the wounded that it names: only a report that has just been pushed may do that.
  std::optional<BattleReport> norm_battle(const Json& message, bool in_chat = false);

  /// Stores a pushed report unread, with its consequences.
  void add(BattleReport report);
  /// Fetches one report and stores it.
  void get_report_by_id(Id id);
  /// Looks the stored battles over again, then fetches and stores the reports that the player has missed. It
  /// succeeds whatever the server says.
  void get_server_list(const LoadStep& step = {});

  /// Unread battles and unread activity reports. They follow the stored flags, so a restart and a change of account
  /// leave them right.
  int not_read_server();
  int not_read_oper();

 private:
  void store_fetched_reply(const Json& reports);
  void claim_gains(const BattleReport& report);
  void report_task_events(const BattleReport& report);
  void mark_attention();
};

}  // namespace brisolt
