/*
 * Draws an alliance's members in rank blocks and puts the viewer's possible actions around a
 * touched avatar. create() stores a copy of the entries, draw() rebuilds the leader and the list
 * from it, and the replies to rerank(), expel() and answer() change that copy and draw again.
 * Touch handlers and requests carry a member's id and look it up anew through entry_of(), because
 * a pointer into the vector doesn't outlast an erase. A button leads to act(), which starts
 * nothing while order_click isn't free; the callbacks of the orders carry a hold on it until the
 * reply has been handled.
 */
#include "alliance/svc_alliance_members.h"

#include "alliance/svc_alliance_main.h"
#include "core/game.h"
#include "core/lib_scenes.h"
#include "core/net/lib_api.h"
#include "core/state/config.h"
#include "data/texts.h"
#include "engine/widgets/scroll_view.h"
#include "profile/svc_player.h"
#include "ui/boxes/svc_notice.h"
#include "ui/kit/look.h"
#include "ui/kit/mirror.h"
#include "ui/kit/pane.h"
#include "ui/kit/press.h"
#include "ui/kit/svc_scroll.h"
#include "ui/kit/toast.h"

namespace brisolt {
namespace {

constexpr Color leader_color = rgb(0xfff227);
constexpr Color request_tint = Color{1, 0.5, 0.5, 1};
constexpr double avatar_size = 240;  ///< In the pixels of a screen of 1080 by 1920.
constexpr double strip_height = 96;
constexpr double row_height = 330;

// The name goes into both the picture's path and the button's node name: accept gives
// btn_accept.png and btn_accept. The leave case breaks out to the last return, so the function has
// a value on every path without a default case.
std::string picture_of(MemberAction action) {
  switch (action) {
    case MemberAction::info: return "info";
    case MemberAction::up: return "up";
    case MemberAction::down: return "down";
    case MemberAction::del: return "del";
    case MemberAction::accept: return "accept";
    case MemberAction::reject: return "reject";
    case MemberAction::leave: break;
  }
  return "leave";
}

// An offset from the avatar's middle with y growing downwards: for a half of 99 the top right
// corner is {99, -99}.
Point corner_at(Corner corner, double half) {
  switch (corner) {
    case Corner::top_left: return {-half, -half};
    case Corner::top_right: return {half, -half};
    case Corner::bottom_right: return {half, half};
    case Corner::bottom_left: break;
  }
  return {-half, half};
}

}  // namespace

// The leader's group and the list are made once per opening, and draw() only refills them, so both
// must exist before it is called.
void svcAllianceMembers::create(const Params& params) {
  params_ = params;
  GR->add_rect({FULL_W, FULL_H}, {.fill = black}, {.x = centerX, .y = centerY})->swallow_touches();
  // The leader has the top 28 per cent of the screen and the list the rest. draw_leader() places
  // its group by the same share, so the two must change together.
  const double band = FULL_H * 0.28;
  GR->add_image("interface/alliance/alliance_members_background_top.jpg",
                {.x = centerX, .y = 0, .width = FULL_W, .height = band, .anchor = anchor::top});
  GR->add_image("interface/alliance/alliance_members_background_bottom.jpg",
                {.x = centerX, .y = band, .width = FULL_W, .height = FULL_H - band, .anchor = anchor::top});
  GUI.leader = GR->add_group();
  GUI.list = game.scrollView.create(
      {.gr = GR, .width = _W, .height = FULL_H - band - SAFE_Y - _H * 0.01, .x = centerX, .top = band + _H * 0.005});
  add_frame({.title = game.TEXTS("obj_alliance.members_title"), .sep = band});
  draw();
}

// Rebuilds the leader and the list from params_.members. member_blocks() hands out pointers to
// entries, which serve only within this call; what must last longer, such as a touch handler,
// takes the id.
void svcAllianceMembers::draw() {
  // The buttons hang on an avatar that the clearing below takes away, so they go first.
  if (GUI.buttons) GUI.buttons->remove();
  GUI.leader->clear();
  const auto content = GUI.list->content();
  content->clear();
  const auto blocks = member_blocks(params_.members);
  if (!blocks[0].empty()) draw_leader(*blocks[0].front());
  double top = 0;
  // Block 0 is the leader's and is drawn in the band above. Each further block returns where the
  // next one starts, so the final top is the height of the whole content.
  for (std::size_t block = 1; block < blocks.size(); ++block) top = draw_block(block, blocks[block], top);
  GUI.list->set_scroll_size({_W, top});
  GUI.list->scroll_to({0, scrolled_});
}

// Measures inside the group are in design pixels, as the group itself is scaled; its middle lies
// 230 of them above the lower edge of the leader's band.
void svcAllianceMembers::draw_leader(const MemberEntry& leader) {
  const double scale = Pane::full_screen_scale(game);
  const Pane pane(game,
                  GUI.leader->add_group({.x = centerX, .y = FULL_H * 0.28 - 230 * scale, .scale = {scale, scale}}));
  pane.image("interface/alliance/wings_for_leader.png", {.y = 110, .width = 660, .height = 160});
  pane.image("interface/player/name_background.png", {.y = 120, .width = 420, .height = 70});
  pane.label(leader.name, {.y = 118, .size = 34, .color = leader_color, .room = 380});
  const auto avatar = pane.group->add_group({.y = -40, .name = "member_" + std::to_string(leader.id)});
  avatar->add_image("skins/avatar" + std::to_string(leader.skin) + ".png", {.width = 200, .height = 200});
  avatar->add_image("interface/fr_avatar.png", {.width = 220, .height = 220});
  // The handler outlives the reference to the entry, so it keeps the id and finds the entry again
  // at the touch.
  on_touch_down(avatar, [this, avatar = Handle<Group>(avatar), id = leader.id] {
    if (const MemberEntry* entry = entry_of(id)) show_buttons(avatar, *entry, 220 * 1.15);
  });
}

// Draws one rank's strip and, if the block is open, its avatars in rows of three, and returns the
// y below them. At scale 1, seven entries take 106 for the strip and three rows of 330, so the
// next block starts 1096 lower.
double svcAllianceMembers::draw_block(std::size_t block, const std::vector<const MemberEntry*>& entries, double top) {
  const double scale = Pane::full_screen_scale(game);
  const auto content = GUI.list->content();
  const Pane strip(game,
                   content->add_group({.x = _W / 2, .y = top + strip_height * scale / 2, .scale = {scale, scale}}));
  strip.image("interface/alliance/alliance_strip.png", {.width = 1000, .height = strip_height});
  strip.label(game.TEXTS("obj_alliance.members.right", block + 1, 2) + " (" + std::to_string(entries.size()) + ")",
              {.x = -450, .size = 36, .color = colors::gold, .room = 700, .align = Align::left});
  const bool open = open_blocks_.at(block);
  const auto arrow = strip.image("interface/alliance/open_close_btn.png",
                                 {.x = 440, .rotation = open ? 180.0 : 0.0, .name = "block_" + std::to_string(block)});
  on_touch_down(arrow, [this, block] {
    open_blocks_.at(block) = !open_blocks_.at(block);
    // The position is read before draw() clears the content, which then scrolls back to it.
    scrolled_ = GUI.list->content_position().y;
    draw();
  });
  top += (strip_height + 10) * scale;
  if (!open) return top;

  const Mirror mirror(game);
  for (std::size_t i = 0; i < entries.size(); ++i) {
    // The entries are shown from the last to the first: of five, the avatar at i = 0 is the entry
    // at index 4.
    const MemberEntry& entry = *entries[entries.size() - 1 - i];
    // Columns run -1, 0, 1 about the middle, and the integer division i / 3 gives the row: i = 4
    // falls in the middle column of the second row, 1.5 row heights below the strip.
    const double column = static_cast<double>(i % 3) - 1;
    const double y = top + (static_cast<double>(i / 3) + 0.5) * row_height * scale;
    const auto avatar = content->add_group({.x = _W / 2 + mirror.offset(column * 330 * scale),
                                            .y = y,
                                            .scale = {scale, scale},
                                            .name = "member_" + std::to_string(entry.id)});
    avatar->add_image("skins/avatar" + std::to_string(entry.skin) + ".png",
                      {.y = -30, .width = avatar_size - 20, .height = avatar_size - 20});
    const auto frame =
        avatar->add_image("interface/fr_avatar.png", {.y = -30, .width = avatar_size, .height = avatar_size});
    const auto plate =
        avatar->add_image("interface/player/title_background.png", {.y = 118, .width = 300, .height = 60});
    // The free rank marks a join request. Once it is accepted, answer() gives the entry the newbie
    // rank and the redrawing leaves out the tint.
    if (entry.right == Rank::free) {
      frame->set_color(request_tint);
      plate->set_color(request_tint);
    }
    avatar->add_text(entry.name, {.size = 30, .color = white, .align = Align::center}, {.y = 116});
    on_touch_down(avatar, [this, avatar = Handle<Group>(avatar), id = entry.id] {
      if (const MemberEntry* found = entry_of(id)) show_buttons(avatar, *found, avatar_size);
    });
  }
  // The number of rows is rounded up: seven entries make three rows, and none make no row.
  return top + static_cast<double>((entries.size() + 2) / 3) * row_height * scale;
}

// At most one set of buttons is shown, so the earlier set is removed first. The new one is a child
// of the avatar and so moves with it as the list scrolls.
void svcAllianceMembers::show_buttons(const Handle<Group>& avatar, const MemberEntry& entry, double size) {
  if (GUI.buttons) GUI.buttons->remove();
  GUI.buttons = avatar->add_group({.y = -30});
  const double button = size * (entry.right == Rank::leader ? 0.4 : 0.35);
  const Mirror mirror(game);
  for (const MemberButton& shown : member_buttons(entry, params_.ownr, params_.owna, game.CONFIG.user_info.id)) {
    // The buttons reach a little past the frame: for a size of 240 a button is 84 wide and its
    // middle 99 from the centre, so its outer edge is at 141 against the frame's 120.
    const Point at = corner_at(shown.corner, size / 2 - button / 4);
    const auto picture = GUI.buttons->add_image("interface/alliance/btn_" + picture_of(shown.action) + ".png",
                                                {.x = mirror.offset(at.x),
                                                 .y = at.y,
                                                 .width = button,
                                                 .height = button,
                                                 .name = "btn_" + picture_of(shown.action)});
    on_touch_down(picture, [this, action = shown.action, id = entry.id] { act(action, id); });
  }
}

// Null when the member is no longer in the list. The pointer holds until the entries are next
// erased or replaced.
MemberEntry* svcAllianceMembers::entry_of(Id member) {
  for (MemberEntry& entry : params_.members) {
    if (entry.id == member) return &entry;
  }
  return nullptr;
}

void svcAllianceMembers::act(MemberAction action, Id member) {
  const MemberEntry* entry = entry_of(member);
  // The member may have left the list since the buttons were drawn, and another order may still be
  // waiting for its reply; in both cases the touch does nothing.
  if (!entry || !order_click.free()) return;
  switch (action) {
    case MemberAction::info: return game.SCENES.get<svcPlayer>().get_scene(member);
    // Ranks are numbered from the top, so a promotion subtracts one and a demotion adds one.
    // Whether the step is offered is decided by member_buttons(), not here.
    case MemberAction::up: return rerank(member, static_cast<Rank>(static_cast<int>(entry->right) - 1));
    case MemberAction::down: return rerank(member, static_cast<Rank>(static_cast<int>(entry->right) + 1));
    case MemberAction::del: return confirm("q4", [this, member] { expel(member); });
    case MemberAction::accept: return confirm("q1", [this, member] { answer(member, true); });
    case MemberAction::reject: return confirm("q2", [this, member] { answer(member, false); });
    case MemberAction::leave: return confirm("q3", [this] { leave_alliance(); });
  }
}

// The question's key selects a set of four texts: 1 is the caption, 2 the question, 3 the button
// that runs the action and 4 the one without a function, which leaves things as they are.
void svcAllianceMembers::confirm(const char* question, Action action) {
  const auto line = [&](int n) { return game.TEXTS("obj_alliance.members", question, n); };
  game.SCENES.show(&svcNotice::question, {.txt_c = line(1),
                                          .txt_q = line(2),
                                          .btn = {{.capt = line(4)}, {.capt = line(3), .func = std::move(action)}},
                                          .width = _W * 0.75,
                                          .height = _H * 0.4,
                                          .block = true});
}

void svcAllianceMembers::rerank(Id member, Rank rank) {
  Request request = game.cgi.clan.set_rights;
  const PermissionCode code = s2c_right(rank);
  request.url = member;
  request.body["permission"] = code.value;
  request.body["idClan"] = game.CONFIG.alliance.id;
  // The rank changes in the list only after the server has agreed. A failure is reported even if
  // the window has been closed meanwhile, while the list is touched only if this opening is still
  // alive.
  game.api.cgi_perform(request,
                       [this, member, code, opening = opening(), busy = order_click.hold()](const Reply& reply) {
                         if (!reply.succeeded()) return toast_failure(game, reply, "create_alliance8");
                         if (!opening.alive()) return;
                         // The entry is looked up again, as the list may have changed during the
                         // request. A code that stands for no known rank leaves the old one in
                         // place.
                         if (MemberEntry* entry = entry_of(member))
                           entry->right = c2s_right(code).value_or(entry->right);
                         draw();
                       });
}

void svcAllianceMembers::expel(Id member) {
  Request request = game.cgi.clan.exclude;
  request.url = member;
  request.body["idClan"] = game.CONFIG.alliance.id;
  game.api.cgi_perform(request, [this, member, opening = opening(), busy = order_click.hold()](const Reply& reply) {
    if (!reply.succeeded()) return toast_failure(game, reply, "create_alliance9");
    if (!opening.alive()) return;
    // Erasing shifts the later entries, so pointers from entry_of() are void from here on; draw()
    // collects them afresh.
    std::erase_if(params_.members, [member](const MemberEntry& entry) { return entry.id == member; });
    draw();
  });
}

void svcAllianceMembers::answer(Id member, bool accept) {
  const MemberEntry* entry = entry_of(member);
  // The request is addressed by its own id, not by the member's, so an entry without one has
  // nothing to be answered.
  if (!entry || !entry->request) return;
  Request request = accept ? game.cgi.clan.accept_request : game.cgi.clan.reject_request;
  request.url = *entry->request;
  request.body["idClan"] = game.CONFIG.alliance.id;
  game.api.cgi_perform(
      request, [this, member, accept, opening = opening(), busy = order_click.hold()](const Reply& reply) {
        if (!reply.succeeded()) return toast_failure(game, reply, accept ? "create_alliance10" : "create_alliance11");
        if (!opening.alive()) return;
        game.SCENES.show(&svcNotice::complete,
                         {.msg = game.TEXTS("obj_alliance.members", accept ? "cmp1" : "cmp2"), .block = true});
        // An accepted entry stays and moves to the newbies' block, without its request id so that
        // it can't be answered again; a rejected one is dropped.
        if (accept) {
          if (MemberEntry* joined = entry_of(member)) joined->right = Rank::newbie, joined->request.reset();
        } else {
          std::erase_if(params_.members, [member](const MemberEntry& other) { return other.id == member; });
        }
        draw();
      });
}

void svcAllianceMembers::leave_alliance() {
  // There is no check of the opening here: the player has left the alliance whether or not the
  // window is still up, so the game's state is cleared in either case.
  game.api.cgi_perform(game.cgi.clan.leave, [this, busy = order_click.hold()](const Reply& reply) {
    if (!reply.succeeded()) return toast_failure(game, reply, "create_alliance12");
    // The profile too: the chat, the map and the special tasks read it.
    game.CONFIG.alliance = {};
    game.CONFIG.user_info.profile.alliance = 0;
    // The window may have been closed during the request. The alliance's card is hidden too, as it
    // would still show the alliance just left.
    if (showed()) close();
    game.SCENES.hide(Scene::ALLIANCE_MAIN);
  });
}

}  // namespace brisolt
