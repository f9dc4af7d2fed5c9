/*
 * Starts the device's analytics service with the token from the settings, logs its notices and
 * sends it named events.
 */
#include "account/lib_attribution_analytics.h"

#include "account/rules/analytics_notice.h"
#include "core/game.h"
#include "core/state/settings.h"
#include "engine/base/log.h"
#include "engine/device/device.h"
#include "engine/engine.h"

namespace brisolt {
namespace {

constexpr std::string_view level_event = "player_level";

}  // namespace

libAttributionAnalytics::libAttributionAnalytics(Game& owner) : Component(owner) {
  Analytics& service = game.engine.device.analytics();
  service.start(game.settings.analytics_app_token);
  service.on_notice.listen(scope.lifetime(), [this](Analytics::Notice kind, const std::string& text) {
    const std::string description = describe_notice(kind, text, game.settings);
    // An empty description marks a notice that is not worth a line.
    if (!description.empty()) logging::info("{}", description);
  });
}

void libAttributionAnalytics::trackEvent(std::string_view name) {
  const auto& tokens = game.settings.analytics_events;
  // "player_level_7" is looked up as "player_level", while the full name still goes along to the
  // service. An event without an entry is tracked with an empty token.
  const auto token = tokens.find(std::string(name.starts_with(level_event) ? level_event : name));
  game.engine.device.analytics().track(token == tokens.end() ? "" : token->second, std::string(name));
}

}  // namespace brisolt
