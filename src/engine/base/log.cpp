#include "engine/base/log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

namespace brisolt::logging {

void write(Level level, std::string_view line) {
  // Standard output is left to what the tools report.
  static const auto logger = spdlog::stderr_color_mt("brisolt");
  switch (level) {
    case Level::info: return logger->info("{}", line);
    case Level::warning: return logger->warn("{}", line);
    case Level::error: return logger->error("{}", line);
  }
}

}  // namespace brisolt::logging
