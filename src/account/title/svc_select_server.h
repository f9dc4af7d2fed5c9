#pragma once

#include <cstddef>
#include <vector>

#include "ui/kit/window.h"

namespace brisolt {

/// Lets a tester choose among the listed servers, until the next start.
class svcSelectServer final : public Window {
 public:
  static constexpr Scene key = Scene::SELECT_SERVER;
  using Window::Window;

  void show();

 private:
  struct Row {
    Handle<Rect> plate;
    Handle<Text> caption;
  };

  void draw_list(const Handle<Group>& box, Size size);
  void draw_row(const Handle<Group>& row, Size size);
  void choose(std::size_t index);
  void accept();

  std::vector<Row> rows_;
  Handle<Button> accept_;
  std::size_t current_ = 0;  ///< The row of the server in use.
  std::size_t chosen_ = 0;
};

}  // namespace brisolt
