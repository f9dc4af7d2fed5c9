#pragma once

#include <string>

#include "core/component.h"
#include "engine/base/geometry.h"
#include "engine/scene/nodes_fwd.h"

namespace brisolt {

struct ParadeSquad;
struct Touch;

/// The squads on the parade ground. A tap on one makes it salute, and opens the transfer of units.
class svcParade final : public Component {
 public:
  using Component::Component;

  /// Takes the town's `GR_GROUND`.
  void show(const Handle<Group>& group);
  void hide();

 private:
  struct Squad {
    std::string kind;
    Handle<Group> standing;
    Handle<Group> saluting;
  };

  void draw_squad(const ParadeSquad& plan);
  void get_hello(const Squad& squad, const Touch& touch);
  void salute(const Squad& squad);

  Handle<Group> GR;
  Point touched_at_;
  bool saluting_ = false;
};

}  // namespace brisolt
