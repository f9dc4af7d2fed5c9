/*
 * Shows the form that saves a map position as a bookmark with a name and a label. The labels write
 * the choice into label_, and the save button reads the name at the moment of the touch and passes
 * it to save() with the position. save() checks the name, sends the request and, once the server
 * agrees, takes over the bookmarks from the reply and closes the form.
 */
#include "world/armies/bookmarks/svc_map_mark_add.h"

#include "core/game.h"
#include "core/net/lib_api.h"
#include "core/protocol/lib_cgi_api.h"
#include "core/state/config.h"
#include "data/texts.h"
#include "engine/scene/group.h"
#include "ui/kit/press.h"
#include "ui/kit/svc_input_text.h"
#include "ui/kit/toast.h"
#include "ui/svc_sound.h"
#include "world/armies/bookmarks/bookmark_panel.h"

namespace brisolt {
namespace {

constexpr Size strip_size{bookmark_panel::width * 0.7, 50};
// Measured from the panel's top edge, as save_y is: the strip, 50 high, reaches from 165 to 215 on
// a panel of 396.
constexpr double strip_y = 190;
constexpr double save_y = 305;
constexpr std::size_t longest_name = 10;
constexpr int too_many_markers = 36;  ///< In a reply's `success`.

}  // namespace

void svcMapMarkAdd::show(const Params& params) {
  const Pane panel = bookmark_panel::add(game, *this,
                                         {.caption = game.TEXTS("mapMark.caption_add"),
                                          .height = bookmark_panel::plain_height * 1.1,
                                          .screen_share = 0.75});
  // The callback runs at once for label 1, so label_ is set even if the player never touches a
  // label.
  bookmark_panel::add_labels(panel, {.y = 85, .on_select = [this](int label) { label_ = label; }});

  panel.rect(strip_size, {.fill = grey(0.8), .corner_radius = 8}, {.y = strip_y});
  const auto name =
      game.INPUT_TEXT.create({.id = "name_mark",
                              .gr = panel.group,
                              .text = "",
                              .hint = TextInput::Hint{.txt = "< " + game.TEXTS("marker.capt") + " >", .color = black},
                              .x = 0,
                              .y = strip_y,
                              .width = strip_size.width,
                              .height = strip_size.height,
                              .align = Align::center,
                              .size = 30,
                              .color2 = black,
                              .min_symbols = 1,
                              .max_symbols = longest_name});

  const auto button = panel.image("interface/marker/btn_save.png", {.y = save_y, .fit_width = 240, .name = "save"});
  panel.ink(game.TEXTS("mapMark.save"), {.y = save_y - 2, .size = 28, .color = black, .room = 200});
  on_touch_down(button, [this, name, params] {
    save(name->text(), params);
    game.sound.click();
  });
}

void svcMapMarkAdd::save(const std::string& name, const Params& place) {
  // An empty name does not start with 0, so it passes this test and is dropped by the next one
  // without a message.
  if (name.starts_with('0')) return toast_error(game, "marker_wrong_name");
  if (name.empty()) return;

  Request request = game.cgi.marker.append;
  request.body = {{"text", name}, {"x", place.x}, {"y", place.y}, {"label", label_}};
  // The form may be closed before the reply comes. The new bookmarks are stored all the same, but
  // close() is called only if the opening that sent the request is still alive.
  game.api.cgi_perform(request, [this, opening = opening()](const Reply& reply) {
    if (!reply.ok()) return toast_error(game, "connect");
    // Must come before the general test of success, which would return without telling the player
    // about the limit.
    if (reply.get<int>("success") == too_many_markers) return toast_error(game, "markers_limit");
    if (!reply.succeeded()) return;
    game.CONFIG.markers = reply.value<Markers>("markers");
    if (opening.alive()) close();
  });
}

}  // namespace brisolt
