/*
 * Starts the server program as a child process on a port that the test already holds, and checks
 * that it exits with status 1 and explains itself on standard error. run_server spawns the
 * program, gathers its complaint through a pipe until the pipe ends or a minute has passed, and
 * then collects the exit status. The cases differ in which port is taken and whether an option or
 * the settings file named it, because the advice has to point at the place where a change would
 * help.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <vector>

#include "engine/base/descriptor.h"
#include "engine/base/files.h"
#include "engine/base/temporary_folder.h"
#include "server/net/socket_port.h"

// POSIX leaves this declaration to the program. It hands the test's own environment to the child.
extern char** environ;

namespace brisolt::server {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

struct Ended {
  // Stays -1 when the process was ended by a signal, so that it cannot pass for an exit status.
  int status = -1;
  std::string complaint;  ///< Standard error.
};

/// Runs the tool with those words, which must make it end by itself.
Ended run_server(const std::vector<std::string>& words) {
  std::vector<std::string> line{(files::program_folder() / "brisolt-server").string()};
  line.insert(line.end(), words.begin(), words.end());
  std::vector<char*> arguments;
  // These point into the strings of line, which must not change until the program has been
  // spawned. The list has to end with a null pointer.
  for (std::string& word : line) arguments.push_back(word.data());
  arguments.push_back(nullptr);

  int out[2];
  if (::pipe(out) != 0) throw std::runtime_error("no pipe");
  const Descriptor complaints(out[0]);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The child's standard error becomes the pipe's writing end. The parent closes its own copy
  // after the spawn; otherwise reading would not come to an end when the child exits.
  posix_spawn_file_actions_adddup2(&actions, out[1], STDERR_FILENO);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  pid_t id = 0;
  const int failed = posix_spawn(&id, arguments[0], &actions, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(out[1]);
  // posix_spawn returns its error number instead of setting errno, so anything but 0 is a failure.
  if (failed != 0) throw std::runtime_error("cannot start the server");

  Ended ended;
  // One limit for the whole run, not for each read: a server that keeps writing cannot extend it.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  for (;;) {
    pollfd waiting{.fd = complaints.get(), .events = POLLIN};
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    char bytes[4096];
    // A negative timeout would make poll wait without end, hence the floor of 0. A timeout gives
    // -1 and the end of the pipe gives 0; both leave the loop.
    const ssize_t count = ::poll(&waiting, 1, static_cast<int>(std::max<long>(0, left.count()))) == 1
                              ? ::read(waiting.fd, bytes, 4096)
                              : -1;
    if (count <= 0) break;
    ended.complaint.append(bytes, static_cast<std::size_t>(count));
  }
  // A server that still runs has listened after all.
  ::kill(id, SIGKILL);
  int status = 0;
  ::waitpid(id, &status, 0);
  // The signal does nothing to a child that has already exited, and its status is kept until
  // waitpid collects it. A child that had to be killed has no exit status and leaves -1.
  if (WIFEXITED(status)) ended.status = WEXITSTATUS(status);
  return ended;
}

TEST(TakenPort, TheServerSaysWhatHoldsItAndWhereToMove) {
  // Holds a free port until the test ends. The cases use it as the socket port and as the HTTP
  // port in turn.
  const SocketPort taken(0);
  const std::string port = std::to_string(taken.port());
  const TemporaryFolder folder;
  const auto settings = folder / "settings.json";
  const std::string data = (folder / "world").string();
  // The advice for a port that came from an option; the next one, which names the file, is for a
  // port read from the settings.
  const std::string with_options = "start this one with other ports: --http-port and --socket-port";
  const std::string in_the_file = fmt::format(R"(other ports: "port" and "socket_port" in {})", settings.string());

  struct Case {
    std::string file;  ///< The settings file, if any.
    std::vector<std::string> words;
    std::string what;
    std::string advice;
  };
  const std::vector<Case> cases{
      {"", {"--socket-port", port, "--http-port", "0"}, "the socket port " + port + " is taken", with_options},
      {"", {"--socket-port", "0", "--http-port", port}, "the HTTP port " + port + " is taken", with_options},
      // As ./play starts it: the game reads the same file.
      {R"({"socket_port": )" + port + "}", {"--http-port", "0"}, "the socket port " + port + " is taken", in_the_file},
      {R"({"port": )" + port + R"(, "socket_port": 0})", {}, "the HTTP port " + port + " is taken", in_the_file},
      // An option overrules the file, so moving the port in the file would not help.
      {R"({"socket_port": 0})",
       {"--socket-port", port, "--http-port", "0"},
       "the socket port " + port + " is taken",
       with_options},
  };
  for (const Case& one : cases) {
    std::vector<std::string> words{"--data-dir", data};
    if (!one.file.empty()) {
      // Overwrites the file of the case before, so each case that has settings reads its own.
      ASSERT_TRUE(files::replace(settings, one.file));
      words.insert(words.end(), {"--settings", settings.string()});
    }
    words.insert(words.end(), one.words.begin(), one.words.end());
    const Ended ended = run_server(words);
    EXPECT_EQ(ended.status, 1) << one.file << ended.complaint;
    EXPECT_THAT(ended.complaint, AllOf(HasSubstr(one.what), HasSubstr("another Brisolt server"),
                                       HasSubstr("Close that game or server, or "), HasSubstr(one.advice)))
        << one.file;
    // The specific explanation has to stand in place of the general failure message, not beside
    // it.
    EXPECT_THAT(ended.complaint, Not(HasSubstr("cannot listen"))) << one.file;
  }
}

}  // namespace
}  // namespace brisolt::server
