#pragma once

#include <functional>
#include <optional>

#include "core/component.h"
#include "engine/widgets/scroll_view.h"

namespace brisolt {

/// Scroll views with the game's usual feel. The rows go into the view's `content()`; see also `RowList`.
class svcScroll final : public Component {
 public:
  enum class Type { V, H };

  struct Params {
    Handle<Group> gr;
    Type type = Type::V;
    double width = 800;
    double height = 400;
    std::optional<double> x;  ///< The centre. On an axis without it, `left` or `top` counts.
    std::optional<double> y;
    double left = 10;
    double top = 10;
    double sWidth = 0;  ///< The least extent that can be scrolled; content that reaches further extends it.
    double sHeight = 0;
    std::function<void(const ScrollView::Event&)> func;
    Color color = transparent;
    std::optional<double> friction;  ///< These two replace the type's own.
    std::optional<bool> bounce;
  };

  using Component::Component;

  Handle<ScrollView> create(const Params& params) const;
};

}  // namespace brisolt
