/*
 * Sends each line through one shared spdlog logger, made on first use, whose sinks are standard
 * error and, once opened, a file. The console sink keeps a threshold of its own, so raising it
 * leaves the file's lines alone.
 */
#include "engine/base/log.h"

#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

namespace brisolt::logging {
namespace {

spdlog::level::level_enum level_of(Level level) {
  switch (level) {
    case Level::info: return spdlog::level::info;
    case Level::warning: return spdlog::level::warn;
    case Level::error: return spdlog::level::err;
  }
  return spdlog::level::info;
}

struct Logger {
  // Standard output is left to what the tools report.
  std::shared_ptr<spdlog::sinks::stderr_color_sink_mt> console =
      std::make_shared<spdlog::sinks::stderr_color_sink_mt>();
  std::shared_ptr<spdlog::logger> logger = std::make_shared<spdlog::logger>("brisolt", console);
};

Logger& the_logger() {
  static Logger one;
  return one;
}

}  // namespace

// The line is passed as an argument, not as the format, so braces in it are printed as they stand.
void write(Level level, std::string_view line) { the_logger().logger->log(level_of(level), "{}", line); }

bool open_file(const std::filesystem::path& file) {
  try {
    auto sink = std::make_shared<spdlog::sinks::basic_file_sink_mt>(file.string(), /*truncate=*/true);
    // spdlog does not lock its list of sinks, so no other thread may be logging during this call.
    the_logger().logger->sinks().push_back(std::move(sink));
    the_logger().logger->flush_on(spdlog::level::info);
    return true;
  } catch (const spdlog::spdlog_ex&) {
    // Opening throws before the list of sinks is touched, so logging goes on as it was.
    return false;
  }
}

void set_console_level(Level lowest) { the_logger().console->set_level(level_of(lowest)); }

}  // namespace brisolt::logging
