#pragma once

#include <set>

#include "core/component.h"
#include "core/protocol/reply.h"
#include "world/rules/object_key.h"

namespace brisolt {

/// Takes the server's map pushes, and has what they carry drawn and what they no longer carry removed.
class libWorldTick final : public Component {
 public:
  using Component::Component;

  /// A push without records changes nothing.
  void check(const Reply& message);
  /// A record of the wire, with its short keys spelt out.
  Json convert(const Json& record) const;

  /// The objects of the latest push that lie near enough to the view to be drawn.
  const std::set<ObjectKey>& tick() const { return tick_; }

 private:
  std::set<ObjectKey> tick_;
};

}  // namespace brisolt
