#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/metrics.h"
#include "data/language.h"
#include "engine/base/clock.h"
#include "engine/time/scope.h"

namespace brisolt {

struct Platform;
struct Settings;

/// Owns the engine, the three records and every service. Nothing of the game lives outside it, so any number of games
/// can run in one process. Its members are only declared here: include the header of each one that you use.
class Game {
  /// Destroys the members below in the reverse order of their making.
  struct Parts {
    std::vector<std::shared_ptr<void>> all;
    ~Parts();
  } parts_;

  template <typename T, typename... Args>
  T& own(Args&&... args);

 public:
  /// Reads the local files and makes the services. It draws and sends nothing: that begins with `start_up`.
  Game(Settings settings, const Platform& platform, std::uint64_t seed, bool with_sound = false);
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;
  ~Game();

  Language lang() const;
  bool right_to_left() const { return lang() == Language::far; }
  /// For what is drawn from now on. It changes `OPTIONS` in memory only.
  void set_language(Language language);

  /// The server's clock, or the device's until that is known.
  Seconds now() const;

  const Settings& settings;
  const Metrics metrics;
  const struct libPlatformInfo& pInfo;
  class Engine& engine;

  /// Restarts with every logout, which ends the timers and drops the replies of the player who left.
  Scope session;
  class ServerClock& server_clock;
  std::string ip_addr;  ///< The game server's host.
  std::vector<std::string> TMP_SERVER_LIST;

  struct Config& CONFIG;
  struct Reference& REFERENCE;
  struct Options& OPTIONS;
  class Texts& TEXTS;
  const struct libCgiApi& cgi;

  // The core.
  class libPlayer& DATA;
  class libAPI& api;
  class libSockets& sockets;
  class libConnect& libCONNECT;
  class libFiles& libFILES;
  class libScenes& SCENES;
  class libNavigation& navigation;
  class libAddLoad& libADDLOAD;
  class libExitGame& libEXIT;
  class libSkills& skills;
  class svcDebug& debug_log;  ///< Shown only in a developer build.

  // The interface.
  class svcAnimation& libANIMATION;
  class svcUI& ui;
  class svcSound& sound;
  class svcDecorFr& svcDecorFr;
  class svcFlag& flag;
  class svcBtn& button;
  class svcScroll& scrollView;
  class svcDialog& dialog;
  class svcSlider& SLIDER;
  class svcInputText& INPUT_TEXT;
  class svcMiniTips& MINI_TIPS;
  class svcWinLose& WIN_LOSE;
  class svcSystemMessages& SM;
  class svcTipsNewMsg& TIPS_NEW_MSG;
  class svcSalute& SALUTE;
  class svcMsgStub& MSG_STUB;

  // The account.
  class libPushNotification& PUSH_NOTIFICATION;
  class libAnalytics& ANALYTICS;
  class libAttributionAnalytics& ATTRIBUTION;
  class libLogin& libLOGIN;
  class libGPGS& libGPGS;
  class libGoogle& GOOGLE;
  class libADS& ADS;  ///< Neither is started by the game.
  class libAdsBtn& ADS_BTN;
  class libAvatarManager& avatarMANAGER;
  class libAvatars& AVATARS;

  // The town.
  class libTown& libTOWN;
  class svcShip& ship;
  class svcTownNPC& town_npc;
  class svcParade& parade;
  class svcTownPort& TOWN_PORT;
  class timerTown& timerTOWN;
  class syncBuild& syncBuild;
  class svcTownBufs& townBufs;

  // The world map and the armies on it.
  class dbMap& MAP;
  class libWorldTick& libWTICK;
  class libWorldGarbage& libGARBAGE;
  class svcWorldDraw& drawWORLD;
  class svcWorldPosControl& posControlWORLD;
  class svcArrowMap& arrowWORLD;
  class svcWorldMenu& menuWORLD;
  class libWorldArmy& libARMY;
  class svcWorldArmy& armyWORLD;
  class svcWorldArmyBACK& older_army;  ///< The older army panel, which the game never shows.
  class svcMapPos& mappos;             ///< Of the older map screen, which the game does not open.
  class svcMain& MAIN;                 ///< The older map screen.
  class svcCompass& compass;
  class svcSky& sky;          ///< Over the older map screen.
  class svcEmotion& EMO;      ///< The older map screen's ring of faces.
  class svcMapMenu& mapMenu;  ///< The older map screen's ring menu.

  // Battle reports.
  class libBattleReports& REPORTS;

  // Tasks and gifts, the chat, the tutorial.
  class libLogs& LOG;
  class libSpecialEvents& SPECIAL_EVENTS;
  class svcMsgTask& MSG_TASK;
  class svcGift& GIFT;
  class svcGiftLevel& GIFT_LEVEL;
  class svcGiftEvent& gift_event;  ///< The spring event's gifts, for a screen that offers them.
  class svcInfoPurch& infoPurch;
  class svcNewChat& chat;
  class TutorialCore& coreTUTORIAL;
  class TownTutorial& townTUTORIAL;
  class ChestTutorial& chestTUTORIAL;
  class MapTutorial& mapTUTORIAL;
};

}  // namespace brisolt
