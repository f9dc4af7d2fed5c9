#pragma once

#include <sys/types.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/descriptor.h"

namespace brisolt {

/// Another program, started without a shell and watched without waiting. Dropping this leaves it running.
class ChildProcess {
 public:
  enum class Output { keep, discard };

  /// The first argument is the program, looked up in the search path. Null when it cannot be started.
  static std::unique_ptr<ChildProcess> start(std::vector<std::string> arguments, Output output);

  /// Collects the output so far, and tells whether the program has ended.
  bool has_ended();
  /// What the program printed, once it has ended with success.
  std::optional<std::string> result() const;
  void terminate();

 private:
  ChildProcess(pid_t id, Descriptor pipe) : id_(id), pipe_(std::move(pipe)) {}

  pid_t id_;
  Descriptor pipe_;
  std::string output_;
  std::optional<bool> succeeded_;
};

}  // namespace brisolt
