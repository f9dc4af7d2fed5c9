#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/color.h"
#include "ui/kit/window.h"

namespace brisolt {

/// The small boxes: a question with up to four buttons, or a message that a touch closes.
class svcNotice final : public Window {
 public:
  static constexpr Scene key = Scene::NOTICE;

  enum class Type { none, complete, warning, error };

  struct Params {
    std::string msg = "TEST MESSAGE";
    Type type = Type::none;
    std::string icon;  ///< In place of the type's own.
    bool close_at_first_touch = false;
    Action event;        ///< Runs when a touch on the box closes it.
    bool block = false;  ///< A veil behind the box, which closes it too.
    std::optional<Millis> time;
    Handle<Group> group;
    std::optional<Point> position;
  };

  struct Choice {
    std::string capt;
    Action func;
    Color over = black;  ///< The label while pressed.
  };

  struct Question {
    std::string txt_c = "CAPTION";
    std::string txt_q = "TEXT QUESTION?";
    std::vector<Choice> btn{{.capt = "OK"}};
    std::optional<double> width;
    std::optional<double> height;
    std::optional<Point> position;
    bool block = false;
    Handle<Group> group;
    std::optional<Millis> time_enter;  ///< Of the zoom-in.
  };

  using Window::Window;

  void show(const Params& params);
  void complete(const Params& params) { show_as(Type::complete, params); }
  void warning(const Params& params) { show_as(Type::warning, params); }
  void error(const Params& params) { show_as(Type::error, params); }
  void question(const Question& params);

 private:
  void show_as(Type type, Params params);
  Handle<Group> add_box(bool block, const Handle<Group>& parent, std::optional<Point> position);
  void add_choices(const Handle<Group>& box, const std::vector<Choice>& choices, Size size);
};

}  // namespace brisolt
