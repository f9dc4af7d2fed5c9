#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <latch>
#include <thread>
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

constexpr int clients = 200;
constexpr int rounds = 5;  ///< Of a change and a look, or of a sign-up, for each client.
/// In the largest world, one client in this many signs newcomers up meanwhile.
constexpr int signing_one_in = 10;
constexpr int patience_seconds = 60;
/// No client begins a request later than this after the first, so that a slow server ends the scene too.
constexpr std::chrono::seconds last_start{60};
constexpr std::chrono::milliseconds poll_interval{10};

struct Waits {
  double median = 0;
  double p99 = 0;
  double change_median = 0;  ///< Of the changes alone, which wait for the disk.
  double look_median = 0;
  double signup_median = 0;  ///< Of the new accounts, where clients sign up.
  double unanswered = 0;
};

double median_of(std::vector<double> times) {
  std::ranges::sort(times);
  return times.empty() ? 0 : times[times.size() / 2];
}

/// A world of that many accounts of veterans, saved and read again, as a server finds it after a restart.
std::vector<std::string> found_world(const server::ServerOptions& options, int accounts) {
  const SystemClock clock;
  {
    server::Server founding(options, clock);
    for (int made = 0; made < accounts; ++made) create_account(founding.realm());
  }
  server::Server reading(options, clock);
  std::vector<std::string> dids;
  for (const auto& [id, player] : reading.realm().world.players) {
    if (!player.is_bot()) dids.push_back(player.account.did);
  }
  return dids;
}

std::string request_text(const Request& request, std::string_view did, std::string_view body = "") {
  const char* method = request.type == Method::GET ? "GET" : "POST";
  return fmt::format("{} {} HTTP/1.1\r\ndid: {}\r\nContent-Length: {}\r\n\r\n{}", method, request.path(), did,
                     body.size(), body);
}

/// With `signing` set, one client in `signing_one_in` signs up a new account at each round, as a newcomer does.
Waits measure(int accounts, bool signing) {
  const TemporaryFolder folder;
  const server::ServerOptions options{
      .settings = {.port = 0, .socket_port = 0}, .data_dir = folder.path(), .start = server::Start::veteran};
  const std::vector<std::string> dids = found_world(options, accounts);

  const SystemClock clock;
  server::Server local(options, clock);
  std::atomic<bool> done = false;
  std::thread polling([&] {
    while (!done) {
      local.poll();
      std::this_thread::sleep_for(poll_interval);
    }
  });

  const libCgiApi cgi;
  std::vector<std::vector<double>> changes(clients), looks(clients), signups(clients);
  std::vector<int> unanswered(clients);
  std::latch ready(clients);
  const auto begun = std::chrono::steady_clock::now();
  std::vector<std::thread> crowd;
  for (int client = 0; client < clients; ++client) {
    crowd.emplace_back([&, client] {
      const std::string& did = dids[client % dids.size()];
      ready.arrive_and_wait();
      const bool signs_up = signing && client % signing_one_in == 0;
      for (int round = 0; round < rounds && std::chrono::steady_clock::now() - begun < last_start; ++round) {
        if (signs_up) {
          const std::string body = fmt::format("login=newcomer_{}_{}&password=secret{}", client, round, round);
          const Exchange answer = exchange(local.http_port(), request_text(cgi.user, "", body), patience_seconds);
          signups[client].push_back(answer.ms);
          unanswered[client] += answer.answered ? 0 : 1;
          continue;
        }
        Request change = cgi.users.set_tutorial;
        change.url = std::to_string(client * rounds + round + 1);
        const Request& look = cgi.users.get_rss;
        for (const Request* asked : {&std::as_const(change), &look}) {
          const Exchange answer = exchange(local.http_port(), request_text(*asked, did), patience_seconds);
          (asked == &look ? looks : changes)[client].push_back(answer.ms);
          unanswered[client] += answer.answered ? 0 : 1;
        }
      }
    });
  }
  for (std::thread& client : crowd) client.join();
  done = true;
  polling.join();

  std::vector<double> all, all_changes, all_looks, all_signups;
  for (int client = 0; client < clients; ++client) {
    all_signups.insert(all_signups.end(), signups[client].begin(), signups[client].end());
    all_changes.insert(all_changes.end(), changes[client].begin(), changes[client].end());
    all_looks.insert(all_looks.end(), looks[client].begin(), looks[client].end());
  }
  all.insert(all.end(), all_changes.begin(), all_changes.end());
  all.insert(all.end(), all_looks.begin(), all_looks.end());
  all.insert(all.end(), all_signups.begin(), all_signups.end());
  std::ranges::sort(all);
  const auto at = [&](double share) {
    return all[std::min(all.size() - 1, static_cast<std::size_t>(share * all.size()))];
  };
  int failed = 0;
  for (const int count : unanswered) failed += count;
  return {.median = at(0.5),
          .p99 = at(0.99),
          .change_median = median_of(all_changes),
          .look_median = median_of(all_looks),
          .signup_median = median_of(all_signups),
          .unanswered = static_cast<double>(failed)};
}

}  // namespace

/// Two hundred clients at once, each of which changes its own town and looks at its resources in turn, against a
/// server of 200 and of 2,000 accounts that it polls as the tool does: how long a request waits for its answer. Then
/// against one of 20,000, while one client in ten signs newcomers up instead.
Report busy_server() {
  Report report{{"clients", clients}};
  for (const int accounts : {200, 2000, 20000}) {
    const bool signing = accounts == 20000;
    const Waits waits = measure(accounts, signing);
    report.emplace_back(fmt::format("median_ms_{}", accounts), waits.median);
    report.emplace_back(fmt::format("p99_ms_{}", accounts), waits.p99);
    report.emplace_back(fmt::format("change_median_ms_{}", accounts), waits.change_median);
    report.emplace_back(fmt::format("look_median_ms_{}", accounts), waits.look_median);
    if (signing) report.emplace_back(fmt::format("signup_median_ms_{}", accounts), waits.signup_median);
    report.emplace_back(fmt::format("unanswered_{}", accounts), waits.unanswered);
  }
  return report;
}

}  // namespace brisolt::bench
