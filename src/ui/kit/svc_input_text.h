#pragma once

#include <map>
#include <string>

#include "core/component.h"
#include "ui/kit/text_input.h"

namespace brisolt {

/// Makes the text inputs, and edits one at a time in a bar at the top of the screen. An input goes with its group,
/// which frees its id and closes its field, so a screen need not remove it.
class svcInputText final : public Component {
 public:
  using Params = TextInput::Params;
  using Component::Component;

  /// An empty handle when the id is in use.
  Handle<TextInput> create(Params params);
  /// An empty handle for an unknown id.
  Handle<TextInput> text_box(const std::string& id) const;
  void remove(const std::string& id);
  /// Removes every input.
  void hide();

  void show_input(const std::string& id);
  /// Whether a field is open.
  bool showed() const { return static_cast<bool>(native); }
  /// The id of the input whose field is open; else empty.
  std::string temp_id() const;
  /// Closes the open field, keeping its text. Harmless when none is open.
  void hide_input();

 private:
  std::string free_id() const;
  Handle<TextField> add_field(const Params& params);
  void listener(const TextField::Event& event);
  void edit(const std::string& text);
  void submit();

  std::map<std::string, Handle<TextInput>> inputs_;
  Handle<TextInput> open_;
  Handle<TextField> native;
};

}  // namespace brisolt
