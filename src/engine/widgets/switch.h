#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/widgets/pressable.h"

namespace brisolt {

/// Two pictures, of which a tap changes one for the other.
class Switch : public Pressable {
 public:
  struct Options {
    std::string off_picture;
    std::string on_picture;
    std::optional<Size> size;
    bool on = false;
    std::function<void(bool on)> on_change;
  };

  Switch();
  Switch(Stage& stage, Options options);

  bool is_on() const;
  /// Does not call the listener.
  void set_on(bool on);

 private:
  void released() override;

  Options options_;
  Handle<Image> face_;
};

}  // namespace brisolt
