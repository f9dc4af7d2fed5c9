#pragma once

#include <string>
#include <vector>

#include "core/state/table.h"
#include "ui/kit/window.h"

namespace brisolt {

class Pane;
struct HourlyOutput;

/// What a kind of building does, costs and yields.
class svcInfoBuild final : public Window {
 public:
  static constexpr Scene key = Scene::INFO_BUILD;
  struct Params {
    std::string name;
    int type = 0;
    int level = 0;  ///< Whose output is shown; the cost is that of the next.
    Id id = 0;      ///< 0 for a building that is not built yet.
  };
  using Window::Window;

  void show(const Params& params);

 private:
  void draw_description(const Pane& panel, const Params& params);
  void draw_cost(const Pane& panel, const Resources& cost);
  void draw_production(const Pane& panel, Amount capacity, const std::vector<HourlyOutput>& outputs);
};

}  // namespace brisolt
