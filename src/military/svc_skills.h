#pragma once

#include <optional>
#include <string>

#include "military/rules/skill_trees.h"
#include "ui/kit/window.h"

namespace brisolt {

class Button;
class ScrollView;
class Sprite;

/// The commander's two skill trees, army and economy, in which free points are spent one at a time. The server
/// decides each learning; the window only keeps the learn button from asking what cannot be.
class svcSkills final : public Window {
 public:
  static constexpr Scene key = Scene::SKILLS;
  using Window::Window;

  void show();
  void select_tab(SkillTab tab);

  struct {
    Handle<Button> learn;
  } GUI;

 private:
  void hide() override;
  void draw_tree();
  void select_skill(const std::string& id);
  void learn();
  void anim_wings();
  void draw_free_points();

  struct TabState {
    std::string cur_skill;
    double scroll_position = 0;
  };
  SkillTab cur_tab = SkillTab::army;
  TabState tabs[2];
  TabState& state() { return tabs[cur_tab == SkillTab::army ? 0 : 1]; }

  struct {
    std::pair<Handle<Image>, Handle<Image>> tab_pictures[2];
    Handle<ScrollView> tree;
    Handle<Image> selection;
    Handle<Text> description;
    Handle<ShadowedText> free_points;
    Handle<Sprite> wings;
    std::vector<std::pair<std::string, Handle<Image>>> icons;
  } parts;
};

}  // namespace brisolt
