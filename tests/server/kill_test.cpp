#include <fcntl.h>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <random>
#include <set>
#include <thread>

#include "core/protocol/lib_cgi_api.h"
#include "core/protocol/reply.h"
#include "engine/base/descriptor.h"
#include "engine/base/files.h"
#include "engine/base/temporary_folder.h"
#include "server/net/loopback.h"

namespace brisolt::server {
namespace {

using namespace std::chrono_literals;

/// What a server process's start is given.
struct Launch {
  /// Its data folder as a read-only mount that it alone sees.
  bool read_only = false;
  /// Where its error output goes, in place of the test's.
  std::filesystem::path log;
};

/// The exit status of a child that could not make its read-only mount.
constexpr int cannot_mount = 77;

/// The local server as a process of its own, which a test may kill.
class ServerProcess {
 public:
  explicit ServerProcess(const std::filesystem::path& folder, const Launch& launch = {}) {
    // All that the child needs is made before it is forked: between the fork and the start it calls the system alone.
    const std::string program = (files::program_folder() / "brisolt-server").string();
    const std::string data = folder.string();
    std::vector<std::string> words{program, "--data-dir", data, "--http-port", "0", "--socket-port", "0"};
    std::vector<char*> arguments;
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);
    const Descriptor log(
        launch.log.empty() ? -1 : ::open(launch.log.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600));
    int out[2];
    if (::pipe2(out, O_CLOEXEC) != 0) throw std::runtime_error("no pipe");
    output_ = Descriptor(out[0]);
    id_ = ::fork();
    if (id_ == 0) {
      ::dup2(out[1], STDOUT_FILENO);
      if (log) ::dup2(log.get(), STDERR_FILENO);
      // A file that may grow no further is a full disk to it, as a write that fails.
      ::signal(SIGXFSZ, SIG_IGN);
      if (launch.read_only &&
          (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
           ::mount(data.c_str(), data.c_str(), nullptr, MS_BIND, nullptr) != 0 ||
           ::mount(nullptr, data.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0)) {
        ::_exit(cannot_mount);
      }
      ::execv(program.c_str(), arguments.data());
      ::_exit(127);
    }
    ::close(out[1]);
    if (id_ < 0) throw std::runtime_error("cannot start " + program);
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
  void kill() { end(SIGKILL); }
  /// As an operator stops it: it saves its world.
  void stop() { end(SIGTERM); }
  /// Once it has ended by itself; -1 when it has not within ten seconds, and is killed.
  int exit_status() {
    if (id_ <= 0) return status_;
    int status = 0;
    for (int tries = 0; tries < 1000 && ::waitpid(id_, &status, WNOHANG) == 0; ++tries)
      std::this_thread::sleep_for(10ms);
    if (::waitpid(id_, &status, WNOHANG) == 0) {
      kill();
      return status_ = -1;
    }
    id_ = 0;
    status_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return status_;
  }
  /// From now on its files grow no larger than they are, as on a disk that has filled up.
  void fill_disk(std::uintmax_t bytes) const {
    const rlimit full{.rlim_cur = bytes, .rlim_max = RLIM_INFINITY};
    if (::prlimit(id_, RLIMIT_FSIZE, &full, nullptr) != 0) throw std::runtime_error("cannot limit the server's files");
  }

 private:
  void end(int signal) {
    if (id_ <= 0) return;
    ::kill(id_, signal);
    ::waitpid(std::exchange(id_, 0), nullptr, 0);
  }

  pid_t id_ = 0;
  Descriptor output_;
  int port_ = 0;
  int status_ = -1;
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

/// In every second round the disk fills up before the kill, at a random moment.
TEST(Kills, EveryAnsweredChangeOutlivesTwelveKillsUnderFortyWritersAndADiskThatFillsInHalfOfThem) {
  const libCgiApi cgi;
  const TemporaryFolder folder;
  std::mt19937 dice(12);
  std::mutex mutex;
  std::vector<Confirmed> confirmed;
  std::atomic<int> refused = 0;  // Answered as not done.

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
            ask(server.port(), cgi.user, "", {{"login", mine.login}, {"password", "p" + mine.login}, {"email", ""}});
        const auto did = session.get<std::string>("did");
        if (!did) {
          refused += session.ok();
          return;
        }
        mine.did = *did;
        std::size_t index = 0;
        {
          const std::lock_guard lock(mutex);
          index = confirmed.size();
          confirmed.push_back(mine);
        }
        for (int step = 1; !killed; ++step) {
          const Reply saved = ask(server.port(), cgi.users.set_tutorial, mine.did, {}, std::to_string(step));
          if (!saved.succeeded()) {
            refused += saved.ok();
            break;
          }
          const std::lock_guard lock(mutex);
          confirmed[index].tutorial = step;
        }
      });
    }
    if (round % 2 == 1) {
      std::this_thread::sleep_for(std::chrono::milliseconds(300 + dice() % 1000));
      server.fill_disk(std::filesystem::file_size(folder / "world.journal"));
      std::this_thread::sleep_for(std::chrono::milliseconds(100 + dice() % 500));
    } else {
      std::this_thread::sleep_for(std::chrono::milliseconds(300 + dice() % 1500));
    }
    server.kill();
    killed = true;
    for (std::thread& writer : crowd) writer.join();
  }
  ServerProcess server(folder.path());
  ASSERT_NE(server.port(), 0);
  check_all(server.port());
  EXPECT_GT(confirmed.size(), kills * writers / 2);
  // The full disk was met.
  RecordProperty("refused", refused);
  EXPECT_GT(refused, 0);
}

TEST(FullDisks, TheServerStopsWithOnePlainLineAndTheDiskHoldsAllThatItAnsweredAsSavedAndNothingElse) {
  const libCgiApi cgi;
  const TemporaryFolder folder, logs;
  const auto sign_in = [&](int port) {
    return ask(port, cgi.login, "", {{"login", "anna"}, {"password", "panna"}}).get<std::string>("did").value_or("");
  };
  const auto tutorial = [&](int port, const std::string& did) {
    return ask(port, cgi.users.get_tutorial, did).json["tutorial"]["hash"].text().value_or("");
  };
  std::string did;
  {
    ServerProcess server(folder.path(), {.log = logs / "errors"});
    ASSERT_NE(server.port(), 0);
    ASSERT_TRUE(
        ask(server.port(), cgi.user, "", {{"login", "anna"}, {"password", "panna"}, {"email", ""}}).succeeded());
    did = sign_in(server.port());
    ASSERT_TRUE(ask(server.port(), cgi.users.set_tutorial, did, {}, "1").succeeded());
    server.fill_disk(std::filesystem::file_size(folder / "world.journal"));
    EXPECT_FALSE(ask(server.port(), cgi.users.set_tutorial, did, {}, "2").succeeded());
    EXPECT_EQ(server.exit_status(), 1);
  }
  const std::string log = files::read(logs / "errors").value_or("");
  EXPECT_EQ(std::ranges::count(log, '\n'), 1) << log;
  EXPECT_NE(log.find("cannot write " + (folder / "world.journal").string()), std::string::npos) << log;
  ServerProcess server(folder.path());
  ASSERT_NE(server.port(), 0);
  EXPECT_EQ(sign_in(server.port()), did);
  EXPECT_EQ(tutorial(server.port(), did), "1");
}

TEST(ReadOnlyFolders, AStartStopsWithOnePlainLineAndLeavesTheFilesAsTheyWere) {
  const libCgiApi cgi;
  for (const std::string_view before : {"nothing", "a kill", "a stop"}) {
    SCOPED_TRACE(before);
    const TemporaryFolder folder, logs;
    if (before != "nothing") {
      ServerProcess server(folder.path());
      ASSERT_NE(server.port(), 0);
      ASSERT_TRUE(
          ask(server.port(), cgi.user, "", {{"login", "anna"}, {"password", "panna"}, {"email", ""}}).succeeded());
      before == "a kill" ? server.kill() : server.stop();
    }
    const auto contents = [&] {
      std::map<std::string, std::string> files;
      for (const auto& file : std::filesystem::directory_iterator(folder.path())) {
        files[file.path().filename()] = files::read(file.path()).value_or("unreadable");
      }
      return files;
    };
    const auto kept = contents();
    ServerProcess server(folder.path(), {.read_only = true, .log = logs / "errors"});
    if (server.port() != 0) {
      ADD_FAILURE() << "it listens";
      continue;
    }
    const int status = server.exit_status();
    if (status == cannot_mount) GTEST_SKIP() << "a read-only mount needs root and a mount namespace of its own";
    EXPECT_EQ(status, 1);
    const std::string log = files::read(logs / "errors").value_or("");
    EXPECT_EQ(std::ranges::count(log, '\n'), 1) << log;
    EXPECT_NE(log.find("cannot write " + folder.path().string()), std::string::npos) << log;
    EXPECT_EQ(contents(), kept);
  }
}

TEST(MovedFolders, ASecondServerOnThePathKeepsItsOwnWorldAndTheFirstStopsWithOnePlainLineKeepingAllThatItAnswered) {
  const libCgiApi cgi;
  const auto sign_up = [&](int port, const std::string& login) {
    return ask(port, cgi.user, "", {{"login", login}, {"password", "p" + login}, {"email", ""}}).succeeded();
  };
  const auto accounts = [&](const std::filesystem::path& folder) {
    ServerProcess server(folder);
    std::set<std::string> found;
    for (const char* login : {"anna", "boris", "carla", "dora"}) {
      if (ask(server.port(), cgi.login, "", {{"login", login}, {"password", fmt::format("p{}", login)}}).succeeded()) {
        found.insert(login);
      }
    }
    return found;
  };
  for (const bool removed : {false, true}) {
    SCOPED_TRACE(removed ? "removed" : "moved");
    const TemporaryFolder root, logs;
    const std::filesystem::path path = root / "world", moved = root / "moved";
    std::set<std::string> first_kept{"anna"}, second_kept{"boris", "dora"};
    {
      ServerProcess first(path, {.log = logs / "errors"});
      ASSERT_NE(first.port(), 0);
      ASSERT_TRUE(sign_up(first.port(), "anna"));
      if (removed) {
        std::filesystem::remove_all(path);
      } else {
        std::filesystem::rename(path, moved);
      }
      ServerProcess second(path);
      ASSERT_NE(second.port(), 0) << "the second server does not start";
      ASSERT_TRUE(sign_up(second.port(), "boris"));
      ASSERT_TRUE(sign_up(second.port(), "dora"));
      // Whatever the first answers as saved from now on is kept where its folder went.
      if (sign_up(first.port(), "carla")) first_kept.insert("carla");
      EXPECT_EQ(first.exit_status(), 1);
      second.kill();
    }
    const std::string log = files::read(logs / "errors").value_or("");
    EXPECT_EQ(std::ranges::count(log, '\n'), 1) << log;
    EXPECT_NE(log.find(path.string()), std::string::npos) << log;
    EXPECT_EQ(accounts(path), second_kept);
    if (!removed) {
      EXPECT_NE(log.find("moved to " + moved.string()), std::string::npos) << log;
      EXPECT_EQ(accounts(moved), first_kept);
    }
  }
}

}  // namespace
}  // namespace brisolt::server
