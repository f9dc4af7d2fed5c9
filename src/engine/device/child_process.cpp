/*
 * Starts a program and follows it through a non-blocking pipe and waitpid with WNOHANG, so that
 * checking on it does not hold up the caller. The owner calls has_ended() again and again; that
 * empties the pipe, collects the exit status and settles `succeeded_`, on which result() depends.
 */
#include "engine/device/child_process.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>

namespace brisolt {

std::unique_ptr<ChildProcess> ChildProcess::start(std::vector<std::string> arguments, Output output) {
  std::array<int, 2> ends{};
  // O_CLOEXEC keeps both ends out of the child, apart from the copy that dup2 makes as its
  // standard output.
  if (pipe2(ends.data(), O_CLOEXEC | O_NONBLOCK) != 0) return nullptr;
  Descriptor reading(ends[0]);
  const Descriptor writing(ends[1]);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (output == Output::keep) {
    posix_spawn_file_actions_adddup2(&actions, writing.get(), STDOUT_FILENO);
  } else {
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  }

  std::vector<char*> pointers;
  pointers.reserve(arguments.size() + 1);
  // These pointers lead into `arguments`, which must stay unchanged until the program is started.
  for (std::string& argument : arguments) pointers.push_back(argument.data());
  pointers.push_back(nullptr);

  pid_t id = 0;
  const int error = posix_spawnp(&id, pointers.front(), &actions, nullptr, pointers.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (error != 0) return nullptr;
  return std::unique_ptr<ChildProcess>(new ChildProcess(id, std::move(reading)));
}

bool ChildProcess::has_ended() {
  // The status can be collected only once, and afterwards the system may give the id to another
  // process.
  if (succeeded_.has_value()) return true;

  int status = 0;
  // Asked before the pipe is read: if the program has ended by now, all it printed is already in
  // the pipe. The other way round, output written between the two steps would be lost.
  const pid_t ended = waitpid(id_, &status, WNOHANG);
  std::array<char, 4096> block;
  for (ssize_t count = 0; (count = read(pipe_.get(), block.data(), block.size())) > 0;) {
    output_.append(block.data(), count);
  }
  // Zero means still running. An error from waitpid counts as an end without success, so nobody
  // polls for ever.
  if (ended != 0) succeeded_ = ended == id_ && WIFEXITED(status) && WEXITSTATUS(status) == 0;
  return succeeded_.has_value();
}

std::optional<std::string> ChildProcess::result() const {
  // Also empty while the program runs; has_ended() tells that from a failure.
  if (!succeeded_.value_or(false)) return std::nullopt;
  return output_;
}

void ChildProcess::terminate() {
  if (!has_ended()) kill(id_, SIGTERM);
}

}  // namespace brisolt
