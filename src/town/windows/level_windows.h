#pragma once

#include "core/screen.h"
#include "core/state/building.h"

namespace brisolt {

class svcMC final : public Screen {
 public:
  static constexpr Scene key = Scene::MC;
  using Params = Building;
  using Screen::Screen;

  void show(const Params& building);
};

class svcHospital final : public Screen {
 public:
  static constexpr Scene key = Scene::HOSPITAL;
  using Params = Building;
  using Screen::Screen;

  void show(const Params& building);
};

class svcForge final : public Screen {
 public:
  static constexpr Scene key = Scene::FORGE;
  using Params = Building;
  using Screen::Screen;

  void show(const Params& building);
};

class svcSecretChancery final : public Screen {
 public:
  static constexpr Scene key = Scene::SECRET_CHANCERY;
  using Params = Building;
  using Screen::Screen;

  void show(const Params& building);
};

}  // namespace brisolt
