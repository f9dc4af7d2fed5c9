#pragma once

#include <string>

#include "core/component.h"
#include "core/state/skills.h"
#include "engine/scene/nodes_fwd.h"
#include "military/rules/skill_trees.h"

namespace brisolt {

class Button;
class libScenes;

/// The older skills window, with two small trees at fixed places. The game's registry does not know it, and nothing in
/// the game opens it: it draws into the layers of a registry of its own, and keeps the record that it is given to
/// itself.
class svcSkillsClassic final : public Component {
 public:
  svcSkillsClassic(Game& owner, const libScenes& registry) : Component(owner), registry_(registry) {}

  void show(const Skills& record);
  void hide();
  bool showed() const { return static_cast<bool>(GR); }
  const Skills& record() const { return skills; }

 private:
  void select_tab(SkillTab tab);
  void select_skill(const std::string& id);
  void learn(const std::string& id);

  const libScenes& registry_;
  Skills skills;
  SkillTab cur_tab = SkillTab::army;
  std::string cur_skill;
  Handle<Group> GR;
  Handle<Group> tree;
  Handle<Button> learn_button;
  Handle<Image> marker;
};

}  // namespace brisolt
