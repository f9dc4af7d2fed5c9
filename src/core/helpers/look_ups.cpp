/*
 * Finds the picture and the shown name of an item or a unit by its id. Both look the id up in a
 * catalogue and give nothing when it has no entry. Artefacts share the item catalogue, but have
 * their own picture folder and a "_name" ending on the text key.
 */
#include "core/helpers/look_ups.h"

#include "data/db_items.h"
#include "data/texts.h"
#include "data/unit_catalogue.h"

namespace brisolt {

std::optional<Appearance> search_item(const Texts& texts, ItemId id) {
  const std::string* key = db_items().get(id);
  if (!key) return {};
  if (is_artefact(id)) return Appearance{"artefacts/" + *key + ".png", texts("inventory", *key + "_name")};
  return Appearance{"items/" + *key + ".png", texts("inventory", *key)};
}

std::optional<Appearance> search_unit(const Texts& texts, UnitId id) {
  const CatalogueUnit* unit = client_base().get(id);
  if (!unit) return {};
  return Appearance{"units/" + unit->icon + ".png", texts(unit->title_key)};
}

}  // namespace brisolt
