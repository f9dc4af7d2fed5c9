#include "account/rules/analytics_notice.h"

#include <span>

#include "core/state/json.h"
#include "core/state/settings.h"

namespace brisolt {
namespace {

constexpr std::string_view mask = "***";

struct Field {
  std::string_view label;
  std::string_view name;
};

constexpr Field tracked_fields[] = {
    {"Event token", "eventToken"}, {"Message", "message"}, {"Timestamp", "timestamp"},
    {"Callback Id", "callbackId"}, {"Adid", "adid"},       {"JSON response", "jsonResponse"}};

constexpr Field attribution_fields[] = {{"Tracker token", "trackerToken"}, {"Tracker name", "trackerName"},
                                        {"Campaign", "campaign"},          {"Network", "network"},
                                        {"Creative", "creative"},          {"Adgroup", "adgroup"},
                                        {"Click label", "clickLabel"},     {"ADID", "adid"},
                                        {"Cost Type", "costType"},         {"Cost Amount", "costAmount"},
                                        {"Cost Currency", "costCurrency"}};

std::string listing(std::string heading, std::span<const Field> fields, const std::string& text) {
  const Json notice = Json::parse(text);
  if (!notice.is_object()) return {};
  for (const auto& [label, name] : fields) {
    const Json value = notice[name];
    heading.append("\n").append(label).append(": ");
    if (value) heading.append(name.ends_with("Token") ? std::string(mask) : value.text().value_or(value.dump()));
  }
  return heading;
}

std::string plain_description(Analytics::Notice kind, const std::string& text) {
  switch (kind) {
    case Analytics::Notice::event_tracked: return listing("Event tracking success!", tracked_fields, text);
    case Analytics::Notice::attribution_changed: return listing("Attribution changed!", attribution_fields, text);
    default: return text;
  }
}

void mask_all(std::string& text, const std::string& token) {
  if (token.empty()) return;
  for (auto at = text.find(token); at != std::string::npos; at = text.find(token, at + mask.size())) {
    text.replace(at, token.size(), mask);
  }
}

}  // namespace

std::string describe_notice(Analytics::Notice kind, const std::string& text, const Settings& settings) {
  std::string description = plain_description(kind, text);
  // The service may quote a token in any of its fields.
  mask_all(description, settings.analytics_app_token);
  for (const auto& [event, token] : settings.analytics_events) mask_all(description, token);
  return description;
}

}  // namespace brisolt
