#pragma once

#include <map>
#include <optional>
#include <string>

#include "core/component.h"
#include "engine/scene/nodes_fwd.h"

namespace brisolt {

/// The adviser's speech bubble and the animated pointer. Each is kept under an id, where a newer one replaces it, and
/// goes on top of the stage when it is given no group.
class svcDialog final : public Component {
 public:
  struct Message {
    std::string id = "test";
    std::string icon = "adviser";
    std::string text = "Error load text.";
    double x = 0;
    double y = 0;
    Handle<Group> gr;
    Action event;  ///< Runs after a touch has closed the bubble.
  };

  struct Arrow {
    std::string id = "test";
    double x = 0;
    double y = 0;
    Handle<Group> gr;
    double rx = 1;  ///< -1 mirrors the axis.
    double ry = 1;
    std::optional<double> scale;
    double rotation = 0;
  };

  using Component::Component;

  Handle<Group> show_msg(const Message& params);
  void remove_msg(const std::string& id);

  Handle<Sprite> show_arrow(const Arrow& params);
  /// Also cancels the tweens that are tagged with the id.
  void remove_arrow(const std::string& id);

 private:
  std::map<std::string, Handle<>> storage;
  std::map<std::string, Handle<>> storage_arrow;
};

}  // namespace brisolt
