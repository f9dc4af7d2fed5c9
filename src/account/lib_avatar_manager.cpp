/*
 * Keeps avatar photos as files in the documents folder and checks what comes from the server
 * before using it. Picking one's own photo puts the chosen file at `getPathOriginal` and opens the
 * editor on it. File names are reused, so whoever replaces a file must also call `forget_pixels`,
 * or the old picture goes on being drawn.
 */
#include "account/lib_avatar_manager.h"

#include <algorithm>

#include "account/rules/avatar_names.h"
#include "core/game.h"
#include "core/lib_files.h"
#include "core/lib_platform_info.h"
#include "core/lib_scenes.h"
#include "engine/base/crypto.h"
#include "engine/base/files.h"
#include "engine/device/device.h"
#include "engine/engine.h"
#include "engine/pictures/picture_header.h"
#include "engine/pictures/picture_library.h"
#include "engine/scene/image.h"
#include "engine/scene/stage.h"
#include "profile/svc_edit_avatar.h"

namespace brisolt {
namespace {

constexpr std::string_view cropped_name = "avatar.jpg";
constexpr std::string_view original_name = "avatarOriginal.jpg";
/// Far above what the editor's 360 by 420 pixels come to.
constexpr std::size_t largest_photo = 1 << 20;
/// A small file can still unpack into a picture that fills the memory.
constexpr int longest_photo_side = 2048;

}  // namespace

std::filesystem::path libAvatarManager::getPath() const { return game.libFILES.in_documents(cropped_name); }

std::filesystem::path libAvatarManager::getPathOriginal() const { return game.libFILES.in_documents(original_name); }

std::optional<std::filesystem::path> libAvatarManager::getPathWithName(std::string_view name) const {
  // The name becomes part of a path, so it has to pass this check before it is joined to the
  // folder.
  if (!is_photo_name(name, game.settings.DEVICE_ID)) return std::nullopt;
  return game.libFILES.in_documents(name);
}

std::optional<std::string> libAvatarManager::photo(std::string_view name) const {
  const auto path = getPathWithName(name);
  // Asks for the picture's size alone, so an oversized photo is turned down before it is handed
  // out for drawing. A side of 2048 passes, 2049 does not.
  const auto size = path ? read_picture_size(*path) : std::nullopt;
  if (!size || std::max(size->width, size->height) > longest_photo_side) return std::nullopt;
  return document_picture(name);
}

bool libAvatarManager::checkExistFile(const std::filesystem::path& file) {
  // With an error code the test does not throw on a file system error; a missing file or a folder
  // gives false.
  std::error_code ignored;
  return std::filesystem::is_regular_file(file, ignored);
}

std::string libAvatarManager::getBinBase64(const std::filesystem::path& file) {
  return crypto::to_base64(files::read(file).value_or(""));
}

bool libAvatarManager::setBinBase64(std::string_view name, std::string_view fileB64) {
  const auto path = getPathWithName(name);
  const auto bytes = crypto::from_base64(fileB64);
  // The order matters: `path` and `bytes` are tested before they are dereferenced, and the write
  // comes last, so a refused photo leaves the existing file alone. The limit applies to the
  // decoded bytes, and exactly 1,048,576 still pass.
  if (!path || !bytes || bytes->empty() || bytes->size() > largest_photo || !files::replace(*path, *bytes))
    return false;
  forget_pixels(name);
  return true;
}

void libAvatarManager::showSelectPopup(const Selection& selection) {
  // Tied to the session's lifetime, because a picker can stay open after the player has logged
  // out.
  const auto picked = game.session.lifetime().guard([this, selection](bool done) { edit(done, selection); });
  Pickers& pickers = game.engine.device.pickers();
  if (pickers.has_photo_library()) {
    pickers.pick_photo(getPathOriginal(), picked);
  } else if (game.pInfo.is_win) {
    game.libFILES.open_file({.title = "Choose file", .patterns = {"*.jpg", "*.bmp", "*.png"}},
                            [this, picked](const std::optional<std::filesystem::path>& file) {
                              // Copies the file to the place where the photo library puts its
                              // pick, so both ways go on alike in `edit`. A cancelled dialog gives
                              // no file and counts as not picked.
                              picked(file && files::copy(*file, getPathOriginal()));
                            });
  }
}

void libAvatarManager::edit(bool picked, const Selection& selection) {
  // A reported success is not enough: the editor needs the file to be there.
  if (!picked || !checkExistFile(getPathOriginal())) return call(selection.failed);
  forget_pixels(original_name);
  game.SCENES.show<svcEditAvatar>({.success = selection.success, .failed = selection.failed});
}

void libAvatarManager::forget_pixels(std::string_view name) {
  game.engine.stage.pictures().refresh(document_picture(name));
}

}  // namespace brisolt
