#pragma once

#include <vector>

#include "core/component.h"
#include "core/protocol/reply.h"
#include "world/rules/map_object.h"

namespace brisolt {

/// Takes the server's map pushes, and has what they carry drawn and what they no longer carry removed.
class libWorldTick final : public Component {
 public:
  using Component::Component;

  /// A push without records changes nothing.
  void check(const Reply& message);
  /// A record of the wire, with its short keys spelt out.
  Json convert(const Json& record) const;

  /// The objects of the latest push that lie near enough to the view to be drawn, in the order of the push.
  const std::vector<MapObject>& tick() const { return tick_; }

 private:
  std::vector<MapObject> tick_;
};

}  // namespace brisolt
