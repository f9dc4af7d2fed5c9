#include "account/lib_crash_mail.h"
#include "account/social/email_form.h"
#include "core/developer/svc_debug.h"
#include "core/developer/svc_debug_list.h"
#include "core/developer/test_sound.h"
#include "drive/gallery.h"

namespace brisolt::drive {

void gallery_developer(Gallery& gallery) {
  gallery.scene("launcher", {.from = From::empty_stage}, [](Client&, Game& game) { game.SCENES.show<svcDebugList>(); });
  gallery.scene("console", {.from = From::empty_stage, .changes_state = true}, [](Client&, Game& game) {
    game.debug_log.new_();
    game.debug_log.visible_log(true);
  });
  gallery.scene("social_email_form", {.from = From::title}, [](Client&, Game& game) { show_email_form(game, {}); });
  for (const bool sent : {true, false}) {
    gallery.scene(sent ? "crash_mailed" : "crash_not_mailed", {.changes_state = true},
                  [sent](Client& player, Game& game) {
                    player.device.answers.mail_is_sent = sent;
                    libCrashMail(game).error_handler("error", "trace");
                    player.wait(1000);
                  });
  }
  gallery.scene("sound_test", {.from = From::empty_stage}, [](Client&, Game& game) { testSound(game).show(); });
}

}  // namespace brisolt::drive
