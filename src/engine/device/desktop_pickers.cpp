/*
 * Turns each request into a zenity command line and keeps the process with its callback until
 * poll() finds that it has ended. The printed text is then converted to a path or a colour and
 * handed to the caller. A dialog that was cancelled, failed or never started arrives as an empty
 * answer, or as false for a photo.
 */
#include "engine/device/desktop_pickers.h"

#include <fmt/format.h>

#include <cstdio>

#include "engine/base/files.h"
#include "engine/base/log.h"

namespace brisolt {
namespace {

constexpr double full_level = 255;

/// The dialog answers "rgb(1,2,3)" or "rgba(1,2,3,0.5)".
std::optional<Color> read_color(const std::string& answer) {
  int red = 0, green = 0, blue = 0;
  double alpha = 1;
  // `%*[rgba]` skips either word without counting it. Three numbers are enough, since "rgb(1,2,3)"
  // has no fourth and `alpha` then stays 1.
  if (std::sscanf(answer.c_str(), "%*[rgba](%3d,%3d,%3d,%lf", &red, &green, &blue, &alpha) < 3) return std::nullopt;
  // Levels from 0 to 255 become 0 to 1, so "rgb(255,0,0)" gives 1, 0, 0.
  return Color{red / full_level, green / full_level, blue / full_level, alpha};
}

}  // namespace

DesktopPickers::~DesktopPickers() {
  // Open dialogs are told to close, and their callbacks go without being called.
  for (const Dialog& dialog : dialogs_) {
    if (dialog.process) dialog.process->terminate();
  }
}

void DesktopPickers::pick_photo(std::filesystem::path destination, OnPhoto on_done) {
  // The callback holds copies of `destination` and `on_done`, because the dialog outlasts this
  // call. False covers both a cancelled dialog and a failed copy.
  pick_file({.title = "Choose file", .patterns = {"*.jpg", "*.bmp", "*.png"}},
            [=](const auto& file) { call(on_done, file && files::copy(*file, destination)); });
}

void DesktopPickers::pick_file(const FileChoice& choice, OnFile on_done) {
  std::vector<std::string> options{"--file-selection", "--title=" + choice.title};
  if (choice.for_saving) options.push_back("--save");
  // One filter holds all patterns with spaces between them, as in "--file-filter=*.jpg *.bmp
  // *.png".
  if (!choice.patterns.empty()) options.push_back(fmt::format("--file-filter={}", fmt::join(choice.patterns, " ")));
  ask(std::move(options), [=](const auto& answer) { call(on_done, std::optional<std::filesystem::path>(answer)); });
}

void DesktopPickers::pick_color(Color initial, OnColor on_done) {
  // Levels are rounded to whole numbers: 0.5 becomes 127.5 and is written as 128.
  const auto color = fmt::format("--color=rgb({:.0f},{:.0f},{:.0f})", initial.r * full_level, initial.g * full_level,
                                 initial.b * full_level);
  ask({"--color-selection", color},
      [=](const auto& answer) { call(on_done, answer ? read_color(*answer) : std::nullopt); });
}

void DesktopPickers::ask(std::vector<std::string> options, OnAnswer on_answer) {
  options.insert(options.begin(), "zenity");
  auto process = ChildProcess::start(std::move(options), ChildProcess::Output::keep);
  if (!process) logging::warning("This desktop has no file or colour dialog: install zenity.");
  // A dialog that could not start is queued as well, so its empty answer comes from poll() like
  // any other and not from inside the request.
  dialogs_.push_back({std::move(process), std::move(on_answer)});
}

void DesktopPickers::poll() {
  // The list is taken out first because a callback may open another dialog, and adding to a vector
  // while walking through it would invalidate the loop. Dialogs still open are put back.
  for (Dialog& dialog : std::exchange(dialogs_, {})) {
    if (dialog.process && !dialog.process->has_ended()) {
      dialogs_.push_back(std::move(dialog));
      continue;
    }
    auto answer = dialog.process ? dialog.process->result() : std::nullopt;
    // zenity ends its answer with a line break. Only one is removed, as a file's name may itself
    // end in one.
    if (answer && answer->ends_with('\n')) answer->pop_back();
    dialog.on_answer(std::move(answer));
  }
}

}  // namespace brisolt
