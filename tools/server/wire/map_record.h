/*
 * Holds the one form in which castles, armies, sites and battles alike reach the client, and
 * declares the functions that fill it. Each of them sets the optional fields that suit its object,
 * and fields() offers every member under its short key to the code that writes the message.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "server/realm.h"

namespace brisolt::server {

/// One object of a tick. What is absent is not sent.
struct MapRecord {
  Id id = 0;
  int type = 0;
  Point position;
  std::optional<Point> target, scalar;
  std::optional<double> speed;
  std::optional<Id> owner, alliance, attack, defence;
  // fire and salute are set from comparisons, so a castle sends 0 for no instead of leaving them
  // out.
  std::optional<int> state, level, kind, shield, skin, fire, salute;
  std::optional<Amount> power, health, max_health, cur_count;
  std::optional<Seconds> freeze_time;
  std::optional<std::string> name, alias, flag;
  std::optional<std::vector<Id>> armies, reinforce;

  // The keys are what the client reads: a member can be renamed freely, a key cannot. A new member
  // is not sent until it is listed here.
  void fields(auto& field) {
    field("a", id);
    field("b", type);
    field("c", owner);
    field("d", position);
    field("e", target);
    field("f", scalar);
    field("g", state);
    field("h", level);
    field("i", name);
    field("j", alliance);
    field("k", power);
    field("n", kind);
    field("o", attack);
    field("p", shield);
    field("q", armies);
    field("s", salute);
    field("u", defence);
    field("w", fire);
    field("z", speed);
    field("al", alias);
    field("fl", flag);
    field("fr", freeze_time);
    field("hp", health);
    field("mh", max_health);
    field("nn", cur_count);
    field("rn", reinforce);
    field("sk", skin);
  }
};

MapRecord castle_record(Realm& realm, const Player& player);
MapRecord army_record(Realm& realm, const FieldArmy& army);
MapRecord site_record(Realm& realm, const Site& site);
/// The fight that this army has begun.
MapRecord battle_record(Realm& realm, const FieldArmy& attacker);

}  // namespace brisolt::server
