#pragma once

#include <vector>

#include "profile/rules/throne_record.h"
#include "ui/kit/pane.h"
#include "ui/kit/window.h"

namespace brisolt {

/// The past holders of the throne, newest first: each row leads to the alliance's card and to its emperor's.
class svcHallOfFame final : public Window {
 public:
  static constexpr Scene key = Scene::HALL_OF_FAME;
  using Window::Window;

  struct Params {
    Action exit;  ///< After the screen has closed.
  };
  void show(const Params& params);

 private:
  void leave() override;
  void hide() override;

  void draw_list(const std::vector<ThroneTaking>& rows);
  void draw_row(const Pane& row, const ThroneTaking& taking, int index);
  void open_alliance(Id clan);
  void open_emperor(Id king);

  Params params_;
  Pane body_;
};

}  // namespace brisolt
