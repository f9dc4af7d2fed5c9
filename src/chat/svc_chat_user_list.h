#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/state/json.h"
#include "core/state/record.h"
#include "engine/base/geometry.h"
#include "engine/scene/handle.h"
#include "engine/scene/nodes_fwd.h"
#include "ui/kit/window.h"

namespace brisolt {

/// The players who are online, each with the cell where the castle stands, the way to the card and the way there.
class svcChatUserList final : public Window {
 public:
  static constexpr Scene key = Scene::CHAT_USER_LIST;
  static constexpr Millis go_to_loading = 1500;
  using Window::Window;

  struct Params {
    Json users;     ///< Nickname to user id.
    Json position;  ///< User id to `x` and `y`, in map pixels.
  };
  void show(const Params& params);

  /// One player of the list, in the order of the answer.
  struct Row {
    std::string nickname;
    Id id = 0;
    std::optional<Point> position;
  };
  const std::vector<Row>& rows() const { return rows_; }

 protected:
  void hide() override;

 private:
  void add_row(const Row& row, std::size_t index, const Handle<Group>& list, double width);
  void open_card(Id id);
  void go_to(Point position);

  std::vector<Row> rows_;
};

}  // namespace brisolt
