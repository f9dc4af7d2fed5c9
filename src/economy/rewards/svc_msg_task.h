#pragma once

#include <map>
#include <string>

#include "core/component.h"
#include "engine/scene/nodes_fwd.h"

namespace brisolt {

/// The cards that announce a special task handed out or done. They lie above every screen and end by their own time;
/// a tap opens the tasks window on its special tab.
class svcMsgTask final : public Component {
 public:
  using Component::Component;

  enum class Type { fresh, complete };
  struct Params {
    Type type = Type::complete;
    std::string text;  ///< The task's title.
  };

  /// How long a card stays up after it has arrived, and how long it takes to come and to go.
  static constexpr Millis shown_time = 3500;
  static constexpr Millis move_time = 400;
  /// Cards beyond the third at one time wait for the earlier ones.
  static constexpr int rows = 3;

  void show(const Params& params);
  /// Nothing for a card that is gone.
  void hide(int key);

  /// Cards shown or waiting, by key.
  std::map<int, Handle<Group>> MSG;
  /// While held, the cards ignore taps, which still go no further.
  InputLock order_click{session()};
  /// The row of the card shown last, from 1; 0 once no card is left.
  int counter = 0;

 private:
  void open_tasks();

  int next_key_ = 0;
};

}  // namespace brisolt
