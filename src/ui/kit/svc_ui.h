#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/component.h"
#include "engine/widgets/text_field.h"

namespace brisolt {

/// A slider from 0 to 100 on its track picture.
struct ImageSlider {
  Handle<Group> gr;
  Handle<Slider> slider;
};

/// A text field on its background picture.
struct TextBox {
  Handle<Group> gr;
  Handle<TextField> field;
};

/// The engine's slider and text field in the game's dress.
class svcUI final : public Component {
 public:
  struct SliderParams {
    Handle<Group> group;
    double x = 0;  ///< The centre of the track.
    double y = 0;
    std::optional<double> canvas_scale;  ///< Of the track picture.
    std::optional<double> slider_scale;  ///< The size of the handle.
    std::optional<double> width;         ///< How far the handle travels.
    std::string id;                      ///< The name of the slider's node.
    int value = 50;
    std::function<void(int value)> event;
  };

  struct Background {
    std::string img;
    Scale scale;
  };

  struct TextBoxParams {
    Handle<Group> group;
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
    Keyboard type = Keyboard::number;
    std::optional<Background> bg;  ///< Without one the field lies in a parchment well.
    std::optional<double> size;
    std::string text;
    Align align = Align::left;
    Color color = black;
    std::function<void(const TextField::Event&)> event;
  };

  /// Also dresses the system alerts.
  explicit svcUI(Game& game);

  ImageSlider createSlider(const SliderParams& params) const;
  TextBox createTextBox(const TextBoxParams& params) const;
};

}  // namespace brisolt
