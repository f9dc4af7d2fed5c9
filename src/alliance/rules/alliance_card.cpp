/*
 * Turns alliance records into cards and decides what a viewer may do with them. A card carries the
 * viewer's right, from which card_view picks a view and may_edit_card the editing; card_buttons
 * then lays out the view's buttons.
 */
#include "alliance/rules/alliance_card.h"

#include "core/state/config.h"

namespace brisolt {

// Leaves `leader` and `type` at their defaults. The member count comes from the list itself, and
// an `open` of 0 means that the alliance is not recruiting.
AllianceCard card_of(const Alliance& alliance, PermissionCode right) {
  return {.flag = alliance.flag,
          .deviz = alliance.motto,
          .right = right,
          .alias = alliance.alias,
          .name = alliance.name,
          .total_force = alliance.power,
          .total_members = alliance.maxQuantity,
          .cur_members = static_cast<int>(alliance.members.size()),
          .taxes = alliance.tax,
          .gold = alliance.gold,
          .clvl = alliance.open,
          .recruting = alliance.open > 0,
          .id = alliance.id};
}

AllianceCard own_card(const Config& config) {
  AllianceCard card = card_of(config.alliance, get_alliance_right_user(config).value_or(codes::none));
  card.leader = config.alliance.leader;
  return card;
}

void tag_the_untagged(std::vector<Alliance>& list) {
  for (Alliance& alliance : list) {
    if (alliance.alias.empty()) alliance.alias = "XXX";
  }
}

CardView card_view(const Config& config, const AllianceCard& card) {
  // Tested first, so a player without an alliance gets the neutral view whatever the card's id is.
  if (config.alliance.id == 0) return CardView::neutral;
  if (card.id != config.alliance.id) return CardView::enemy;
  // The outsider's 6 counts as above 3 too, as the server never makes that case.
  return card.right > codes::knight ? CardView::allies_boss : CardView::allies_member;
}

std::vector<std::vector<CardButton>> card_buttons(CardView view) {
  using enum CardButton;
  switch (view) {
    case CardView::allies_boss: return {{members, battle_log}, {settings, science}, {store}};
    case CardView::allies_member: return {{members, battle_log}, {science, store}};
    case CardView::enemy: return {{members}, {science}};
    case CardView::neutral: break;
  }
  // Only the neutral view gets here, and only it offers to join.
  return {{members, science}, {join}};
}

// The limit itself passes here, while in card_view codes::knight itself does not count as a boss.
bool may_edit_card(const AllianceCard& card) { return card.right >= codes::lord; }

int castle_level(const Config& config) {
  const Building* castle = config.buildings.named("castle");
  return castle ? castle->level : 1;
}

}  // namespace brisolt
