#pragma once

#include "engine/base/geometry.h"
#include "profile/svc_drag_zoom_rotate.h"
#include "ui/kit/window.h"

namespace brisolt {

/// Crops the picked photo, "avatarOriginal.jpg" of the documents folder, into the avatar "avatar.jpg": the player
/// drags, pinches and turns it behind a frame of six by seven, and the framed part is saved at 360 by 420.
class svcEditAvatar final : public Window {
 public:
  static constexpr Scene key = Scene::EDIT_AVATAR;
  explicit svcEditAvatar(Game& owner);

  struct Params {
    Action success;  ///< "avatar.jpg" is written, and the editor has closed.
    Action failed;   ///< The player closed the editor, or the file could not be written.
  };
  void show(const Params& params);

  /// Keeps the photo's edges outside the frame. It does not look at the photo's turn.
  void borders();

  /// The frame on the screen.
  Bounds frame() const { return frame_; }
  Handle<Image> photo() const { return photo_; }
  svcDragZoomRotate& control() { return control_; }

  static constexpr Size saved_size{360, 420};
  static constexpr int saved_quality = 80;

 private:
  void leave() override;
  void hide() override;

  void draw_frame();
  void draw_buttons(bool with_photo);
  void load_photo();
  void save();
  void finish(bool written);

  Params params_;
  svcDragZoomRotate control_;
  Bounds frame_;
  bool locked_ = false;
  Handle<Group> layer_;
  Handle<Image> photo_;
};

}  // namespace brisolt
