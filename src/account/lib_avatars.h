#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/component.h"
#include "core/state/record.h"

namespace brisolt {

/// Fetches the photos that are not on the device yet, in batches. A photo shows when it is next drawn.
class libAvatars final : public Component {
 public:
  using Component::Component;

  /// What to draw for a player: the photo of that file name if it is on the device, and else the skin's picture.
  /// A photo that is named but missing is asked for.
  std::string picture_of(std::string_view photo, int skin);

  void addNew(Id userId);
  /// Does nothing for a name that tells no owner.
  void addNewFromImage(std::string_view fileName);

 private:
  void fetch_batch();

  std::vector<Id> avatarList;
  Timer batch_timer_;
};

}  // namespace brisolt
