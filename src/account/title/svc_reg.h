#pragma once

#include <string>

#include "account/title/credential_form.h"
#include "engine/base/signal.h"

namespace brisolt {

struct Reply;

/// The registration form: a login, a password and, if the player wishes, an e-mail address.
class svcReg final : public CredentialForm {
 public:
  static constexpr Scene key = Scene::REG;
  using CredentialForm::CredentialForm;

  void show();

  Signal<> registration_user_complete;

 private:
  struct Entry {
    std::string login;
    std::string password;
    std::string email;
  };

  void draw_email_row();
  /// Only a developer build has it.
  void draw_debug_button();
  void show_email(bool shown);
  void reg_new();
  void send(const Entry& entry);
  void complete(const Entry& entry, const Reply& reply);
  void cancelled() override;

  struct {
    Handle<Group> email;
    Handle<Group> description;  ///< Stands in the e-mail field's place while that is off.
    Handle<Image> toggle;
  } GUI;
};

}  // namespace brisolt
