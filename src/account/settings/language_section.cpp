/*
 * Draws a row of flags and carries a tap through to a changed language. The tap first asks for
 * confirmation; on "yes" the language is set and saved, the settings are closed, the lower panel
 * and the town are redone, and a player card is requested whose reply opens the settings again. A
 * small loader is put up at the start and taken down after that reply.
 */
#include <utility>

#include "account/settings/sections.h"
#include "account/settings/svc_settings.h"
#include "core/game.h"
#include "core/lib_player.h"
#include "core/lib_scenes.h"
#include "core/svc_loader.h"
#include "data/texts.h"
#include "engine/scene/group.h"
#include "panels/svc_down_panel.h"
#include "profile/svc_player.h"
#include "town/view/svc_town.h"
#include "ui/boxes/svc_message.h"
#include "ui/kit/press.h"

namespace brisolt {
namespace {

constexpr std::pair<Language, const char*> flags[] = {{Language::international, "flags/US.png"},
                                                      {Language::ru, "flags/RU.png"},
                                                      {Language::ua, "flags/UA.png"},
                                                      {Language::far, "flags/IR.png"}};

void relabel_town(libScenes& scenes) {
  auto& panel = scenes.get<svcDownPanel>();
  panel.create_chat();
  panel.refresh_active_task();
  panel.refresh_language();
  scenes.hide(Scene::TOWN);
  scenes.show<svcTown>();
}

void change_language(Game& game, Language language) {
  libScenes& scenes = game.SCENES;
  scenes.get<svcLoader>().mini_load_show();
  // Comes before `relabel_town`, which would otherwise redraw the town in the old language.
  game.set_language(language);
  game.DATA.save_options();

  // Closed at once, or it would stay under the town in the old language when the card cannot be fetched.
  scenes.hide(Scene::SETTINGS);
  relabel_town(scenes);
  scenes.hide(Scene::PLAYER);
  // The settings return only from this callback, built anew. The loader stays 1000 ms longer, and
  // its timer runs on the session, so it does not hang on a scene that has been closed.
  scenes.get<svcPlayer>().get_scene(std::nullopt, [&game] {
    game.SCENES.show(&svcSettings::create);
    game.session.after(1000, [&game] { game.SCENES.get<svcLoader>().mini_load_hide(); });
  });
}

void ask_to_change(Game& game, Language language) {
  // A tap on the current flag does nothing, and neither does one made while the loader's `mini_bg`
  // is set, so a second change cannot begin in the middle of the first.
  if (language == game.lang() || game.SCENES.get<svcLoader>().mini_bg) return;
  const auto text = [&game](int entry) { return game.TEXTS("gui.select_language", entry); };
  game.SCENES.show<svcMessage>(
      {.title = text(1),
       .text =
           fmt::format("{} {}{}", text(2), game.TEXTS("gui.lang", word_of(language)), game.right_to_left() ? "؟" : "?"),
       .btn = {{"yes", text(3), [&game, language] { change_language(game, language); }}, {"no", text(4)}}});
}

}  // namespace

void draw_language_section(Game& game, const Handle<Group>& section) {
  const double _H = game.metrics._H;
  const double spacing = _H * 0.1;
  // Four flags start 1.5 steps left of the centre: with `_H` at 1000 they stand at -150, -50, 50
  // and 150. A longer or shorter `flags` needs another start to stay centred.
  Point place{spacing * -1.5, _H * 0.075};
  for (const auto& [language, picture] : flags) {
    const bool is_current = language == game.lang();
    const auto flag = section->add_image(
        picture, {.x = place.x, .y = place.y, .fit_width = spacing * 0.82, .alpha = is_current ? 1 : 0.5});
    on_touch_down(flag, [&game, chosen = language] { ask_to_change(game, chosen); });
    if (is_current) section->add_image("interface/lng.png", {.x = place.x, .y = place.y, .fit_width = spacing * 1.06});
    place.x += spacing;
  }
}

}  // namespace brisolt
