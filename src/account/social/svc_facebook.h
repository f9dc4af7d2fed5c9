#pragma once

#include <optional>
#include <string>

#include "core/component.h"
#include "engine/scene/nodes_fwd.h"

namespace brisolt {

/// Begins a sign-in through the first social network and hands the account to `authRegGmail` of `GOOGLE`: as
/// "fb@" and the network's user id, or on the desktop as the address typed into its e-mail form.
class svcFacebook final : public Component {
 public:
  using Component::Component;

  void auth();

  Handle<Group> GR;  ///< The desktop's e-mail form, while it is shown.

 private:
  void FBListener(const std::optional<std::string>& user_id);
};

}  // namespace brisolt
