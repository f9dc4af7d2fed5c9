#pragma once

#include <string>

#include "ui/kit/window.h"

namespace brisolt {

/// The form that bookmarks a cell: a name, and one of three labels.
class svcMapMarkAdd final : public Window {
 public:
  static constexpr Scene key = Scene::MAP_MARK_ADD;
  struct Params {
    double x = 0;  ///< The cell's centre, in map pixels.
    double y = 0;
  };
  using Window::Window;

  void show(const Params& params);

 private:
  void save(const std::string& name, const Params& place);

  int label_ = 1;
};

}  // namespace brisolt
