#pragma once

#include "core/component.h"

namespace brisolt {

/// Keeps `CONFIG`, `REFERENCE` and `OPTIONS` in their three encrypted files. Making it reads them.
class libPlayer final : public Component {
 public:
  explicit libPlayer(Game& owner);

  void load();
  void load_reference();
  void load_options();

  /// A save that fails is logged, and leaves the earlier file whole.
  void save();
  void save_reference();
  void save_options();

  /// Back to the defaults, in memory and in the file.
  void clear_config();
  void clear_reference();
};

}  // namespace brisolt
