#pragma once

#include <memory>
#include <vector>

#include "engine/device/child_process.h"
#include "engine/device/services.h"

namespace brisolt {

/// File and colour dialogs through zenity. The game goes on while one is open.
class DesktopPickers final : public Pickers {
 public:
  ~DesktopPickers() override;

  /// The user's files are the desktop's photo library.
  bool has_photo_library() const override { return true; }
  void pick_photo(std::filesystem::path destination, OnPhoto on_done) override;
  void pick_file(const FileChoice& choice, OnFile on_done) override;
  void pick_color(Color initial, OnColor on_done) override;

  void poll();

 private:
  using OnAnswer = std::function<void(std::optional<std::string>)>;

  struct Dialog {
    std::unique_ptr<ChildProcess> process;  ///< Null when it could not be started.
    OnAnswer on_answer;
  };

  void ask(std::vector<std::string> options, OnAnswer on_answer);

  std::vector<Dialog> dialogs_;
};

}  // namespace brisolt
