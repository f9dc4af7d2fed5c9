#include <fmt/format.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <random>
#include <thread>

#include "core/protocol/lib_cgi_api.h"
#include "core/protocol/reply.h"
#include "engine/base/descriptor.h"
#include "engine/base/files.h"
#include "engine/base/temporary_folder.h"
#include "server/net/loopback.h"

extern char** environ;

namespace brisolt::server {
namespace {

using namespace std::chrono_literals;

/// The local server as a process of its own, which a test may kill.
class ServerProcess {
 public:
  explicit ServerProcess(const std::filesystem::path& folder) {
    const std::string program = (files::program_folder() / "brisolt-server").string();
    const std::string data = folder.string();
    int out[2];
    if (::pipe(out) != 0) throw std::runtime_error("no pipe");
    output_ = Descriptor(out[0]);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    std::vector<std::string> words{program, "--data-dir", data, "--http-port", "0", "--socket-port", "0"};
    std::vector<char*> arguments;
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);
    const int failed = posix_spawn(&id_, program.c_str(), &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    if (failed != 0) throw std::runtime_error("cannot start " + program);
    // It prints this line once it listens.
    std::string line;
    char byte = 0;
    while (::read(output_.get(), &byte, 1) == 1 && byte != '\n') line += byte;
    if (std::sscanf(line.c_str(), "Listening: HTTP on port %d", &port_) != 1) port_ = 0;
  }
  ~ServerProcess() { kill(); }
  ServerProcess(const ServerProcess&) = delete;
  ServerProcess& operator=(const ServerProcess&) = delete;

  /// 0 when it did not come up.
  int port() const { return port_; }
  void kill() {
    if (id_ <= 0) return;
    ::kill(id_, SIGKILL);
    ::waitpid(id_, nullptr, 0);
    id_ = 0;
  }

 private:
  pid_t id_ = 0;
  Descriptor output_;
  int port_ = 0;
};

Reply ask(int port, Request request, std::string_view did, const FormFields& body = {}, WireValue url = {}) {
  for (const auto& [name, value] : body) request.body[name] = value;
  request.url = std::move(url);
  httplib::Client client(loopback, port);
  client.set_url_encode(false);
  client.set_connection_timeout(2s);
  client.set_read_timeout(10s);
  const httplib::Headers headers{{"did", std::string(did)}};
  const auto result = request.type == Method::GET ? client.Get(request.path(), headers)
                                                  : client.Post(request.path(), headers, params2uri(request.body),
                                                                "application/x-www-form-urlencoded");
  return {result && result->status == 200 ? Json::parse(result->body) : Json()};
}

/// An account as its writer last heard of it.
struct Confirmed {
  std::string login;
  std::string did;
  int tutorial = 0;  ///< The last progress that the server answered as kept; those sent after it count up.
};

constexpr int kills = 12;
constexpr int writers = 40;

TEST(Kills, EveryAnsweredChangeOutlivesTwelveKillsUnderFortyWriters) {
  const libCgiApi cgi;
  const TemporaryFolder folder;
  std::mt19937 dice(12);
  std::mutex mutex;
  std::vector<Confirmed> confirmed;

  const auto check_all = [&](int port) {
    for (const Confirmed& account : confirmed) {
      const Reply session = ask(port, cgi.login, "", {{"login", account.login}, {"password", "p" + account.login}});
      EXPECT_EQ(session.get<std::string>("did"), account.did) << account.login << " cannot sign in";
      const auto stored = ask(port, cgi.users.get_tutorial, account.did).json["tutorial"]["hash"].text();
      EXPECT_GE(std::stoi(stored.value_or("0")), account.tutorial) << account.login << " lost its progress";
    }
  };

  for (int round = 0; round < kills; ++round) {
    ServerProcess server(folder.path());
    ASSERT_NE(server.port(), 0) << "no start after kill " << round;
    check_all(server.port());

    std::atomic<bool> killed = false;
    std::vector<std::thread> crowd;
    for (int writer = 0; writer < writers; ++writer) {
      crowd.emplace_back([&, writer] {
        Confirmed mine{.login = fmt::format("w{}r{}", writer, round)};
        const Reply session =
            ask(server.port(), cgi.login, "", {{"login", mine.login}, {"password", "p" + mine.login}});
        const auto did = session.get<std::string>("did");
        if (!did) return;
        mine.did = *did;
        std::size_t index = 0;
        {
          const std::lock_guard lock(mutex);
          index = confirmed.size();
          confirmed.push_back(mine);
        }
        for (int step = 1; !killed; ++step) {
          if (!ask(server.port(), cgi.users.set_tutorial, mine.did, {}, std::to_string(step)).succeeded()) break;
          const std::lock_guard lock(mutex);
          confirmed[index].tutorial = step;
        }
      });
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(300 + dice() % 1500));
    server.kill();
    killed = true;
    for (std::thread& writer : crowd) writer.join();
  }
  ServerProcess server(folder.path());
  ASSERT_NE(server.port(), 0);
  check_all(server.port());
  EXPECT_GT(confirmed.size(), kills * writers / 2);
}

}  // namespace
}  // namespace brisolt::server
