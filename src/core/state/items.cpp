/*
 * Reads the item record in either of its two forms and writes the full one.
 */
#include "core/state/items.h"

namespace brisolt {

bool Items::read(const Json& json) {
  // Filling a fresh object first leaves the old contents untouched when the JSON is refused.
  Items fresh;
  if (!fresh.update(json)) return false;
  *this = std::move(fresh);
  return true;
}

bool Items::update(const Json& json) {
  if (!json["items"] && !json["artifact"]) return items.read(json);
  *this = {};
  items.read(json["items"]);
  artifact.read(json["artifact"]);
  return true;
}

std::string Items::to_json() const { return JsonObject().set("items", items).set("artifact", artifact).to_json(); }

}  // namespace brisolt
