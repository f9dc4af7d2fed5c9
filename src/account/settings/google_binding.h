#pragma once

#include <string>

#include "core/component.h"

namespace brisolt {

struct Reply;

/// Binds an account with a login and a password to a Google account, with which it signs in from then on.
class GoogleBinding final : public Component {
 public:
  using Component::Component;

  /// Asks first when the Google account already leads to another player.
  void check_bind();

 private:
  /// With its toast.
  bool is_bound_already();
  void checked(const std::string& mail, const Reply& reply);
  void bind_google(const std::string& mail);
  void bound(const std::string& mail);
};

}  // namespace brisolt
