#pragma once

#include <filesystem>
#include <string_view>

#include "core/component.h"
#include "engine/device/services.h"

namespace brisolt {

/// The part of the file toolkit that needs the game. The rest is in `core/helpers/file_tools.h`.
class libFiles final : public Component {
 public:
  using Component::Component;

  /// The path of a file in the application's own folder.
  std::filesystem::path in_documents(std::string_view name) const;

  /// The desktop's dialogs. The game takes no touches while one is up; a cancelled one answers with nothing.
  void open_file(FileChoice choice, Pickers::OnFile on_done);
  void save_file(FileChoice choice, Pickers::OnFile on_done);
  void get_color(Color initial, Pickers::OnColor on_done);

 private:
  /// Covers the screen until the returned callback runs.
  template <typename Callback>
  Callback behind_veil(Callback on_done);
};

}  // namespace brisolt
