/*
 * Adds to the shared form its own drawing and the step that signs in.
 */
#pragma once

#include "account/title/credential_form.h"

namespace brisolt {

/// The login form.
class svcAuth final : public CredentialForm {
 public:
  static constexpr Scene key = Scene::AUTH;
  using CredentialForm::CredentialForm;

  void show();

 private:
  void login();
};

}  // namespace brisolt
