/*
 * Describes the ring for a tapped cell of the map, where the part of the cell that was hit decides
 * what is offered. The centre may offer to move the castle there, any other part may offer a march
 * to that very point, and a bookmark can be made from both. Moving the castle costs a teleport
 * potion and passes through a question before `spend_item` sends the request.
 */
#include <fmt/ranges.h>

#include "core/game.h"
#include "core/lib_scenes.h"
#include "core/net/lib_sockets.h"
#include "core/state/config.h"
#include "data/db_items.h"
#include "data/texts.h"
#include "ui/boxes/svc_message.h"
#include "ui/boxes/svc_notice.h"
#include "ui/kit/toast.h"
#include "world/armies/bookmarks/svc_map_mark_add.h"
#include "world/armies/rings/ring_actions.h"
#include "world/armies/rings/rings.h"
#include "world/armies/svc_world_menu.h"
#include "world/db_map.h"
#include "world/rules/lib_world.h"

namespace brisolt::rings {
namespace {

constexpr Amount teleport_price = 200;  ///< In rubies.
constexpr Id castle_target = -1;

void confirm_teleport(Game& game, Point centre) {
  const auto move_castle = [&game, centre] {
    // The menu is hidden once the server has accepted the potion. The teleport button sets
    // `closes` to false, so after a refusal or a "no" the ring is still open.
    spend_item(game, item_ids::potion_teleport, {{"target", castle_target}, {"x", centre.x}, {"y", centre.y}},
               [&game] { game.menuWORLD.hide(); });
  };
  const auto text = [&](int line) { return game.TEXTS("army_msg.teleport", line); };
  game.SCENES.show<svcMessage>(
      {.title = text(4), .text = text(1), .btn = {{"yes", text(2), move_castle}, {"no", text(3)}}});
}

void offer_teleport(Game& game, Point centre) {
  // The potion is looked for first, so the count of rubies matters just when there is none.
  if (game.CONFIG.items.items.of(item_ids::potion_teleport) > 0) return confirm_teleport(game, centre);
  if (game.CONFIG.res.of("ruby") >= teleport_price) return toast_error(game, "error_teleport");
  game.SCENES.show(
      &svcNotice::warning,
      {.msg = game.TEXTS("error_server.no_200_ruby"), .event = [&game] { open_item_store(game); }, .block = true});
}

}  // namespace

Ring cell(Game& game, const Segment& tapped) {
  const AvailMask mask = libWORLD::get_avail_mask(game.MAP.grid(), tapped.column, tapped.row);
  const bool at_centre = tapped.sub == SubPosition::centre;
  const Point centre = tapped.centre;
  const Point offset = libWORLD::offset_of(tapped.sub);
  // The march goes to the tapped part, while the castle and the bookmark use the middle of the
  // cell. A centre of (100, 60) with an offset of (20, 0) gives the goal (120, 60).
  const Point goal = centre + offset;

  // The flags are joined without a separator to name the picture, so 1, 0, 1, 1 would give
  // "area/access/1011.png". They do not cover the centre: part 3 reads flag 2, and `at_centre` is
  // tested first to keep the centre from being used as an index. The same test keeps `goto` and
  // `teleport` from showing together.
  return {.origin = centre,
          .offset = offset,
          .highlight = fmt::format("area/access/{}.png", fmt::join(mask.flags, "")),
          .buttons = {
              {.name = "goto",
               .stem = "btn_goto",
               .slot = ring_slot::top,
               .side = 0.46,
               .shown = !at_centre && mask.flags[static_cast<int>(tapped.sub) - 1] == 1,
               .action = [&game, goal] { game.sockets.client.move({.x = goal.x, .y = goal.y}); }},
              {.name = "teleport",
               .stem = "btn_teleport",
               .slot = {0, -0.5},
               .side = 0.55,
               .shown = at_centre && mask.is_free,
               .closes = false,
               .action = [&game, centre] { offer_teleport(game, centre); }},
              {.name = "new_marker",
               .stem = "btn_new_marker",
               .slot = ring_slot::bottom,
               .side = 0.42,
               .action = [&game, centre] { game.SCENES.show<svcMapMarkAdd>({.x = centre.x, .y = centre.y}); }},
          }};
}

}  // namespace brisolt::rings
