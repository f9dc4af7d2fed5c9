/*
 * Renames the keys of a resource table through a two-way dictionary.
 */
#include "data/lib_convertor.h"

namespace brisolt::libConvertor {
namespace {

Renaming resource_names() {
  const Renaming pairs{
      {"id", "id"},
      {"cotton", "cotton"},
      {"silver", "silver"},
      {"wood", "wood"},
      {"ironstone", "iron"},
      {"food", "wheat"},
      {"meteorite_ore", "meteor"},
      {"real", "gold"},
      {"ruby", "rubies"},
      {"rough_fabric", "cloth_rude"},
      {"rough_iron", "metal_rude"},
      {"quality_fabric", "cloth_hq"},
      {"quality_metal", "metal_hq"},
      {"meteoric_alloy", "metal_meteor"},
      {"mithril_fiber", "cloth_mithril"},
  };
  Renaming names = pairs;
  // Adds the reverse of each pair, so "food" gives "wheat" and "wheat" gives "food". It walks
  // pairs and not names, which is growing meanwhile.
  for (const auto& [name, counterpart] : pairs) names[counterpart] = name;
  // Set after the loop, so that "iron" still leads back to "ironstone".
  names["fironstone"] = "iron";  // It has no way back.
  return names;
}

}  // namespace

const Table<std::string, Renaming>& DB() {
  static const Table<std::string, Renaming> groups{{"res", resource_names()}};
  return groups;
}

Resources to(std::string_view group, const Resources& data) {
  const Renaming names = DB().of(group);
  Resources renamed;
  for (const auto& [name, amount] : data) {
    const std::string* counterpart = names.get(name);
    // The amount is carried over as it is: 5 of "ruby" become 5 of "rubies".
    renamed[counterpart ? *counterpart : name] = amount;
  }
  return renamed;
}

}  // namespace brisolt::libConvertor
