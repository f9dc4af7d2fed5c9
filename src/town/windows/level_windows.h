#pragma once

#include <string_view>

#include "core/state/building.h"
#include "town/rules/building_kinds.h"
#include "ui/kit/window.h"

namespace brisolt {

/// Lists what every level of one kind of building gives, and opens at the building's own.
class LevelWindow : public Window {
 public:
  using Params = Building;
  using Window::Window;

 protected:
  /// `pitch` is the height of a level's row, as a share of the screen's.
  void show_levels(std::string_view kind, int current_level, double pitch);
};

class svcMC final : public LevelWindow {
 public:
  static constexpr Scene key = Scene::MC;
  using LevelWindow::LevelWindow;

  void show(const Params& building) { show_levels(kinds::militarycenter, building.level, 0.125); }
};

class svcHospital final : public LevelWindow {
 public:
  static constexpr Scene key = Scene::HOSPITAL;
  using LevelWindow::LevelWindow;

  void show(const Params& building) { show_levels(kinds::hospital, building.level, 0.121); }
};

class svcForge final : public LevelWindow {
 public:
  static constexpr Scene key = Scene::FORGE;
  using LevelWindow::LevelWindow;

  void show(const Params& building) { show_levels(kinds::forge, building.level, 0.128); }
};

class svcSecretChancery final : public LevelWindow {
 public:
  static constexpr Scene key = Scene::SECRET_CHANCERY;
  using LevelWindow::LevelWindow;

  void show(const Params& building) {
    show_levels(kinds::secretchancery, building.level > 0 ? building.level : default_level, 0.142);
  }

 private:
  static constexpr int default_level = 10;
};

}  // namespace brisolt
