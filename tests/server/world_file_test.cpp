#include <fcntl.h>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <csignal>
#include <functional>
#include <mutex>
#include <nlohmann/json.hpp>
#include <random>
#include <regex>
#include <thread>

#include "engine/base/files.h"
#include "server/server_fixture.h"
#include "server/state/ledger.h"
#include "server/state/world_file.h"
#include "server/tables/item_ids.h"

namespace {

/// The renames and the syncs of one folder that this process makes while it is watched, in their order: the system's
/// own calls stand in for them here, and pass each on.
struct FolderWrites {
  std::mutex mutex;
  std::optional<ino_t> folder;
  std::vector<std::string> seen;
} folder_writes;

void note_rename(const char* to) {
  const std::lock_guard lock(folder_writes.mutex);
  if (folder_writes.folder)
    folder_writes.seen.push_back(std::string("rename ") + std::filesystem::path(to).filename().c_str());
}

}  // namespace

extern "C" int rename(const char* from, const char* to) noexcept {
  note_rename(to);
  return static_cast<int>(::syscall(SYS_renameat2, AT_FDCWD, from, AT_FDCWD, to, 0));
}

extern "C" int renameat(int from_folder, const char* from, int to_folder, const char* to) noexcept {
  note_rename(to);
  return static_cast<int>(::syscall(SYS_renameat2, from_folder, from, to_folder, to, 0));
}

extern "C" int fsync(int file) {
  struct stat status {};
  if (::fstat(file, &status) == 0 && S_ISDIR(status.st_mode)) {
    const std::lock_guard lock(folder_writes.mutex);
    if (folder_writes.folder == status.st_ino) folder_writes.seen.emplace_back("sync");
  }
  return static_cast<int>(::syscall(SYS_fsync, file));
}

namespace brisolt::server {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing::HasSubstr;

/// Files grow no larger than this while it lives, as on a full disk.
class FullDisk {
 public:
  explicit FullDisk(std::uintmax_t bytes) : ignored_(std::signal(SIGXFSZ, SIG_IGN)) {
    ::getrlimit(RLIMIT_FSIZE, &before_);
    rlimit full = before_;
    full.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &full);
  }
  ~FullDisk() {
    ::setrlimit(RLIMIT_FSIZE, &before_);
    std::signal(SIGXFSZ, ignored_);
  }
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;

 private:
  rlimit before_{};
  void (*ignored_)(int);
};

/// The message of what the call threw, or nothing when it did not throw.
template <typename Call>
std::string thrown_by(Call call) {
  try {
    call();
  } catch (const std::runtime_error& error) {
    return error.what();
  }
  return {};
}

/// A restart: both tables read anew what the world file holds of the first.
template <typename Entry>
void restart(Ledger<Entry>& table, Ledger<Entry>& table_copy) {
  Ledger<Entry> read;
  ASSERT_TRUE(read.read(Json::parse(table.to_json())));
  table = read;
  table_copy = read;
}

TEST(Ledgers, TheirChangesMakeAnEarlierCopyWhatTheyAre) {
  Ledger<int> table, table_copy;
  Chronicle<int> list, list_copy;
  std::minstd_rand dice(7);
  for (int step = 0; step < 2000; ++step) {
    const int value = static_cast<int>(dice() % 40);
    const std::size_t position = list.empty() ? 0 : dice() % list.size();
    switch (dice() % 9) {
      case 0: table[value] = step; break;
      case 1: table.erase(value); break;
      case 2:
        if (int* entry = table.get(value)) ++*entry;
        break;
      case 3: table.erase_if([&](const auto& entry) { return entry.second % 7 == value % 7; }); break;
      case 4: list.push_back(step); break;
      case 5:
        if (!list.empty()) list.at(position) = step;
        break;
      case 6:
        if (!list.empty()) list.erase(list.begin() + static_cast<std::ptrdiff_t>(dice() % 3 == 0 ? 0 : position));
        break;
      case 7: list.erase_if([&](int entry) { return entry % 11 == value % 11; }); break;
      case 8: list.change_if([&](int entry) { return entry % 5 == value % 5; }, [](int& entry) { entry += 3; }); break;
    }
    if (dice() % 4 != 0) continue;
    if (table.has_changes()) {
      ASSERT_TRUE(table_copy.apply(Json::parse(table.take_changes())));
    }
    if (list.has_changes()) {
      ASSERT_TRUE(list_copy.apply(Json::parse(list.take_changes())));
    }
    ASSERT_EQ(table_copy.to_json(), table.to_json()) << "at step " << step;
    ASSERT_EQ(list_copy.to_json(), list.to_json()) << "at step " << step;
    EXPECT_TRUE(table.take_changes().empty());
  }
}

TEST(Ledgers, AnAllianceIsJournaledWholeOnceAndThenByWhatChangedInItsRanks) {
  Ledger<Alliance> table, table_copy;
  std::minstd_rand dice(11);
  for (Id id = 1; id <= 3; ++id) table[id] = {.id = id, .name = "Clan" + std::to_string(id)};
  for (Id member = 100; member < 1100; ++member) table.at(1).permission[member] = 4;
  ASSERT_TRUE(table_copy.apply(Json::parse(table.take_changes())));
  std::size_t longest_join = 0;
  for (int step = 0; step < 600; ++step) {
    const Id id = 1 + static_cast<Id>(dice() % 4);
    const Id member = 100 + static_cast<Id>(dice() % 1200);
    const bool is_join = dice() % 6 != 0 && table.contains(id);
    if (is_join) {
      table.at(id).permission[member] = static_cast<int>(dice() % 5);
    } else {
      switch (dice() % 5) {
        case 0: table[id] = {.id = id, .name = "Anew"}; break;
        case 1: table.erase(id); break;
        case 2:
          if (Alliance* alliance = table.get(id)) alliance->permission.erase(member);
          break;
        case 3:
          if (Alliance* alliance = table.get(id)) alliance->gold += 5;
          break;
        case 4: ASSERT_NO_FATAL_FAILURE(restart(table, table_copy)); break;
      }
    }
    if (!table.has_changes()) continue;
    const std::string changes = table.take_changes();
    if (is_join && id == 1 && changes.find("\"set\":{\"1\"") == std::string::npos) {
      longest_join = std::max(longest_join, changes.size());
    }
    ASSERT_TRUE(table_copy.apply(Json::parse(changes))) << changes;
    ASSERT_EQ(table_copy.to_json(), table.to_json()) << "at step " << step;
  }
  // A join to the alliance of a thousand is written as its one rank, not as the thousand.
  EXPECT_GT(longest_join, 0U);
  EXPECT_LT(longest_join, 400U);
  // What an older line holds, an alliance whole, is still read.
  ASSERT_TRUE(table_copy.apply(Json::parse(R"({"set":{"9":{"id":9,"permission":{"5":2}}},"gone":[]})")));
  EXPECT_EQ(table_copy.get(9)->permission.of(5), 2);
  // And a change to an entry that is not there is refused.
  EXPECT_FALSE(
      table_copy.apply(Json::parse(R"({"set":{},"gone":[],"patch":{"77":{"rest":{"id":77},"set":{},"gone":[]}}})")));
}

TEST(Ledgers, AnEntryIsWrittenWholeOnceAndThenAsTheFieldsThatChangedAloneOrNotAtAll) {
  Ledger<Player> table, table_copy;
  std::minstd_rand dice(5);
  for (int step = 0; step < 600; ++step) {
    const Id id = 1 + static_cast<Id>(dice() % 4);
    Player* player = table.get(id);
    switch (dice() % 7) {
      case 0: table[id] = {.id = id, .avatar = std::to_string(step)}; break;
      case 1: table.erase(id); break;
      case 2:
        if (player) player->progress.tutorial = std::to_string(step);
        break;
      case 3:
        if (player) player->market_order = MarketOrder{.res = "gold", .quantity = step};
        break;
      case 4:
        if (player) player->market_order.reset();
        break;
      case 5: break;  // Handed out, and left as it was.
      case 6: ASSERT_NO_FATAL_FAILURE(restart(table, table_copy)); break;
    }
    const std::string changes = table.take_changes();
    if (!changes.empty()) {
      ASSERT_TRUE(table_copy.apply(Json::parse(changes))) << changes;
    }
    ASSERT_EQ(table_copy.to_json(), table.to_json()) << "at step " << step;
  }

  table[9] = {.id = 9, .avatar = "face.png"};
  table.at(9).res["gold"] = 5;
  EXPECT_THAT(table.take_changes(), HasSubstr(R"("set":{"9":{)"));
  // Handed out and changed in nothing, it is not written again; changed, it is written as what changed alone.
  table.at(9);
  EXPECT_EQ(table.take_changes(), "");
  table.at(9).res["gold"] = 6;
  table.at(9).market_order = MarketOrder{.res = "gold", .quantity = 1};
  EXPECT_EQ(table.take_changes(), R"({"set":{},"gone":[],"fields":{"9":{"res":{"gold":6},"market_order":)"
                                  R"({"purchase":{"endTime":0,"resourceId":0,"time":0},"quantity":1,"res":"gold"}}}})");
  table.at(9).market_order.reset();
  const std::string cleared = table.take_changes();
  EXPECT_EQ(cleared, R"({"set":{},"gone":[],"fields":{"9":{"market_order":null}}})");
  ASSERT_TRUE(table_copy.apply(Json::parse(R"({"set":{"9":{"id":9,"market_order":{"res":"gold"}}},"gone":[]})")));
  ASSERT_TRUE(table_copy.apply(Json::parse(cleared)));
  EXPECT_FALSE(table_copy.get(9)->market_order);
  // The fields of an entry that is not there, or of the wrong kind, are refused, and the table stays as it was.
  const std::string before = table_copy.to_json();
  EXPECT_FALSE(table_copy.apply(Json::parse(R"({"set":{},"gone":[],"fields":{"77":{"avatar":"x"}}})")));
  EXPECT_FALSE(table_copy.apply(Json::parse(R"({"set":{},"gone":[9],"fields":{"9":{"res":"plenty"}}})")));
  EXPECT_EQ(table_copy.to_json(), before);
}

class Journal : public ServerTest {
 protected:
  // The server may keep its world in the copy.
  ~Journal() override { server.reset(); }

  /// The files as a kill would leave them at this moment, and the world that they give. The journal is taken first:
  /// what it loses to a fold meanwhile, the world file taken after it holds.
  std::optional<World> read_after_kill(std::string_view torn_line = "") {
    killed.emplace();
    for (const char* name : {"world.journal", "world.json"}) fs::copy_file(folder / name, *killed / name);
    std::string journal = files::read(*killed / "world.journal").value();
    EXPECT_TRUE(files::replace(*killed / "world.journal", journal.append(torn_line)));
    return WorldFile(killed->path()).load();
  }

  std::string tutorial_of(const World& world, const Guest& guest) {
    return world.players.at(guest.id).progress.tutorial;
  }

  /// What a start says of a folder that a kill left after a change once `missing` is taken from it, with the other
  /// file, which the start must leave as it was.
  struct StartWithout {
    std::string message;
    std::string other_before;
  };
  StartWithout start_without(std::string_view missing, std::string_view step) {
    restart();
    EXPECT_TRUE(ask(anna.did, cgi.users.set_tutorial, {}, std::string(step)).succeeded());
    EXPECT_TRUE(read_after_kill());
    fs::remove(*killed / missing);
    StartWithout said{.other_before = files::read(*killed / other(missing)).value_or("")};
    options.data_dir = killed->path();
    said.message = thrown_by([&] { restart(); });
    EXPECT_EQ(files::read(*killed / other(missing)), said.other_before);
    EXPECT_FALSE(fs::exists(*killed / missing));
    return said;
  }
  static std::string_view other(std::string_view file) { return file == "world.json" ? "world.journal" : "world.json"; }

  Guest& anna = join("anna");
  std::optional<TemporaryFolder> killed;
};

TEST_F(Journal, WhatWasAnsweredIsOnTheDiskAndALineThatAKillCutShortIsLeftOut) {
  ASSERT_TRUE(ask(anna.did, cgi.users.set_tutorial, {}, "1234").succeeded());
  const auto torn = read_after_kill(R"({"record":99,"players":{"set":{"5":{"id":5,"acc)");
  ASSERT_TRUE(torn);
  EXPECT_EQ(tutorial_of(*torn, anna), "1234");
  // A new account, which changes the shared series of ids and the mails as well.
  const Reply boris = sign_up("boris");
  const auto later = read_after_kill();
  ASSERT_TRUE(later);
  EXPECT_EQ(later->players.at(boris.get<UserInfo>("user")->id).account.did, boris.get<std::string>("did"));
  EXPECT_EQ(later->last_id, world().last_id);
  EXPECT_EQ(to_json(later->system_mails), to_json(world().system_mails));
}

TEST_F(Journal, ADamagedLineBeforeOthersStopsTheStartIsKeptAndTheCutThatTheMessageGivesKeepsTheLinesBefore) {
  ASSERT_TRUE(ask(anna.did, cgi.users.set_tutorial, {}, "21").succeeded());
  ASSERT_TRUE(read_after_kill());
  std::string damaged = files::read(*killed / "world.journal").value();
  ASSERT_TRUE(files::replace(*killed / "world.journal", damaged.append("{\"last_id\":\n{}\n")));
  options.data_dir = killed->path();
  const std::string message = thrown_by([&] { restart(); });
  EXPECT_EQ(files::read(*killed / "world.journal"), damaged);
  // Of the two ways out that it gives, the one that keeps more: cut the journal at the damage.
  EXPECT_THAT(message, HasSubstr((*killed / "world.json").string() + " alone"));
  std::smatch cut;
  ASSERT_TRUE(std::regex_search(message, cut, std::regex(R"(cut it to its first (\d+) bytes)"))) << message;
  ASSERT_EQ(::truncate((*killed / "world.journal").c_str(), std::stol(cut[1])), 0);
  restart();
  EXPECT_EQ(player(anna).progress.tutorial, "21");
}

TEST_F(Journal, WithoutTheWorldFileAJournalThatBeganTheWorldGivesItBackWhole) {
  ASSERT_TRUE(ask(anna.did, cgi.users.set_tutorial, {}, "12").succeeded());
  const std::string players = to_json(world().players), sites = to_json(world().sites);
  // Killed before its first fold, and the world file moved away, as the advice for a damaged one has it.
  ASSERT_TRUE(read_after_kill());
  fs::remove(*killed / "world.json");
  options.data_dir = killed->path();
  restart();
  EXPECT_EQ(player(anna).progress.tutorial, "12");
  EXPECT_EQ(to_json(world().players), players);
  EXPECT_EQ(to_json(world().sites), sites);
}

TEST_F(Journal, AJournalWithoutTheWorldFileThatItAddsToStopsTheStartAndIsLeftAsItIs) {
  // After a start the journal adds to the world file that it wrote.
  const auto [message, journal] = start_without("world.json", "13");
  EXPECT_FALSE(journal.empty());
  EXPECT_THAT(message, HasSubstr((*killed / "world.journal").string()));
  EXPECT_THAT(message, HasSubstr((*killed / "world.json").string()));
}

TEST_F(Journal, OnAFullDiskAPurchaseRefusedIsNotMadeThenOrAfterARestartAndNothingMoreIsAnswered) {
  const Amount rubies = player(anna).res.of("ruby");
  const int shields = player(anna).items.items.of(item::elixir_def_l);
  {
    const FullDisk full(fs::file_size(folder / "world.journal"));
    EXPECT_EQ(ask(anna.did, cgi.users.buy, {{"item", item::elixir_def_l}, {"count", 1}}).json.dump(),
              R"({"success":0})");
    ASSERT_TRUE(server->failure());
    EXPECT_THAT(*server->failure(), HasSubstr("cannot write " + (folder / "world.journal").string()));
  }
  // The world here holds the purchase, so not even a read is answered from it, and nothing more is written.
  EXPECT_FALSE(ask(anna.did, cgi.users.get_rss).succeeded());
  EXPECT_FALSE(sign_up("boris").succeeded());
  restart();
  EXPECT_FALSE(server->failure());
  EXPECT_EQ(player(anna).res.of("ruby"), rubies);
  EXPECT_EQ(player(anna).items.items.of(item::elixir_def_l), shields);
  EXPECT_EQ(world().find_account(&Account::login, "boris"), nullptr);
}

TEST_F(Journal, AJournalRemovedOrReplacedWhileTheServerRunsIsWrittenAnewWithAllThatWasAnswered) {
  for (const bool removed : {true, false}) {
    SCOPED_TRACE(removed ? "removed" : "replaced");
    const std::string login = removed ? "boris" : "carla";
    if (removed) {
      fs::remove(folder / "world.journal");
    } else {
      ASSERT_TRUE(files::replace(folder / "world.journal", ""));
    }
    const Reply session = sign_up(login);
    ASSERT_TRUE(session.succeeded());
    ASSERT_TRUE(fs::exists(folder / "world.journal"));
    const auto later = read_after_kill();
    ASSERT_TRUE(later);
    EXPECT_EQ(later->players.at(anna.id).account.did, anna.did);
    EXPECT_EQ(later->players.at(session.get<UserInfo>("user")->id).account.did, session.get<std::string>("did"));
  }
}

TEST_F(Journal, AFileTakenAwayReplacedOrCutWhileNothingIsWrittenIsWrittenAnewFromWhatTheServerHolds) {
  const auto cut_to_half = [](const fs::path& file) {
    ASSERT_EQ(::truncate(file.c_str(), static_cast<off_t>(fs::file_size(file) / 2)), 0);
  };
  const std::vector<std::pair<std::string_view, std::function<void()>>> damages{
      {"the journal removed", [&] { fs::remove(folder / "world.journal"); }},
      {"the journal replaced", [&] { ASSERT_TRUE(files::replace(folder / "world.journal", "")); }},
      {"the journal cut short", [&] { cut_to_half(folder / "world.journal"); }},
      {"the world file removed", [&] { fs::remove(folder / "world.json"); }},
      {"the world file cut short", [&] { cut_to_half(folder / "world.json"); }},
      {"the journal cut short again", [&] { cut_to_half(folder / "world.journal"); }},
  };
  // In this order each damage left alone loses what was answered, a removed world file too: the journal no longer
  // begins with the world once it has been written anew without it.
  int step = 0;
  for (const auto& [name, damage] : damages) {
    SCOPED_TRACE(name);
    const std::string tutorial = std::to_string(++step);
    // A new account as well, so that the journal holds more than one line since the world file was written.
    const Reply other = sign_up(fmt::format("other{}", step));
    ASSERT_TRUE(ask(anna.did, cgi.users.set_tutorial, {}, tutorial).succeeded());
    damage();
    // Nothing is asked meanwhile, so nothing is written but what the server does by itself.
    const auto gives_back = [&] {
      try {
        const auto read = read_after_kill();
        return read && tutorial_of(*read, anna) == tutorial &&
               read->players.at(other.get<UserInfo>("user")->id).account.did == other.get<std::string>("did");
      } catch (const std::exception&) {
        return false;
      }
    };
    bool given_back = false;
    for (int tries = 0; tries < 500 && !(given_back = gives_back()); ++tries) std::this_thread::sleep_for(20ms);
    EXPECT_TRUE(given_back);
  }
  // And the server goes on keeping what it answers.
  ASSERT_TRUE(ask(anna.did, cgi.users.set_tutorial, {}, "77").succeeded());
  const auto later = read_after_kill();
  ASSERT_TRUE(later);
  EXPECT_EQ(tutorial_of(*later, anna), "77");
}

TEST_F(Journal, AWorldFileWhoseJournalIsMissingStopsTheStartAndIsLeftAsItIs) {
  const std::string message = start_without("world.journal", "14").message;
  EXPECT_THAT(message, HasSubstr((*killed / "world.journal").string() + " is missing"));
  EXPECT_THAT(message, HasSubstr("put the journal back to keep them"));
  EXPECT_EQ(message.find('\n'), std::string::npos) << message;
  // Of the two ways out, the one that keeps the world file alone.
  ASSERT_TRUE(files::replace(*killed / "world.journal", ""));
  restart();
  EXPECT_EQ(player(anna).account.did, anna.did);
}

TEST_F(Journal, AStartClearsWhatAKilledWriteLeftAndBeginsTheJournalAnew) {
  ASSERT_TRUE(ask(anna.did, cgi.users.set_tutorial, {}, "99").succeeded());
  ASSERT_TRUE(read_after_kill("{\"torn"));
  for (const char* draft : {"world.json.draft-a1b2c3", "world.journal.draft-d4e5f6"}) {
    ASSERT_TRUE(files::replace(*killed / draft, "{}"));
  }
  options.data_dir = killed->path();
  restart();
  EXPECT_EQ(player(anna).progress.tutorial, "99");
  EXPECT_FALSE(fs::exists(*killed / "world.json.draft-a1b2c3"));
  EXPECT_FALSE(fs::exists(*killed / "world.journal.draft-d4e5f6"));
  // What the journal held is in the world file now, so nothing is read twice and nothing follows the torn line.
  EXPECT_EQ(files::read(*killed / "world.journal"), "");
  EXPECT_EQ(WorldFile(killed->path()).load()->players.at(anna.id).progress.tutorial, "99");
}

TEST_F(Journal, AWorldThatAnOlderVersionWroteLoadsWholeAndIsJournaledOn) {
  Guest& boris = join("boris");
  const auto dialog = [&](const Guest& guest, const Guest& partner) {
    return ask(guest.did, cgi.mails.get_dialog, {{"ido", partner.id}}).json["mails"].size();
  };
  ASSERT_TRUE(ask(anna.did, cgi.mails.send_mail, {{"ido", boris.id}, {"text", "one"}}).succeeded());
  server.reset();
  // An older version kept the world file alone, without the journal's mark or the mails' deletions.
  std::string older = files::read(folder / "world.json").value();
  older = std::regex_replace(older, std::regex(R"re("deleted_by_(sender|receiver)":false,)re"), "");
  older = std::regex_replace(older, std::regex(R"(,"journaled":\d+)"), "");
  for (const char* newer : {"journaled", "deleted_by"}) ASSERT_EQ(older.find(newer), std::string::npos) << newer;
  ASSERT_TRUE(files::replace(folder / "world.json", older));
  fs::remove(folder / "world.journal");
  ASSERT_TRUE(files::replace(folder / "world.json.draft-a1b2c3", "{"));
  server.emplace(options, clock);
  EXPECT_FALSE(fs::exists(folder / "world.json.draft-a1b2c3"));
  EXPECT_EQ(dialog(anna, boris), 1);
  EXPECT_EQ(dialog(boris, anna), 1);

  ASSERT_TRUE(ask(anna.did, cgi.users.set_tutorial, {}, "77").succeeded());
  const auto later = read_after_kill();
  ASSERT_TRUE(later);
  EXPECT_EQ(tutorial_of(*later, anna), "77");
  EXPECT_EQ(later->mails.size(), 1);
}

TEST_F(Journal, APlayerIdleOnTheMapWritesNothingAndAChangeWritesWhatChangedAlone) {
  join("boris");
  // The first ticks settle what the sign-ups set going; from then on they show the same castles and armies.
  run(5 * second);
  const auto idle_from = fs::file_size(folder / "world.journal");
  run(40 * second);
  EXPECT_EQ(fs::file_size(folder / "world.journal"), idle_from);

  ASSERT_TRUE(ask(anna.did, cgi.users.set_tutorial, {}, "4321").succeeded());
  const std::string journal = files::read(folder / "world.journal").value();
  const std::string_view last_line = std::string_view(journal).substr(journal.rfind('\n', journal.size() - 2) + 1);
  const Json line = Json::parse(last_line);
  const Json changed = line["players"]["fields"][std::to_string(anna.id)];
  EXPECT_EQ(changed["progress"]["tutorial"].text(), "4321") << last_line;
  std::vector<std::string> fields, tables;
  for (const auto& [name, value] : changed.members()) fields.push_back(name);
  for (const auto& [name, value] : line.members()) tables.push_back(name);
  EXPECT_THAT(fields, testing::ElementsAre("progress"));
  EXPECT_THAT(tables, testing::UnorderedElementsAre("record", "players"));
  EXPECT_EQ(line["players"]["set"].size(), 0) << last_line;
  const auto later = read_after_kill();
  ASSERT_TRUE(later);
  EXPECT_EQ(to_json(later->players), to_json(world().players));
}

TEST_F(Journal, ALookThatChangesTheWorldIsAnsweredOnlyOnceTheChangeIsOnTheDisk) {
  const std::pair<const char*, Request> looks[] = {{"the new reports", cgi.users.get_events},
                                                   {"the week's gift", cgi.gift.get_weekgift_status}};
  // A battle report that has not been delivered, and a week of gifts that has not begun.
  const auto make_undelivered = [&](Id report) {
    world().add_report(player(anna), {.id = report, .type = 1, .content = "{}"});
    player(anna).progress.week_start = -1;
  };
  make_undelivered(990);
  EXPECT_EQ(ask(anna.did, cgi.users.get_events).json["battles"].size(), 1);
  EXPECT_TRUE(ask(anna.did, cgi.gift.get_weekgift_status).succeeded());
  const auto later = read_after_kill();
  ASSERT_TRUE(later);
  EXPECT_TRUE(later->players.at(anna.id).reports.back().delivered);
  EXPECT_GE(later->players.at(anna.id).progress.week_start, 0);

  make_undelivered(991);
  ASSERT_TRUE(ask(anna.did, cgi.users.set_tutorial, {}, "5").succeeded());
  for (const auto& [name, look] : looks) {
    SCOPED_TRACE(name);
    {
      const FullDisk full(fs::file_size(folder / "world.journal"));
      EXPECT_FALSE(ask(anna.did, look).succeeded());
      EXPECT_TRUE(server->failure());
    }
    restart();
    EXPECT_FALSE(player(anna).reports.back().delivered);
    EXPECT_EQ(player(anna).progress.week_start, -1);
  }
}

TEST_F(Journal, AValueOfTheWrongKindStopsTheStartWithTheFileAndTheFieldAndLeavesTheFileAsItIs) {
  ASSERT_TRUE(ask(anna.did, cgi.users.set_tutorial, {}, "8").succeeded());
  server.reset();
  const std::string good = files::read(folder / "world.json").value();
  const std::string anna_id = std::to_string(anna.id);
  using Damage = std::function<void(nlohmann::json&)>;
  const std::pair<std::string, Damage> cases[] = {
      {"players." + anna_id + ".res", [&](auto& world) { world["players"][anna_id]["res"] = "plenty"; }},
      {"players." + anna_id + ".res.ruby", [&](auto& world) { world["players"][anna_id]["res"]["ruby"] = "many"; }},
      {"players." + anna_id + ".account", [&](auto& world) { world["players"][anna_id]["account"] = 7; }},
      {"players." + anna_id,
       [&](auto& world) {
         world["players"][anna_id] = {1, 2};
       }},
      {"chat", [](auto& world) { world["chat"] = "none"; }},
  };
  for (const auto& [field, damage] : cases) {
    SCOPED_TRACE(field);
    nlohmann::json world = nlohmann::json::parse(good);
    damage(world);
    ASSERT_TRUE(files::replace(folder / "world.json", world.dump()));
    const std::string message = thrown_by([&] { server.emplace(options, clock); });
    EXPECT_THAT(message, HasSubstr((folder / "world.json").string() + " is damaged (its " + field + " holds"));
    EXPECT_EQ(message.find('\n'), std::string::npos) << message;
    EXPECT_EQ(files::read(folder / "world.json"), world.dump());
  }
  // So is a line of the journal, which is read as the world file's own.
  ASSERT_TRUE(files::replace(folder / "world.json", good));
  ASSERT_TRUE(files::replace(folder / "world.journal", R"({"record":999,"players":{"set":{},"gone":[],"fields":{")" +
                                                           anna_id + R"(":{"res":"plenty"}}}})" + "\n"));
  EXPECT_THAT(thrown_by([&] { server.emplace(options, clock); }),
              HasSubstr("damaged at its first line (its players.fields." + anna_id + ".res holds"));
  // A field that is missing is an older version's, and is read with its default.
  nlohmann::json older = nlohmann::json::parse(good);
  older["players"][anna_id].erase("res");
  older.erase("chat");
  ASSERT_TRUE(files::replace(folder / "world.json", older.dump()));
  ASSERT_TRUE(files::replace(folder / "world.journal", ""));
  server.emplace(options, clock);
  EXPECT_EQ(player(anna).progress.tutorial, "8");
  EXPECT_TRUE(player(anna).res.empty());
}

TEST(JournalFolding, TheWorldFileTakesOverTheJournalAndEveryMomentReadsWhole) {
  const TemporaryFolder folder, killed;
  World world;
  world.last_id = 1;
  world.players[1].id = 1;
  WorldFile file(folder.path(), 1);
  ASSERT_FALSE(file.load());
  file.open(world);
  for (int step = 1; step <= 40; ++step) {
    world.players.at(1).progress.tutorial = std::to_string(step);
    world.chat.push_back({.room = "main", .date = step});
    file.wait_for(file.record(world));
    // Whenever a kill comes, what was written makes the world as it was answered, though a fold is under way.
    for (const char* name : {"world.journal", "world.json"}) {
      fs::copy_file(folder / name, killed / name, fs::copy_options::overwrite_existing);
    }
    const auto read = WorldFile(killed.path()).load();
    ASSERT_TRUE(read);
    ASSERT_EQ(read->players.at(1).progress.tutorial, std::to_string(step));
    ASSERT_EQ(read->chat.size(), static_cast<std::size_t>(step));
  }
  // The journal keeps what came since the last fold alone, which is less than the world that is due to take it.
  file.settle();
  EXPECT_LT(files::read(folder / "world.journal")->size(), files::read(folder / "world.json")->size());
  EXPECT_EQ(to_json(WorldFile(folder.path()).load()->players), to_json(world.players));
}

/// A world of one player.
World small_world() {
  World world;
  world.last_id = 1;
  world.players[1].id = 1;
  return world;
}

/// A change to a field, a list and the series of ids.
void change(World& world, int step, std::size_t note_size = 8) {
  world.players.at(1).progress.tutorial = std::to_string(step);
  world.chat.push_back({.room = "main", .date = step, .msg = std::string(note_size, 'a')});
  if (step % 3 == 0) world.chat.erase(world.chat.begin());
  if (step % 4 == 0) world.players[world.new_id()].id = world.last_id;
}

TEST(JournalNumbering, AnEmptyJournalBesideAMarkedWorldFileGoesOnFromTheMarkSoThatAKillLosesNothing) {
  for (const bool by_fold : {false, true}) {
    SCOPED_TRACE(by_fold ? "a fold that took every line" : "a clean stop");
    const TemporaryFolder folder, killed;
    World world = small_world();
    {
      WorldFile file(folder.path(), by_fold ? 1 : std::size_t{4} << 20);
      ASSERT_FALSE(file.load());
      file.open(world);
      for (int step = 1; step <= 6; ++step) {
        change(world, step);
        ASSERT_TRUE(file.wait_for(file.record(world)));
      }
      if (by_fold) {
        // A line larger than the world is due to be folded at once, and none comes after it.
        change(world, 7, 20000);
        ASSERT_TRUE(file.wait_for(file.record(world)));
        file.settle();
      } else {
        file.save(world);
      }
    }
    ASSERT_EQ(files::read(folder / "world.journal"), "");
    ASSERT_THAT(files::read(folder / "world.json").value_or(""), HasSubstr("\"journaled\":"));

    // The next run, killed at any moment before its first fold.
    WorldFile file(folder.path());
    std::optional<World> loaded = file.load();
    ASSERT_TRUE(loaded);
    World& world_next = *loaded;
    file.open(world_next);
    for (int step = 8; step <= 30; ++step) {
      change(world_next, step);
      ASSERT_TRUE(file.wait_for(file.record(world_next)));
      for (const char* name : {"world.journal", "world.json"}) {
        fs::copy_file(folder / name, killed / name, fs::copy_options::overwrite_existing);
      }
      const auto read = WorldFile(killed.path()).load();
      ASSERT_TRUE(read);
      if (to_json(*read) == to_json(world_next)) continue;
      ADD_FAILURE() << "a kill after step " << step << " gives back step " << read->players.at(1).progress.tutorial
                    << ", " << read->chat.size() << " notes for " << world_next.chat.size() << " and last id "
                    << read->last_id << " for " << world_next.last_id;
      break;
    }
  }
}

TEST(JournalFolding, ALineThatDoesNotApplyToTheCopyStopsTheFoldingAndTheJournalKeepsIt) {
  const std::map<std::string, std::string> parts{
      {"does not apply", R"("alliances":{"set":{},"gone":[],"patch":{"77":{"rest":{"id":77},"set":{},"gone":[]}}})"},
      {"does not parse", R"("alliances":)"},
  };
  for (const auto& [kind, part] : parts) {
    SCOPED_TRACE(kind);
    const TemporaryFolder folder;
    World world = small_world();
    WorldFile file(folder.path(), 1);
    ASSERT_FALSE(file.load());
    file.open(world);
    change(world, 1);
    ASSERT_TRUE(file.wait_for(file.record(world)));
    change(world, 2);
    WorldFile::Changes changes = file.take(world);
    changes.parts.push_back({.prepare = [] {},
                             .write =
                                 [text = part](std::string& line) {
                                   line.append(text);
                                   return true;
                                 }});
    const std::uint64_t odd = changes.number;
    ASSERT_TRUE(file.wait_for(file.record(std::move(changes))));
    // Lines that would be folded at once.
    for (int step = 3; step <= 5; ++step) {
      change(world, step, 20000);
      ASSERT_TRUE(file.wait_for(file.record(world)));
    }
    file.settle();
    const std::string journal = files::read(folder / "world.journal").value();
    EXPECT_THAT(journal, HasSubstr("{\"record\":" + std::to_string(odd) + ","));
    EXPECT_THAT(journal, HasSubstr(part));
    EXPECT_THAT(thrown_by([&] { WorldFile(folder.path()).load(); }), HasSubstr("world.journal is damaged at"));
    EXPECT_EQ(files::read(folder / "world.journal"), journal);
  }
}

TEST(JournalFiles, AFileOfAnySizeTheMachineHoldsIsReadAndOneBeyondItIsSaidToBeTooLarge) {
  const TemporaryFolder folder;
  World world = small_world();
  {
    WorldFile file(folder.path());
    ASSERT_FALSE(file.load());
    file.open(world);
    change(world, 1);
    ASSERT_TRUE(file.wait_for(file.record(world)));
  }
  const std::map<std::string, std::string> kept{{"world.journal", files::read(folder / "world.journal").value()},
                                                {"world.json", files::read(folder / "world.json").value()}};
  const auto grow_to = [&](const std::string& name, std::uintmax_t size) {
    ASSERT_EQ(::truncate((folder / name).c_str(), static_cast<off_t>(size)), 0) << name;
  };
  // A kill cut short the last line of a journal past 256 MiB: a hole of the file, which holds no line's end.
  grow_to("world.journal", kept.at("world.journal").size() + (std::uintmax_t{257} << 20));
  const auto read = WorldFile(folder.path()).load();
  ASSERT_TRUE(read);
  EXPECT_EQ(read->players.at(1).progress.tutorial, "1");

  const std::uintmax_t memory =
      static_cast<std::uintmax_t>(::sysconf(_SC_PHYS_PAGES)) * static_cast<std::uintmax_t>(::sysconf(_SC_PAGESIZE));
  for (const std::string name : {"world.journal", "world.json"}) {
    SCOPED_TRACE(name);
    for (const auto& [file, content] : kept) ASSERT_TRUE(files::replace(folder / file, content));
    grow_to(name, memory + 1);
    const std::string message = thrown_by([&] { WorldFile(folder.path()).load(); });
    EXPECT_THAT(message, HasSubstr((folder / name).string() + " is too large to read on this machine"));
    EXPECT_EQ(message.find("damaged"), std::string::npos) << message;
    EXPECT_EQ(fs::file_size(folder / name), memory + 1);
    for (const auto& [file, content] : kept) {
      if (file != name) {
        EXPECT_EQ(files::read(folder / file), content);
      }
    }
  }
}

TEST(JournalFailures, AStartThatCannotWriteStopsWithOnePlainLineAndLeavesTheJournal) {
  World world;
  world.last_id = 1;
  world.players[1].id = 1;
  for (const bool is_new : {true, false}) {
    const TemporaryFolder folder;
    if (!is_new) {
      // Killed with a change in the journal, which the start must fold into the world file.
      WorldFile file(folder.path());
      ASSERT_FALSE(file.load());
      file.open(world);
      world.players.at(1).progress.tutorial = "5";
      ASSERT_TRUE(file.wait_for(file.record(world)));
    }
    const auto journal = files::read(folder / "world.journal");
    WorldFile file(folder.path());
    std::optional<World> loaded = file.load();
    const FullDisk full(0);
    const std::string message = thrown_by([&] { file.open(loaded ? *loaded : world); });
    EXPECT_THAT(message, HasSubstr("cannot write " + folder.path().string())) << is_new;
    EXPECT_EQ(message.find('\n'), std::string::npos) << message;
    EXPECT_EQ(files::read(folder / "world.journal"), journal) << is_new;
  }
}

TEST(JournalFailures, AWriteThatFailsHalfWayLeavesNoPartOfItsLinesAndNothingIsWrittenAfterIt) {
  const TemporaryFolder folder;
  World world;
  world.last_id = 1;
  world.players[1].id = 1;
  WorldFile file(folder.path(), std::size_t{1} << 30);
  ASSERT_FALSE(file.load());
  file.open(world);
  const auto change = [&](int step) {
    world.players.at(1).progress.tutorial = std::to_string(step);
    world.chat.push_back({.room = "main", .date = step, .msg = std::string(2000, 'a')});
    return file.wait_for(file.record(world));
  };
  EXPECT_TRUE(change(1));
  const std::string kept = files::read(folder / "world.journal").value();
  {
    // A part of the second line reaches the journal.
    const FullDisk full(kept.size() + 100);
    EXPECT_FALSE(change(2));
  }
  EXPECT_FALSE(change(3));
  file.settle();
  ASSERT_TRUE(file.failure());
  EXPECT_THAT(*file.failure(), HasSubstr("cannot write " + (folder / "world.journal").string()));
  // Not even when the world is saved at the end: the world here holds changes that the disk refused.
  file.save(world);
  EXPECT_EQ(files::read(folder / "world.journal"), kept);
  const auto read = WorldFile(folder.path()).load();
  ASSERT_TRUE(read);
  EXPECT_EQ(read->players.at(1).progress.tutorial, "1");
  EXPECT_EQ(read->chat.size(), 1);
}

TEST(JournalFolders, EachRenameAtAStartAndAtTheEndIsSyncedBeforeTheNext) {
  World world;
  world.last_id = 1;
  world.players[1].id = 1;
  const TemporaryFolder folder;
  struct stat status {};
  ASSERT_EQ(::stat(folder.path().c_str(), &status), 0);
  const auto watched = [&](const auto& call) {
    {
      const std::lock_guard lock(folder_writes.mutex);
      folder_writes.folder = status.st_ino;
      folder_writes.seen.clear();
    }
    call();
    const std::lock_guard lock(folder_writes.mutex);
    folder_writes.folder.reset();
    return folder_writes.seen;
  };
  // A rename is only sure to outlive a power cut once the folder is synced, and the next one must not come before it:
  // the journal is emptied only once the world file that holds what it held stands.
  const auto each_synced = [](const std::vector<std::string>& seen) {
    bool renamed = false, synced = true;
    for (const std::string& call : seen) {
      if (call.starts_with("rename")) {
        synced = synced && !renamed;
        renamed = true;
      } else {
        renamed = false;
      }
    }
    return synced && !renamed;
  };
  {
    WorldFile file(folder.path());
    const auto new_world = watched([&] {
      ASSERT_FALSE(file.load());
      file.open(world);
    });
    EXPECT_THAT(new_world, testing::Contains("rename world.json"));
    EXPECT_TRUE(each_synced(new_world)) << testing::PrintToString(new_world);
    world.players.at(1).progress.tutorial = "1";
    ASSERT_TRUE(file.wait_for(file.record(world)));
    // Killed with the change in the journal, which the next start folds into the world file.
  }
  {
    WorldFile file(folder.path());
    std::optional<World> loaded;
    const auto after_a_kill = watched([&] {
      loaded = file.load();
      ASSERT_TRUE(loaded);
      file.open(*loaded);
    });
    EXPECT_THAT(after_a_kill, testing::Contains("rename world.json"));
    EXPECT_THAT(after_a_kill, testing::Contains("rename world.journal"));
    EXPECT_TRUE(each_synced(after_a_kill)) << testing::PrintToString(after_a_kill);
    loaded->players.at(1).progress.tutorial = "2";
    const auto at_the_end = watched([&] { file.save(*loaded); });
    EXPECT_THAT(at_the_end, testing::ElementsAre("rename world.json", "sync", "rename world.journal", "sync"));
  }
  EXPECT_EQ(WorldFile(folder.path()).load()->players.at(1).progress.tutorial, "2");
}

}  // namespace
}  // namespace brisolt::server
