#pragma once

#include <optional>
#include <string>

#include "alliance/flag_editor.h"
#include "alliance/rules/flag_choice.h"
#include "ui/kit/window.h"

namespace brisolt {

class TextInput;

/// Founding an alliance: a flag, a name and a tag, for 50,000 gold.
class svcAllianceCreate final : public Window {
 public:
  static constexpr Scene key = Scene::ALLIANCE_CREATE;
  using Window::Window;

  struct Params {};
  void create(const Params& params);

 private:
  void hide() override;
  void create_flag(const Pane& pane);
  Handle<TextInput> add_field(const Pane& pane, const std::string& id, const std::string& hint, bool is_tag);
  void found();
  void back_to_list();

  /// The flag of the last attempt since the game started, which the next opening begins from.
  std::string flag_{founding_flag};
  std::optional<FlagEditor> editor_;

  struct {
    Handle<TextInput> name, tag;
  } GUI;
};

}  // namespace brisolt
