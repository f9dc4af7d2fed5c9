#pragma once

#include <string>

#include "core/component.h"

namespace brisolt {

/// Where a social network's sign-in would hand its account over. The account service that could sign a player in
/// from a bare address or a network's user id is not on this device, and such a sign-in would let anyone be anyone,
/// since the credential follows from the identifier alone: so it says so, and signs nobody in.
class libGoogle final : public Component {
 public:
  using Component::Component;

  void authRegGmail(const std::string& identifier);

  /// How many identifiers have been turned away.
  int refused() const { return refused_; }

 private:
  int refused_ = 0;
};

}  // namespace brisolt
