/*
 * Lists the skills with their picture and increment, and works out a skill's bonus from its value.
 */
#include "data/skill_params.h"

namespace brisolt {
namespace {

Table<std::string, SkillParams> make_params() {
  Table<std::string, SkillParams> params;
  const auto add = [&](int increment, std::initializer_list<std::string> ids) {
    for (const std::string& id : ids) {
      // The picture's name is the id up to its first digit, so "infantry_def1" and "infantry_def2"
      // share "infantry_def". An id without digits would be kept whole.
      params[id] = {.img = id.substr(0, id.find_first_of("0123456789")), .increment = increment};
    }
  };
  add(1, {"infantry_def1", "infantry_def2", "archers_def1", "cavalry_def1", "archers_att1", "infantry_att1",
          "cavalry_att1", "archers_att2", "infantry_att2", "cavalry_att2", "archers_hp1", "infantry_hp1", "cavalry_hp1",
          "siege_town1", "boost_build1", "boost_recruite1"});
  add(2, {"archers_crit1", "infantry_crit1", "cavalry_crit1", "boost_guild1", "boost_farm1", "boost_prod1",
          "boost_wood1", "boost_gold1", "boost_ore1"});
  add(5, {"trade_boost1", "recruite_price1"});
  add(10, {"rss_protection1"});
  return params;
}

}  // namespace

const Table<std::string, SkillParams>& skill_params() {
  static const auto params = make_params();
  return params;
}

double skill_bonus(const Skills& skills, std::string_view id) {
  // The increment times the skill's value: "trade_boost1" has 5, so a value of 3 gives 15.
  return static_cast<double>(skill_params().of(id).increment) * skills.skill.of(id).value;
}

}  // namespace brisolt
