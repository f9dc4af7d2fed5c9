#pragma once

#include <functional>

#include "chat/rules/chat_rules.h"
#include "core/component.h"
#include "core/state/record.h"
#include "engine/scene/handle.h"
#include "engine/scene/nodes_fwd.h"

namespace brisolt {

/// Draws the lines of a chat room. The drawings may outlive it. A line's group has its top left corner at its origin,
/// and is as high as it reports.
/// The size of the words on a chat line. A line is as wide as a share of the screen's width, so on a tall screen the
/// words keep to the width rather than growing with the height.
double chat_text_size(const Metrics& metrics);

class ChatRows final : public Component {
 public:
  struct Taps {
    std::function<void(const MapLink&)> go_to;
    std::function<void(Id)> report;
  };

  ChatRows(Game& owner, Taps taps);

  /// The drawing of a line and its height.
  std::pair<Handle<Group>, double> draw(const Handle<Group>& parent, const ChatLine& line) const;

 private:
  std::pair<Handle<Group>, double> standart_message(const Handle<Group>& parent, const ChatLine& params) const;
  std::pair<Handle<Group>, double> personal_message(const Handle<Group>& parent, const ChatLine& params) const;
  std::string avatar_of(const ChatLine& params) const;
  std::string clock_of(std::int64_t millis) const;

  Taps taps_;
};

}  // namespace brisolt
