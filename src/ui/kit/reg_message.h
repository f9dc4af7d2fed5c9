#pragma once

namespace brisolt {

class Game;
struct Reply;

/// The entries of the `reg.msg` texts that tell how a sign-in, a registration or a binding went.
enum class RegMessage {
  too_short = 3,
  wrong_password = 4,
  refused = 5,
  try_later = 6,
  no_connection = 7,
  mail_taken = 9,
  bad_mail = 15,
  login_taken = 16,
  not_created = 17,
  fields_untouched = 19,
  registration_closed = 20,
  bound_already = 21,
};

void toast(Game& game, RegMessage message);
/// For a request that did not succeed.
void toast_refusal(Game& game, const Reply& reply);

}  // namespace brisolt
