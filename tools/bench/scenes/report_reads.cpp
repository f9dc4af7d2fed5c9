#include <fmt/format.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "bench/loopback_client.h"
#include "bench/scenes.h"
#include "core/protocol/lib_cgi_api.h"
#include "engine/base/clock.h"
#include "engine/base/temporary_folder.h"
#include "server/players/new_player.h"
#include "server/realm.h"
#include "server/server.h"

namespace brisolt::bench {
namespace {

constexpr int reports_each = 10;
constexpr int asked = 200;  ///< Of each kind.

struct Reads {
  double own_ms = 0;
  double linked_ms = 0;
};

double median_of(std::vector<double> times) {
  std::ranges::sort(times);
  return times[times.size() / 2];
}

/// A world of that many accounts, each with its reports, and each mailing the next a link to one of them; then how long
/// the last of them waits for a report of their own, and for the one that the mail before links.
Reads measure(int accounts) {
  const TemporaryFolder folder;
  const server::ServerOptions options{
      .settings = {.port = 0, .socket_port = 0}, .data_dir = folder.path(), .start = server::Start::veteran};
  const SystemClock clock;
  server::Server local(options, clock);
  server::World& world = local.realm().world;
  // Copies of one account, since a sign-up looks for a free place, which is not what this measures. They are not
  // written to the disk.
  const server::Player model = create_account(local.realm());
  std::vector<Id> ids{model.id};
  for (int made = 1; made < accounts; ++made) {
    server::Player copy = model;
    copy.id = world.new_id();
    copy.account = {};
    ids.push_back(copy.id);
    server::Player& placed = world.players.unnoted().insert_or_assign(copy.id, std::move(copy)).first->second;
    // Through the index, which the server looks a token up in.
    world.set_account(placed, &server::Account::did, fmt::format("{}-{}", model.account.did, made));
  }
  for (const Id id : ids) {
    for (int made = 0; made < reports_each; ++made) {
      world.add_report(world.players.unnoted().at(id), {.id = ++world.last_report, .type = 2, .content = "{}"});
    }
  }
  for (std::size_t each = 0; each + 1 < ids.size(); ++each) {
    const Id linked = std::as_const(world.players).at(ids[each]).reports.front().id;
    world.add_mail({.from = ids[each], .to = ids[each + 1], .time = 1, .text = fmt::format("BR#{}", linked)});
  }

  const server::Player& reader = std::as_const(world.players).at(ids.back());
  const Id own = reader.reports.back().id;
  const Id linked = std::as_const(world.players).at(ids[ids.size() - 2]).reports.front().id;
  const libCgiApi cgi;
  const auto wait_for = [&](Id report) {
    Request request = cgi.chat.get_report;
    request.url = std::to_string(report);
    return exchange(local.http_port(), fmt::format("POST {} HTTP/1.1\r\ndid: {}\r\nContent-Length: 0\r\n\r\n",
                                                   request.path(), reader.account.did));
  };
  // The first request writes the mails to the journal.
  wait_for(own);
  std::vector<double> own_ms, linked_ms;
  for (int each = 0; each < asked; ++each) {
    for (const auto& [report, times] : {std::pair{own, &own_ms}, std::pair{linked, &linked_ms}}) {
      const Exchange answer = wait_for(report);
      times->push_back(answer.answered ? answer.ms : 1e9);
    }
  }
  return {.own_ms = median_of(own_ms), .linked_ms = median_of(linked_ms)};
}

}  // namespace

/// How long `get_report` takes to answer in a world of 200 accounts and in one of 20,000, and the ratio of the two.
Report report_reads() {
  const Reads small = measure(200);
  const Reads large = measure(20'000);
  return {{"own_ms_200", small.own_ms},
          {"own_ms_20000", large.own_ms},
          {"linked_ms_200", small.linked_ms},
          {"linked_ms_20000", large.linked_ms},
          {"own_ratio", large.own_ms / small.own_ms},
          {"linked_ratio", large.linked_ms / small.linked_ms}};
}

}  // namespace brisolt::bench
