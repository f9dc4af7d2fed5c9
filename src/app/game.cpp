/*
 * Assembles the whole game. Each service is made by `own`, which keeps it in one list and hands
 * back the reference that the matching member is bound to, so the initialiser list is also the
 * order in which services come to life, and the list is emptied from its end to undo it. Most of
 * them receive the game itself and reach one another through its members. Once all exist, the
 * constructor's body applies the options and the language and joins the lower layers to the
 * features through hooks.
 */
#include "core/game.h"

#include "account/ads/lib_ads.h"
#include "account/ads/lib_ads_btn.h"
#include "account/lib_analytics.h"
#include "account/lib_attribution_analytics.h"
#include "account/lib_avatar_manager.h"
#include "account/lib_avatars.h"
#include "account/lib_gpgs.h"
#include "account/lib_login.h"
#include "account/lib_push_notification.h"
#include "account/social/lib_google.h"
#include "chat/svc_new_chat.h"
#include "core/developer/svc_debug.h"
#include "core/lib_add_load.h"
#include "core/lib_connect.h"
#include "core/lib_exit_game.h"
#include "core/lib_files.h"
#include "core/lib_navigation.h"
#include "core/lib_platform_info.h"
#include "core/lib_player.h"
#include "core/lib_scenes.h"
#include "core/lib_skills.h"
#include "core/net/lib_api.h"
#include "core/net/lib_sockets.h"
#include "core/net/server_clock.h"
#include "core/net/socket_commands.h"
#include "core/protocol/lib_cgi_api.h"
#include "core/state/config.h"
#include "core/state/options.h"
#include "core/state/reference.h"
#include "core/state/settings.h"
#include "data/texts.h"
#include "economy/rewards/lib_logs.h"
#include "economy/rewards/lib_special_events.h"
#include "economy/rewards/svc_gift.h"
#include "economy/rewards/svc_gift_event.h"
#include "economy/rewards/svc_gift_level.h"
#include "economy/rewards/svc_msg_task.h"
#include "economy/svc_info_purch.h"
#include "economy/svc_market.h"
#include "economy/svc_store.h"
#include "engine/base/files.h"
#include "engine/engine.h"
#include "engine/scene/stage.h"
#include "military/reports/lib_battle_reports.h"
#include "panels/svc_system_messages.h"
#include "town/lib_town.h"
#include "town/sync_build.h"
#include "town/view/svc_parade.h"
#include "town/view/svc_ship.h"
#include "town/view/svc_town_bufs.h"
#include "town/view/svc_town_npc.h"
#include "town/view/svc_town_port.h"
#include "town/view/timer_town.h"
#include "tutorial/chest_tutorial.h"
#include "tutorial/map_tutorial.h"
#include "tutorial/town_tutorial.h"
#include "tutorial/tutorial_core.h"
#include "ui/boxes/svc_message.h"
#include "ui/boxes/svc_msg_stub.h"
#include "ui/boxes/svc_salute.h"
#include "ui/boxes/svc_tips_new_msg.h"
#include "ui/boxes/svc_win_lose.h"
#include "ui/kit/look.h"
#include "ui/kit/svc_animation.h"
#include "ui/kit/svc_btn.h"
#include "ui/kit/svc_decor_fr.h"
#include "ui/kit/svc_dialog.h"
#include "ui/kit/svc_flag.h"
#include "ui/kit/svc_input_text.h"
#include "ui/kit/svc_mini_tips.h"
#include "ui/kit/svc_scroll.h"
#include "ui/kit/svc_slider.h"
#include "ui/kit/svc_ui.h"
#include "ui/svc_sound.h"
#include "world/armies/lib_world_army.h"
#include "world/armies/svc_world_army.h"
#include "world/armies/svc_world_army_back.h"
#include "world/armies/svc_world_menu.h"
#include "world/db_map.h"
#include "world/objects/lib_world_garbage.h"
#include "world/objects/lib_world_tick.h"
#include "world/objects/svc_world_draw.h"
#include "world/older/svc_compass.h"
#include "world/older/svc_emotion.h"
#include "world/older/svc_main.h"
#include "world/older/svc_map_menu.h"
#include "world/older/svc_map_pos.h"
#include "world/older/svc_sky.h"
#include "world/view/svc_arrow_map.h"
#include "world/view/svc_world_pos_control.h"

namespace brisolt {
namespace {

// Turns the insets of the safe area into the edges of a rectangle: the left and top ones serve as
// they are, while the right and bottom ones are taken from the size. With a 1080 by 1920 screen
// and insets of 0, 60, 0 and 40, the bounds are 0, 60, 1080 and 1880.
EngineSettings engine_settings(const Settings& settings, std::uint64_t seed, bool with_sound) {
  const auto& [left, top, right, bottom] = settings.safe_area;
  return {.title = "Brisolt",
          .content = {settings.width, settings.height},
          .safe_area = Bounds{left, top, settings.width - right, settings.height - bottom},
          .assets = files::program_folder() / "assets",
          .documents = settings.data_dir,
          .seed = seed,
          .sound = with_sound};
}

// The market sells every resource but the two that the shop sells for money.
void open_source_of(Game& game, const std::string& resource) {
  if (resource != "gold" && resource != "ruby") return game.SCENES.get<svcMarket>().start_service(resource);

  auto& store = game.SCENES.get<svcStore>();
  // The tab is set before the store is looked at, because the call that shows it takes no
  // parameters. A store already on screen is switched to the tab instead of being shown a second
  // time. Gold and rubies both lead to this tab.
  store.active_tab = svcStore::Tab::gold;
  if (store.showed()) return store.sel_tab(store.active_tab);
  game.SCENES.show<svcStore>();
}

// What stands below the features knows them only through these hooks.
void connect_layers(Game& game) {
  // The hooks hold the game by reference, so they must not be called once it is gone. Their
  // holders are parts of that same game and are destroyed with it.
  game.sockets.client.on_sent_to_alliance = [&game](const std::string& message) {
    game.LOG.dispatch({.action = "chat", .result = "send_msg", .room = "alliance", .text = message});
  };
  game.SCENES.get<svcMessage>().shortcuts = {
      .source_of = [&game](const std::string& resource) { open_source_of(game, resource); },
      .follow = [&game](const Proposal& proposal) { game.libTOWN.follow_proposal(proposal); }};
}

}  // namespace

// A vector does not promise in which order it destroys its elements, so the parts are dropped by
// hand from the back. If A, B and C were made in that order, C goes first and A last, and a part
// can still use the earlier ones while it is being destroyed.
Game::Parts::~Parts() {
  while (!all.empty()) all.pop_back();
}

// Makes a part, puts it at the end of the list and returns a reference to it. The reference
// outlives the growth of the vector, since only the pointers move and the parts stay where they
// are. `parts_` has to be declared above every member that is initialised through here, because
// members are initialised in the order of their declaration. Should a later constructor throw, the
// parts made so far are released by the destructor of `parts_`, again from the last to the first.
template <typename T, typename... Args>
T& Game::own(Args&&... args) {
  auto part = std::make_shared<T>(std::forward<Args>(args)...);
  parts_.all.push_back(part);
  return *part;
}

// A service's constructor may use the members above its own, and no others.
Game::Game(Settings given, const Platform& platform, std::uint64_t seed, bool with_sound)
    : settings(own<Settings>(std::move(given))),
      metrics(measure_screen(settings)),
      pInfo(own<libPlatformInfo>(settings)),
      engine(own<Engine>(engine_settings(settings, seed, with_sound), platform)),
      session(engine.scheduler),
      server_clock(own<ServerClock>(engine.clock)),
      CONFIG(own<Config>()),
      REFERENCE(own<Reference>()),
      OPTIONS(own<Options>()),
      TEXTS(own<Texts>(engine.settings.assets / "texts", engine.missing)),
      cgi(own<libCgiApi>()),
      DATA(own<libPlayer>(*this)),
      api(own<libAPI>(*this)),
      sockets(own<libSockets>(*this)),
      libCONNECT(own<libConnect>(*this)),
      libFILES(own<libFiles>(*this)),
      SCENES(own<libScenes>(*this)),
      navigation(own<libNavigation>(*this)),
      libADDLOAD(own<libAddLoad>(*this)),
      libEXIT(own<libExitGame>(*this)),
      skills(own<libSkills>(*this)),
      debug_log(own<svcDebug>(*this)),
      libANIMATION(own<svcAnimation>(*this)),
      ui(own<svcUI>(*this)),
      sound(own<svcSound>(*this)),
      svcDecorFr(own<class svcDecorFr>(*this)),
      flag(own<svcFlag>(*this)),
      button(own<svcBtn>(*this)),
      scrollView(own<svcScroll>(*this)),
      dialog(own<svcDialog>(*this)),
      SLIDER(own<svcSlider>(*this)),
      INPUT_TEXT(own<svcInputText>(*this)),
      MINI_TIPS(own<svcMiniTips>(*this)),
      WIN_LOSE(own<svcWinLose>(*this)),
      SM(own<svcSystemMessages>(*this)),
      TIPS_NEW_MSG(own<svcTipsNewMsg>(*this)),
      SALUTE(own<svcSalute>(*this)),
      MSG_STUB(own<svcMsgStub>(*this)),
      PUSH_NOTIFICATION(own<libPushNotification>(*this)),
      ANALYTICS(own<libAnalytics>(*this)),
      ATTRIBUTION(own<libAttributionAnalytics>(*this)),
      libLOGIN(own<libLogin>(*this)),
      libGPGS(own<class libGPGS>(*this)),
      GOOGLE(own<libGoogle>(*this)),
      ADS(own<libADS>(*this)),
      ADS_BTN(own<libAdsBtn>(*this)),
      avatarMANAGER(own<libAvatarManager>(*this)),
      AVATARS(own<libAvatars>(*this)),
      libTOWN(own<libTown>(*this)),
      ship(own<svcShip>(*this)),
      town_npc(own<svcTownNPC>(*this)),
      parade(own<svcParade>(*this)),
      TOWN_PORT(own<svcTownPort>(*this)),
      timerTOWN(own<timerTown>(*this)),
      syncBuild(own<class syncBuild>(*this)),
      townBufs(own<svcTownBufs>(*this)),
      MAP(own<dbMap>()),
      libWTICK(own<libWorldTick>(*this)),
      libGARBAGE(own<libWorldGarbage>(*this)),
      drawWORLD(own<svcWorldDraw>(*this)),
      posControlWORLD(own<svcWorldPosControl>(*this)),
      arrowWORLD(own<svcArrowMap>(*this)),
      menuWORLD(own<svcWorldMenu>(*this)),
      libARMY(own<libWorldArmy>(*this)),
      armyWORLD(own<svcWorldArmy>(*this)),
      older_army(own<svcWorldArmyBACK>(*this)),
      mappos(own<svcMapPos>(*this)),
      MAIN(own<svcMain>(*this)),
      compass(own<svcCompass>(*this)),
      sky(own<svcSky>(*this)),
      EMO(own<svcEmotion>(*this)),
      mapMenu(own<svcMapMenu>(*this)),
      REPORTS(own<libBattleReports>(*this)),
      LOG(own<libLogs>(*this)),
      SPECIAL_EVENTS(own<libSpecialEvents>(*this)),
      MSG_TASK(own<svcMsgTask>(*this)),
      GIFT(own<svcGift>(*this)),
      GIFT_LEVEL(own<svcGiftLevel>(*this)),
      gift_event(own<svcGiftEvent>(*this)),
      infoPurch(own<svcInfoPurch>(*this)),
      chat(own<svcNewChat>(*this)),
      coreTUTORIAL(own<TutorialCore>(*this)),
      townTUTORIAL(own<TownTutorial>(*this)),
      chestTUTORIAL(own<ChestTutorial>(*this)),
      mapTUTORIAL(own<MapTutorial>(*this)) {
  // The body runs when every part has been made, which is what lets the hooks below reach the
  // sockets, the windows and the log together.
  ip_addr = OPTIONS.server_ip;
  engine.stage.set_default_font(font);
  engine.stage.set_fingertip(metrics.fingertip());
  // A language already in the options wins, and the device's locale decides only when there is
  // none. Either way the result is stored back, so from here on the option holds a value.
  set_language(OPTIONS.language.value_or(language_of_locale(settings.locale)));
  connect_layers(*this);
}

Game::~Game() = default;

Language Game::lang() const { return TEXTS.language(); }

// Keeps the option, the texts and the stage's direction in step, so a change of language should go
// through here. `lang()` answers from the texts, hence they are switched before the direction is
// asked for.
void Game::set_language(Language language) {
  OPTIONS.language = language;
  TEXTS.set_language(language);
  engine.stage.set_right_to_left(right_to_left());
}

// Gives the server's time once it is known and the device's clock until then. If that clock runs
// 90 seconds behind, the result leaps forward by 90 when the server's time arrives, so a span
// measured across that moment is off by as much.
Seconds Game::now() const { return server_clock.server_time().value_or(engine.clock.wall_seconds()); }

}  // namespace brisolt
