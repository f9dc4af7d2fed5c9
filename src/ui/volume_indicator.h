#pragma once

#include "core/component.h"
#include "ui/kit/svc_ui.h"

namespace brisolt {

/// The slider that the volume keys bring up. A second after the last change it fades, and the options are saved.
class VolumeIndicator final : public Component {
 public:
  using Component::Component;

  void show(int volume);

 private:
  void draw();
  void keep_visible();

  Handle<Group> gr;
  ImageSlider slider;
  Timer tmr;
};

}  // namespace brisolt
