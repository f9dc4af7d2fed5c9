#include <arpa/inet.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <poll.h>
#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <chrono>
#include <fstream>
#include <mutex>
#include <random>
#include <set>
#include <sstream>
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
  /// Its limit of open descriptors, as `ulimit -n` sets it: the soft and the hard.
  std::optional<rlimit> descriptors;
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
      // A limit on the size of its files is left to the server itself to take as a full disk, as an operator's
      // `prlimit --fsize` is.
      if (launch.descriptors && ::setrlimit(RLIMIT_NOFILE, &*launch.descriptors) != 0) ::_exit(126);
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
    if (std::sscanf(line.c_str(), "Listening: HTTP on port %d, socket on port %d", &port_, &socket_port_) != 2)
      port_ = 0;
  }
  ~ServerProcess() { kill(); }
  ServerProcess(const ServerProcess&) = delete;
  ServerProcess& operator=(const ServerProcess&) = delete;

  /// 0 when it did not come up.
  int port() const { return port_; }
  int socket_port() const { return socket_port_; }
  pid_t id() const { return id_; }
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
  int socket_port_ = 0;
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

/// A connection that has reached the server once this returns, whether or not the server has let it in yet.
Descriptor reach(int port) {
  Descriptor socket(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
  const sockaddr_in address{AF_INET, htons(static_cast<in_port_t>(port)), {htonl(INADDR_LOOPBACK)}};
  if (::connect(socket.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) return Descriptor();
  // No test waits for ever.
  const timeval patience{.tv_sec = 10, .tv_usec = 0};
  ::setsockopt(socket.get(), SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
  return socket;
}

/// All that comes until the server closes the connection, or nothing more comes within the patience.
std::string receive(const Descriptor& socket) {
  std::string all;
  char chunk[4096];
  for (ssize_t got; (got = ::recv(socket.get(), chunk, sizeof chunk, 0)) > 0;) all.append(chunk, got);
  return all;
}

/// The whole answer to the request, as the server writes it.
std::string exchange(const Descriptor& socket, Request request, std::string_view did, WireValue url = {}) {
  request.url = std::move(url);
  const std::string body = params2uri(request.body);
  const std::string text = fmt::format(
      "{} {} HTTP/1.1\r\ndid: {}\r\nContent-Type: application/x-www-form-urlencoded\r\nContent-Length: {}\r\n\r\n{}",
      request.type == Method::GET ? "GET" : "POST", request.path(), did, body.size(), body);
  if (::send(socket.get(), text.data(), text.size(), MSG_NOSIGNAL) != std::ssize(text)) return {};
  return receive(socket);
}

/// How a request on a connection of its own fared.
enum class Outcome : std::uint8_t { answered, not_let_in, dropped };

/// Not let in: refused, or no handshake within the patience, as at a port that lets no peer in any more. Dropped: the
/// connection was made, and then closed or reset without a whole answer.
Outcome ask_once(int port, std::string_view request) {
  const Descriptor socket(::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
  const sockaddr_in address{AF_INET, htons(static_cast<in_port_t>(port)), {htonl(INADDR_LOOPBACK)}};
  if (::connect(socket.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 &&
      errno != EINPROGRESS) {
    return Outcome::not_let_in;
  }
  pollfd connecting{.fd = socket.get(), .events = POLLOUT, .revents = 0};
  if (::poll(&connecting, 1, 100) != 1) return Outcome::not_let_in;
  int error = 0;
  socklen_t size = sizeof error;
  ::getsockopt(socket.get(), SOL_SOCKET, SO_ERROR, &error, &size);
  if (error == ECONNREFUSED) return Outcome::not_let_in;
  if (error != 0) return Outcome::dropped;
  ::fcntl(socket.get(), F_SETFL, 0);
  const timeval patience{.tv_sec = 10, .tv_usec = 0};
  ::setsockopt(socket.get(), SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
  if (::send(socket.get(), request.data(), request.size(), MSG_NOSIGNAL) != std::ssize(request))
    return Outcome::dropped;
  return receive(socket).starts_with("HTTP/1.1 200 ") ? Outcome::answered : Outcome::dropped;
}

/// Reads until a message of the socket with that action has come; whether it has.
bool hear(const Descriptor& socket, std::string_view action, std::string& heard) {
  const std::string wanted = fmt::format(R"("action":"{}")", action);
  char chunk[16 << 10];
  for (ssize_t got; heard.find(wanted) == std::string::npos;) {
    if ((got = ::recv(socket.get(), chunk, sizeof chunk, 0)) <= 0) return false;
    heard.append(chunk, got);
  }
  return true;
}

/// How many of the connections the server has closed within ten seconds.
std::size_t closed_by_the_server(const std::vector<Descriptor>& sockets) {
  std::vector<pollfd> open;
  for (const Descriptor& socket : sockets) open.push_back({.fd = socket.get(), .events = POLLIN});
  std::size_t closed = 0;
  for (const auto end = std::chrono::steady_clock::now() + 10s;
       !open.empty() && std::chrono::steady_clock::now() < end;) {
    ::poll(open.data(), open.size(), 100);
    std::erase_if(open, [&](const pollfd& socket) {
      char byte = 0;
      if (socket.revents == 0 || ::recv(socket.fd, &byte, 1, MSG_DONTWAIT) > 0) return false;
      ++closed;
      return true;
    });
  }
  return closed;
}

/// An account as its writer last heard of it.
struct Confirmed {
  std::string login;
  std::string did;
  int tutorial = 0;  ///< The last progress that the server answered as kept; those sent after it count up.
};

constexpr int writers = 40;

/// How a run of the server ends.
enum class End : std::uint8_t { stop, kill, full_disk };

/// Each ending after each other one, so that every kind of start meets every kind of end: a kill or a full disk after a
/// clean stop among them, before the journal has been folded.
constexpr std::array endings{End::stop, End::kill, End::full_disk, End::full_disk, End::stop, End::full_disk,
                             End::kill, End::stop, End::stop,      End::kill,      End::kill, End::stop};

TEST(Kills, EveryAnsweredChangeOutlivesCleanStopsKillsAndFullDisksInTurnUnderFortyWriters) {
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

  for (std::size_t round = 0; round < endings.size(); ++round) {
    ServerProcess server(folder.path());
    ASSERT_NE(server.port(), 0) << "no start after round " << round;
    check_all(server.port());
    if (HasFailure()) return;

    std::atomic<bool> ended = false;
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
        for (int step = 1; !ended; ++step) {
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
    // A run after a clean stop ends before the journal's first fold, which writes the world file with its mark anew:
    // until then the journal's numbers go on from the mark that the stop wrote, or the lines are passed over.
    const bool after_stop = round > 0 && endings[round - 1] == End::stop;
    std::this_thread::sleep_for(std::chrono::milliseconds(after_stop ? 100 + dice() % 200 : 300 + dice() % 1200));
    switch (endings[round]) {
      case End::stop:
        server.stop();
        // It saved the world whole: the next run begins on an empty journal beside a world file that has its mark.
        EXPECT_EQ(std::filesystem::file_size(folder / "world.journal"), 0) << "round " << round;
        break;
      case End::kill: server.kill(); break;
      case End::full_disk:
        // At a random moment; the server then stops by itself, and the kill finds it gone or stopping.
        server.fill_disk(std::filesystem::file_size(folder / "world.journal"));
        std::this_thread::sleep_for(std::chrono::milliseconds(100 + dice() % 400));
        server.kill();
        break;
    }
    ended = true;
    for (std::thread& writer : crowd) writer.join();
  }
  ServerProcess server(folder.path());
  ASSERT_NE(server.port(), 0);
  check_all(server.port());
  EXPECT_GT(confirmed.size(), endings.size() * writers / 2);
  // The full disk was met.
  RecordProperty("refused", refused);
  EXPECT_GT(refused, 0);
}

TEST(FullDisks,
     TheServerAnswersAllThatHaveReachedItStopsWithOnePlainLineAndKeepsAllThatItAnsweredAsSavedAndNothingElse) {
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
    std::vector<Descriptor> waiting;
    for (int peer = 0; peer < 20; ++peer) waiting.push_back(reach(server.port()));
    server.fill_disk(std::filesystem::file_size(folder / "world.journal"));
    // The change whose own write fails is refused, not dropped.
    EXPECT_EQ(ask(server.port(), cgi.users.set_tutorial, did, {}, "2").get<int>("success"), 0);
    // Once it has said why, the server stops; the requests of those that had reached it by then are answered first.
    for (int tries = 0; tries < 1000 && files::read(logs / "errors").value_or("").empty(); ++tries) {
      std::this_thread::sleep_for(10ms);
    }
    std::vector<std::string> answers;
    for (std::size_t peer = 0; peer < waiting.size(); ++peer) {
      answers.push_back(peer % 2 == 0 ? exchange(waiting[peer], cgi.users.set_tutorial, did, "3")
                                      : exchange(waiting[peer], cgi.users.get_tutorial, did));
    }
    for (std::size_t peer = 0; peer < answers.size(); ++peer) {
      const std::string& answer = answers[peer];
      EXPECT_TRUE(answer.starts_with("HTTP/1.1 200 ") && answer.ends_with("\r\n\r\n{\"success\":0}"))
          << peer << ": " << answer;
    }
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

TEST(Descriptors, IdleConnectionsFarBeyondTheLimitHoldUpNeitherRequestsNorPlayers) {
  const libCgiApi cgi;
  const TemporaryFolder folder;
  // As a desktop gives it: a soft limit far below the hard one, which the server raises.
  ServerProcess server(folder.path(), {.descriptors = rlimit{.rlim_cur = 64, .rlim_max = 128}});
  ASSERT_NE(server.port(), 0);
  std::ifstream limits(fmt::format("/proc/{}/limits", server.id()));
  std::string line;
  while (std::getline(limits, line) && !line.starts_with("Max open files")) {
  }
  std::istringstream open_files(line.substr(std::string_view("Max open files").size()));
  std::size_t soft = 0, hard = 0;
  open_files >> soft >> hard;
  EXPECT_EQ(soft, 128U);
  EXPECT_EQ(hard, 128U);

  const auto play = [&](std::string_view login, std::string& heard) {
    const auto did = ask(server.port(), cgi.user, "", {{"login", login}, {"password", "pw"}, {"email", ""}})
                         .get<std::string>("did")
                         .value_or("");
    EXPECT_NE(did, "") << login << " cannot sign up";
    Descriptor socket = reach(server.socket_port());
    const std::string connect = fmt::format(R"({{"action":"connect","data":{{"did":"{}"}}}})", did);
    ::send(socket.get(), connect.data(), connect.size(), MSG_NOSIGNAL);
    EXPECT_TRUE(hear(socket, "connect", heard)) << login;
    EXPECT_NE(heard.find(R"("success":1)"), std::string::npos) << login;
    return socket;
  };
  std::string anna_heard;
  const Descriptor anna = play("anna", anna_heard);

  std::vector<Descriptor> idle;
  for (int peer = 0; peer < 300; ++peer) idle.push_back(reach(server.socket_port()));
  EXPECT_TRUE(ask(server.port(), cgi.login, "", {{"login", "anna"}, {"password", "pw"}}).get<std::string>("did"));
  std::string boris_heard;
  const Descriptor boris = play("boris", boris_heard);
  anna_heard.clear();
  EXPECT_TRUE(hear(anna, "tick", anna_heard)) << "the player already on the map hears no more";
  EXPECT_EQ(closed_by_the_server(idle), idle.size());
  EXPECT_TRUE(hear(boris, "tick", boris_heard));
}

TEST(Stops, EveryPeerThatHasConnectedAsTheServerStopsIsAnsweredAndNoneIsDropped) {
  // A crowd that comes on and on while the server is stopped as ./play stops it. A port closed with connections in its
  // queue would drop those with a reset; a later peer is not let in, which the client takes for a server that is gone.
  constexpr int stops = 120, peers = 64;
  constexpr std::string_view request = "POST / HTTP/1.1\r\nContent-Length: 0\r\n\r\n";
  const TemporaryFolder folder;
  int answered = 0, dropped = 0;
  for (int stop = 0; stop < stops; ++stop) {
    ServerProcess server(folder.path());
    ASSERT_NE(server.port(), 0);
    std::atomic<int> stop_answered = 0, stop_dropped = 0, gone = 0;
    std::vector<std::thread> crowd;
    for (int peer = 0; peer < peers; ++peer) {
      crowd.emplace_back([&, port = server.port()] {
        Outcome outcome{};
        while ((outcome = ask_once(port, request)) == Outcome::answered) ++stop_answered;
        stop_dropped += outcome == Outcome::dropped;
        ++gone;
      });
    }
    // Until the crowd is well under way, so that connections come as the server stops.
    while (stop_answered < peers * 4 && gone == 0) std::this_thread::yield();
    server.stop();
    for (std::thread& peer : crowd) peer.join();
    answered += stop_answered;
    dropped += stop_dropped;
  }
  EXPECT_GT(answered, 0);
  EXPECT_EQ(dropped, 0);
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
