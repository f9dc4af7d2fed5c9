/*
 * Turns the server's member roll into what the member list shows: a flat list of entries, the
 * buttons an entry offers the viewer, and the entries split by rank. member_entries comes first,
 * and the other two work on its result. The role table behind ROLES decides both who sees the join
 * requests and which buttons appear.
 */
#include "alliance/rules/member_list.h"

namespace brisolt {
namespace {

// Rank counts down from leader at 0, so the highest rank is the lower bound: between(rank, baron,
// newbie) holds for 2, 3 and 4.
bool between(Rank rank, Rank highest, Rank lowest) { return rank >= highest && rank <= lowest; }

}  // namespace

std::vector<MemberEntry> member_entries(const MemberRoll& roll, Rank viewer, bool own_alliance) {
  std::vector<MemberEntry> entries;
  for (const MemberProfile& profile : roll.profiles) {
    const int* code = roll.permission.get(profile.userId);
    // A missing entry and a code outside the table, such as 5, both end as newbie.
    const Rank rank = c2s_right(PermissionCode{code ? *code : codes::newbie.value}).value_or(Rank::newbie);
    entries.push_back({.name = profile.nickName, .right = rank, .skin = profile.skin, .id = profile.userId});
  }
  if (!own_alliance || !ROLES(viewer).may(Right::getRequests)) return entries;
  for (const JoinRequest& request : roll.requests) {
    entries.push_back({.name = request.nameSender,
                       .right = Rank::free,
                       .skin = request.skinSender,
                       .id = request.owner,
                       .request = request.id,
                       .alliance = request.target});
  }
  return entries;
}

std::vector<MemberButton> member_buttons(const MemberEntry& entry, Rank viewer, bool own_alliance, Id player) {
  using enum Rank;
  const Rank rank = entry.right;
  const Role& role = ROLES(viewer);
  // Smaller is higher: a baron (2) stands above a knight (3) and gets info, up, down and del on
  // him.
  const bool above = own_alliance && viewer < rank;
  const bool may_rerank = above && Role::names(role.setRights, rank);

  std::vector<MemberButton> buttons{{MemberAction::info, Corner::top_left}};
  if (may_rerank && between(rank, baron, newbie)) buttons.push_back({MemberAction::up, Corner::top_right});
  if (may_rerank && between(rank, lord, knight)) buttons.push_back({MemberAction::down, Corner::bottom_right});
  if (above && between(rank, lord, newbie) && Role::names(role.exclude, rank)) {
    buttons.push_back({MemberAction::del, Corner::bottom_left});
  }
  if (rank == free && role.may(Right::acceptInvitation))
    buttons.push_back({MemberAction::accept, Corner::bottom_right});
  if (rank == free && role.may(Right::rejectInvitation)) buttons.push_back({MemberAction::reject, Corner::bottom_left});
  if (entry.id == player && !entry.request) buttons.push_back({MemberAction::leave, Corner::bottom_left});
  return buttons;
}

// The blocks point into entries, which has to outlive them and must not grow or be reordered
// meanwhile.
std::array<std::vector<const MemberEntry*>, 6> member_blocks(const std::vector<MemberEntry>& entries) {
  std::array<std::vector<const MemberEntry*>, 6> blocks;
  for (const MemberEntry& entry : entries) blocks.at(static_cast<std::size_t>(entry.right)).push_back(&entry);
  return blocks;
}

}  // namespace brisolt
