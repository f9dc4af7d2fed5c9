/*
 * Turns one wire record of a map object into a MapObject, or into nothing if it cannot be drawn.
 * One table ties each short key to its long name and to the function that stores its value, and
 * both spell_out_keys and decode_map_object look fields up through it. Decoding first gathers the
 * fields in any order, then fills in defaults, and only then works out the kind, because that
 * choice depends on several fields at once.
 */
#include "world/rules/map_push.h"

#include <algorithm>
#include <unordered_map>

#include "engine/base/log.h"
#include "world/rules/object_key.h"
#include "world/rules/object_kinds.h"

namespace brisolt {
namespace {

// The numbers are those of the wire, so they must not be renumbered.
enum class TypeCode {
  city = 1,
  army = 10,
  npc_army = 16,
  mine_mini = 20,
  mine_big = 30,
  lair = 40,
  minion_mine_big = 50,
  ruin = 60,
  fort = 70,
  caravan = 80,
  battle = 100,
  battle_city = 101,
};

/// Adds the fields whose absence means something.
struct Record : MapObject {
  std::optional<int> given_type;
  std::optional<Id> given_id;
  std::optional<Point> given_position;
  std::optional<int> given_kind;
};

// Taking the member as a template argument makes each field a plain function, whose address fits
// into the constexpr table below.
template <auto member>
void value(const Json& json, Record& record) {
  read(json, record.*member);
}

// Keeps only how many entries the list has, not the entries.
template <auto member>
void count(const Json& json, Record& record) {
  record.*member = static_cast<int>(json.size());
}

/// The server writes the number 0 for a text that it does not have.
template <auto member>
void text_or_zero(const Json& json, Record& record) {
  // Text is tested first, so number() is asked only of what is not text. A plain 0 leaves the
  // field at its default.
  if (json.is_text() || json.number() != 0) read(json, record.*member);
}

struct WireField {
  std::string_view key;
  std::string_view name;
  void (*read)(const Json&, Record&) = nullptr;  ///< Null for what the map does not show.
};

// Short keys and names end up in one index, so a new name must not equal another entry's short
// key. Two short keys, `q` and `ar`, share the name `armies`; the later entry answers for the
// name, which makes no difference while both count. Entries without a function still get their
// name spelt out but are skipped in decoding.
constexpr WireField arr_cnv[] = {
    {"a", "id", value<&Record::given_id>},
    {"b", "type", value<&Record::given_type>},
    {"c", "owner", value<&Record::owner>},
    {"d", "position", value<&Record::given_position>},
    {"e", "target", value<&Record::target>},
    {"f", "scalar", value<&Record::scalar>},
    {"g", "state", value<&Record::state>},
    {"h", "level", value<&Record::level>},
    {"i", "name", value<&Record::name>},
    {"j", "alliance", value<&Record::alliance>},
    {"k", "power", value<&Record::power>},
    {"l", "mine"},
    {"m", "inside", value<&Record::inside>},
    {"n", "kind", value<&Record::given_kind>},
    {"o", "attack", value<&Record::attack>},
    {"q", "armies", count<&Record::armies>},
    {"r", "leader"},
    {"t", "backpack"},
    {"u", "defence", value<&Record::defence>},
    {"z", "speed", value<&Record::speed>},
    {"p", "shield", value<&Record::shield>},
    {"sk", "skin", value<&Record::skin>},
    {"ef", "effect", value<&Record::effect>},
    {"w", "fire", value<&Record::fire>},
    {"al", "alias", text_or_zero<&Record::alias>},
    {"fl", "flag", text_or_zero<&Record::flag>},
    {"fr", "freeze_time", value<&Record::freeze_time>},
    {"ca", "siege_time", value<&Record::siege_time>},
    {"s", "salute", value<&Record::salute>},
    {"ar", "armies", count<&Record::armies>},
    {"hp", "health", value<&Record::health>},
    {"mh", "max_health", value<&Record::max_health>},
    {"nn", "cur_count", value<&Record::cur_count>},
    {"rn", "reinforce", count<&Record::reinforce>},
};

/// By its short key or by its name.
const WireField* find_field(std::string_view key) {
  static const auto index = [] {
    std::unordered_map<std::string_view, const WireField*> fields;
    for (const WireField& field : arr_cnv) fields[field.key] = fields[field.name] = &field;
    return fields;
  }();
  const auto found = index.find(key);
  return found == index.end() ? nullptr : found->second;
}

// Reads id and kind, so the caller must have copied both from the optional fields before.
std::optional<ObjectKind> classify(TypeCode code, const Record& record) {
  const auto only_if = [](bool usable, ObjectKind kind) { return usable ? std::optional(kind) : std::nullopt; };
  switch (code) {
    case TypeCode::city: return ObjectKind::city;
    case TypeCode::army:
      // One code covers two kinds, told apart by the sign of the id: 7 is an army, -7 a mob, and
      // so is an id given as 0. Without an id there is no telling, and the record is dropped.
      return only_if(record.given_id.has_value(), record.id > 0 ? ObjectKind::army : ObjectKind::mob);
    case TypeCode::npc_army: return ObjectKind::npc_army;
    case TypeCode::mine_mini: return only_if(find_mine_kind(record.kind) != nullptr, ObjectKind::mini_mine);
    case TypeCode::mine_big: return only_if(big_mine_picture(record.kind).has_value(), ObjectKind::big_mine);
    case TypeCode::lair: return ObjectKind::lair;
    case TypeCode::minion_mine_big: return ObjectKind::tower_big_mine;
    case TypeCode::ruin: return ObjectKind::ancient_ruin;
    case TypeCode::fort: return ObjectKind::fort;
    case TypeCode::caravan: return ObjectKind::caravan;
    // Asks whether a kind was sent, not what it is: a kind of 0 still makes this a battle with a
    // mob.
    case TypeCode::battle: return record.given_kind ? ObjectKind::battle_mob : ObjectKind::battle_army;
    case TypeCode::battle_city: return ObjectKind::battle_city;
  }
  // Reached only by a number outside the enum, which the caller's cast lets through.
  logging::warning("ERROR TICK: Unknown type object: {}", static_cast<int>(code));
  return std::nullopt;
}

}  // namespace

Json spell_out_keys(const Json& record) {
  JsonObject spelt;
  for (const auto& [key, json] : record.members()) {
    const WireField* field = find_field(key);
    spelt.set(field ? field->name : key, json);
  }
  return Json::parse(spelt.to_json());
}

std::optional<MapObject> decode_map_object(const Json& record) {
  Record decoded;
  for (const auto& [key, json] : record.members()) {
    const WireField* field = find_field(key);
    if (field && field->read) field->read(json, decoded);
  }
  // The type and position are required, while a missing id or kind becomes 0 below.
  if (!decoded.given_type || !decoded.given_position) return std::nullopt;
  decoded.id = decoded.given_id.value_or(0);
  decoded.kind = decoded.given_kind.value_or(0);
  decoded.position = *decoded.given_position;

  const auto type = classify(static_cast<TypeCode>(*decoded.given_type), decoded);
  if (!type) return std::nullopt;
  decoded.type = *type;
  // key_of reads the type, so this has to follow its assignment. Armies, rebels and caravans get a
  // power of at least 1; other kinds keep what was sent, even 0.
  if (key_of(decoded).can_move()) decoded.power = std::max<Amount>(decoded.power, 1);
  // Moves out only the MapObject part; the optional helper fields stay behind.
  return static_cast<MapObject&&>(decoded);
}

}  // namespace brisolt
