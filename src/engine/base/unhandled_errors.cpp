/*
 * Runs a piece of work and turns whatever escapes it into a message and a trace for the listener.
 * All of this happens inside the catch block, since both the rethrow and the type lookup need an
 * exception that is still being handled.
 */
#include "engine/base/unhandled_errors.h"

#include <cxxabi.h>

#include <cstdlib>
#include <exception>
#include <memory>
#include <typeinfo>

namespace brisolt {
namespace {

std::string type_name(const std::type_info* type) {
  if (!type) return "an unknown error";
  int status = 0;
  // The demangled name is allocated with malloc, so it has to go back through free.
  const std::unique_ptr<char, decltype(&std::free)> readable(
      abi::__cxa_demangle(type->name(), nullptr, nullptr, &status), &std::free);
  return status == 0 && readable ? readable.get() : type->name();
}

}  // namespace

void UnhandledErrors::guard(std::string_view where, const std::function<void()>& work) {
  try {
    work();
  } catch (...) {
    if (!listener_) throw;
    std::string message = "an error of no known kind";
    try {
      // Rethrowing sorts the error by type: a std::exception gives its text, while a thrown int,
      // say, keeps the default message.
      throw;
    } catch (const std::exception& error) {
      message = error.what();
    } catch (...) {
    }
    // The listener may stop listening, which would destroy it while it runs.
    const Listener listener = listener_;
    // The inner handlers have ended by now, so the current exception is again the one `work`
    // threw.
    listener({.message = std::move(message),
              .trace = type_name(abi::__cxa_current_exception_type()) + " thrown during " + std::string(where)});
  }
}

}  // namespace brisolt
