#pragma once

#include <fmt/format.h>

#include <filesystem>
#include <string_view>
#include <utility>

/// Diagnostics on standard error and, once it is opened, in a log file. Players never see them, and secrets never go
/// into them.
namespace brisolt::logging {

enum class Level { info, warning, error };

void write(Level level, std::string_view line);
/// From now on every line also goes to that file, which starts afresh. False when it cannot be written.
bool open_file(const std::filesystem::path& file);
/// Lines below that level go to the file alone.
void set_console_level(Level lowest);

template <typename... Args>
void info(fmt::format_string<Args...> format, Args&&... args) {
  write(Level::info, fmt::format(format, std::forward<Args>(args)...));
}

template <typename... Args>
void warning(fmt::format_string<Args...> format, Args&&... args) {
  write(Level::warning, fmt::format(format, std::forward<Args>(args)...));
}

template <typename... Args>
void error(fmt::format_string<Args...> format, Args&&... args) {
  write(Level::error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace brisolt::logging
