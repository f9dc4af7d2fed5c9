/*
 * The editor lays a movable photo under a half-transparent frame and saves what the frame
 * encloses. The gesture control moves the photo and calls borders after each change, which pushes
 * it back over the frame. Saving masks the layer, captures the frame's area and writes the file;
 * every way out then runs through finish, which closes the window and reports success or failure.
 * The flag locked_ is set as soon as one way out is chosen, so that no second one can start.
 */
#include "profile/svc_edit_avatar.h"

#include "account/lib_avatar_manager.h"
#include "core/game.h"
#include "core/lib_scenes.h"
#include "engine/base/files.h"
#include "engine/engine.h"
#include "engine/pictures/picture_header.h"
#include "engine/pictures/picture_library.h"
#include "engine/scene/group.h"
#include "engine/scene/image.h"
#include "engine/scene/stage.h"
#include "ui/kit/look.h"
#include "ui/kit/press.h"

namespace brisolt {
namespace {

constexpr Size mask_layout{600, 700};  ///< The avatar mask is laid out at this size and scaled onto the frame.
constexpr double frame_ratio = 7.0 / 6.0;
constexpr Millis mask_delay = 50;
constexpr std::string_view original_name = "avatarOriginal.jpg";
constexpr std::string_view cropped_name = "avatar.jpg";

}  // namespace

svcEditAvatar::svcEditAvatar(Game& owner) : Window(owner), control_(owner) {}

void svcEditAvatar::show(const Params& params) {
  params_ = params;
  locked_ = false;
  photo_ = {};
  GR->add_rect({FULL_W, FULL_H}, {.fill = black}, {.anchor = anchor::top_left})->swallow_touches();
  layer_ = GR->add_group({.name = "photo_layer"});
  // The order matters: load_photo fits the photo to frame_, which draw_frame sets, and the save
  // button depends on whether a photo was loaded.
  draw_frame();
  load_photo();
  draw_buttons(static_cast<bool>(photo_));
}

void svcEditAvatar::draw_frame() {
  const double width = IS_IPAD ? _W / 2 : _W;
  const double height = width * frame_ratio;
  frame_ = {centerX - width / 2, centerY - height / 2, centerX + width / 2, centerY + height / 2};
  GR->add_image("mask/transAvatar.png",
                {.x = centerX, .y = centerY, .width = width, .height = height, .alpha = 0.5, .name = "frame"});
  const ShapeStyle veil{.fill = rgb(0x000000, 0.5)};
  GR->add_rect({FULL_W, frame_.top}, veil, {.anchor = anchor::top_left});
  GR->add_rect({FULL_W, FULL_H - frame_.bottom}, veil, {.y = frame_.bottom, .anchor = anchor::top_left});
  // On an iPad the frame takes half of _W, so the strips to its left and right need a veil too.
  if (IS_IPAD) {
    GR->add_rect({frame_.left, height}, veil, {.y = frame_.top, .anchor = anchor::top_left});
    GR->add_rect({FULL_W - frame_.right, height}, veil,
                 {.x = frame_.right, .y = frame_.top, .anchor = anchor::top_left});
  }
}

void svcEditAvatar::load_photo() {
  const auto path = game.avatarMANAGER.getPathOriginal();
  // An undecodable photo, or one too large to unpack, counts as missing.
  const auto size = read_picture_size(path);
  // photo_ stays empty here, so show draws the close button but no save button.
  if (!size || size->width <= 0 || size->height <= 0) return;
  const std::string picture = document_picture(original_name);
  // The file keeps its name from one pick to the next, so its pixels are never taken from the cache.
  game.engine.stage.pictures().refresh(picture);
  const double width = static_cast<double>(size->width);
  const double height = static_cast<double>(size->height);
  // Cover the frame, whatever the photo's proportions.
  const double fit = std::max(frame_.width() / width, frame_.height() / height);
  // For a frame of 600 by 700 and a photo of 1200 by 700, fit is max(0.5, 1) = 1, and 300 hang
  // over at each side.
  photo_ = layer_->add_image(
      picture, {.x = centerX, .y = centerY, .width = width * fit, .height = height * fit, .name = "photo"});
  // Scale 1 is the covering size just computed, so a min_zoom of 1 keeps the photo from shrinking
  // below the frame.
  control_.set({.obj = photo_, .is_rotation = true, .is_zoom = true, .min_zoom = 1, .max_zoom = 3, .borders = [this] {
                  borders();
                }});
}

void svcEditAvatar::draw_buttons(bool with_photo) {
  const double side = (FULL_H - SAFE_Y) * 0.06;
  const double icon = side * 0.8;
  // The transparent square takes the press and is larger than the icon drawn on it, which gives
  // the finger more room.
  const auto close_area = GR->add_rect(
      {side, side}, {.fill = rgb(0x000000, 0)},
      {.x = FULL_W - SAFE_X - side / 2 - side * 0.2, .y = SAFE_Y + side / 2 + side * 0.2, .name = "close"});
  GR->add_image("interface/close.png",
                {.x = close_area->x(), .y = close_area->y(), .fit_width = icon, .fit_height = icon});
  on_press(game, close_area,
           {.action =
                [this] {
                  locked_ = true;
                  finish(false);
                },
            .enabled = [this] { return !locked_; },
            .sound = ""});
  if (!with_photo) return;

  const double height = icon * 1.3;
  const auto button = GR->add_group({.x = centerX, .y = FULL_H - SAFE_Y - height * 1.4, .name = "save"});
  const auto face = button->add_image("interface/login_btn.png", {.fit_height = height, .name = "save_face"});
  button->add_text("SAVE", {.font = font_title, .size = height * 0.35, .color = white});
  on_press(game, face, {.action = [this] { save(); }, .enabled = [this] { return !locked_; }, .sound = ""});
}

void svcEditAvatar::borders() {
  if (!photo_) return;
  const double w = photo_->shown_width();
  const double h = photo_->shown_height();
  const Point centre = frame_.center();
  Point at = photo_->position();
  // These are the limits for the photo's centre, left being the greater. With a frame 600 wide
  // around x 500 and a photo 900 wide, left is 500 - 300 + 450 = 650 and right is 350. Beyond 650
  // a gap would open at the frame's left edge, below 350 at its right.
  const double left = centre.x - frame_.width() / 2 + w / 2;
  const double right = centre.x + frame_.width() / 2 - w / 2;
  if (at.x > left) {
    at.x = left;
  } else if (at.x < right) {
    at.x = right;
  }
  const double up = centre.y - frame_.height() / 2 + h / 2;
  const double down = centre.y + frame_.height() / 2 - h / 2;
  if (at.y > up) {
    at.y = up;
  } else if (at.y < down) {
    at.y = down;
  }
  photo_->set_position(at);
}

void svcEditAvatar::save() {
  // Locked before the delay, so that neither a button nor leave can close the editor while the
  // save is pending.
  locked_ = true;
  scope.after(mask_delay, [this] {
    const Point centre = frame_.center();
    // The mask is stretched from its layout size to the frame: a frame 900 wide gives 900 / 600 =
    // 1.5.
    layer_->set_mask(Mask{.picture = "mask/avatar.png",
                          .position = centre,
                          .scale = {frame_.width() / mask_layout.width, frame_.height() / mask_layout.height}});
    const auto bytes = game.engine.capture_jpeg(layer_, frame_, saved_size, saved_quality);
    const auto path = game.avatarMANAGER.getPath();
    // A failed capture leaves the old file untouched and counts as not written.
    const bool written = bytes && files::replace(path, *bytes);
    if (written) {
      const std::string picture = document_picture(cropped_name);
      // The avatar is rewritten under the same name, so an earlier picture must be refreshed
      // before it is shown.
      game.engine.stage.pictures().refresh(picture);
      GR->add_image(picture, {.x = centerX, .y = centerY, .width = saved_size.width, .height = saved_size.height});
      layer_->set_visible(false);
    }
    finish(written);
  });
}

void svcEditAvatar::finish(bool written) {
  // A copy, because a callback may open the editor again, and show overwrites params_ while the
  // callback is still running.
  const Params params = params_;
  close();
  call(written ? params.success : params.failed);
}

void svcEditAvatar::leave() {
  // While a save is pending this does nothing; the save itself closes the window and reports.
  if (locked_) return;
  locked_ = true;
  finish(false);
}

void svcEditAvatar::hide() {
  if (layer_) layer_->set_mask({});
  // The control outlives one opening of the window and its dots lie outside GR, so the photo has
  // to be released explicitly.
  if (photo_) control_.reset(photo_);
}

}  // namespace brisolt
