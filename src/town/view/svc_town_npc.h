#pragma once

#include <list>

#include "core/component.h"
#include "engine/scene/nodes_fwd.h"
#include "town/rules/walker.h"

namespace brisolt {

/// The townsfolk who walk the streets.
class svcTownNPC final : public Component {
 public:
  using Component::Component;

  /// Sets them all going in the open town, unless they are on their way already.
  void new_();
  void remove();

 private:
  struct Figure {
    Walker walker;
    Handle<Sprite> sprite;
    Timer mooing;
  };

  void create(const NpcRoute& route);
  void start_way(Figure& figure);
  void pose(const Handle<Sprite>& sprite, const Leg& leg) const;
  Millis walking_time(const Walker& walker, const Leg& leg) const;
  void moo(Figure& cow);

  std::list<Figure> scenarios;  ///< A list, since each figure's callbacks refer to it.
};

}  // namespace brisolt
