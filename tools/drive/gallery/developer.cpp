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
  gallery.scene("sound_test", {.from = From::empty_stage}, [](Client&, Game& game) { testSound(game).show(); });
}

}  // namespace brisolt::drive
