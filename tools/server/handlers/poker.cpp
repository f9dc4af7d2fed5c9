/*
 * Runs a dice game for gold between the player and a computer keeper. A round goes from bet(),
 * which names the sum, to start(), which charges it and throws the dice, then to double_bet() if
 * wanted, and to transfer(), which throws the chosen dice again and pays out. The state lives in
 * the player's PokerTable: stage is 1 while a round is open, and the handlers use it to refuse
 * steps out of turn.
 */
#include <algorithm>

#include "events/rules/dice_poker.h"
#include "server/handlers/handlers.h"

namespace brisolt::server {
namespace {

using poker::Hand;

/// A stored hand that has lost dice, in a file written by hand, gets them back as blanks.
Hand hand_of(std::vector<int>& faces) {
  // Resizes the stored vector itself, so some callers use this function just for that effect and
  // ignore the hand it returns. Missing dice become 0 and surplus ones are cut off.
  faces.resize(poker::dice);
  Hand hand{};
  std::copy(faces.begin(), faces.end(), hand.begin());
  return hand;
}

std::vector<int> listed(const Hand& hand) { return {hand.begin(), hand.end()}; }

JsonObject with_session(PokerTable& table) {
  const Hand user = hand_of(table.user);
  const Hand npc = hand_of(table.npc);
  hand_of(table.npc_change);
  JsonObject session;
  // While a round is open the client sees the gold at stake, doubling included; otherwise it sees
  // the bet for the next round.
  session.set("bet", table.stage == 1 ? table.stake : table.bet)
      .set("turns", table.turns)
      .set("user", table.user)
      .set("pts_user", poker::score(user))
      .set("npc", table.npc)
      .set("npc_change", table.npc_change)
      .set("pts_npc", poker::score(npc))
      .set("stage", table.stage)
      .set("double", table.doubled ? 1 : 0);
  return success().set("session", Json::parse(session.to_json()));
}

int throw_die(Realm& realm) { return realm.random.between(1, 6); }

JsonObject game(Call&, Player& player) { return with_session(player.events.poker); }

// Sets the sum without taking any gold; start() charges it. Both limits are themselves allowed.
JsonObject bet(Call& call, Player& player) {
  PokerTable& table = player.events.poker;
  const std::int64_t bet = call.number("bet");
  if (table.stage == 1 || bet < poker::least_bet || bet > poker::greatest_bet || player.res.of("gold") < bet)
    return refusal();
  table.bet = bet;
  return success();
}

JsonObject start(Call& call, Player& player) {
  PokerTable& table = player.events.poker;
  // Gold is checked again because it may have been spent since the bet was set.
  if (table.stage == 1 || table.turns <= 0 || player.res.of("gold") < table.bet) return refusal();
  player.res["gold"] -= table.bet;
  // The stake is kept apart from the bet, so doubling it leaves the bet for the next round as it
  // was.
  table.stake = table.bet;
  --table.turns;
  table.user.assign(poker::dice, 0);
  table.npc.assign(poker::dice, 0);
  for (int& face : table.user) face = throw_die(call.realm);
  for (int& face : table.npc) face = throw_die(call.realm);
  // The keeper's choice is settled now, from his first throw. A nonzero entry marks a die that
  // transfer() throws again.
  table.npc_change = listed(poker::keeper_choice(hand_of(table.npc)));
  table.stage = 1;
  table.doubled = false;
  call.realm.push(player.id, "update_rss");
  return with_session(table);
}

JsonObject double_bet(Call& call, Player& player) {
  PokerTable& table = player.events.poker;
  if (table.stage != 1 || table.doubled || player.res.of("gold") < table.stake) return refusal();
  // The same sum is charged a second time before the stake doubles. A stake of 100 costs another
  // 100 and becomes 200.
  player.res["gold"] -= table.stake;
  table.stake *= 2;
  table.doubled = true;
  call.realm.push(player.id, "update_rss");
  return success();
}

/// The player's chosen dice and the keeper's are thrown again, and the pot is settled.
JsonObject transfer(Call& call, Player& player) {
  PokerTable& table = player.events.poker;
  const auto chosen = poker::read_transfer_list(call.text("list"));
  if (table.stage != 1 || !chosen) return refusal();
  // These three calls bring the vectors to full length before they are indexed below.
  hand_of(table.user);
  hand_of(table.npc);
  hand_of(table.npc_change);
  // The client counts dice from 1, the vector from 0.
  for (const int position : *chosen) table.user[static_cast<std::size_t>(position - 1)] = throw_die(call.realm);
  for (std::size_t i = 0; i < table.npc.size(); ++i) {
    if (table.npc_change[i] != 0) table.npc[i] = throw_die(call.realm);
  }
  // The stake has already left the player's gold, so a win returns it with as much again: a stake
  // of 200 pays 400, a gain of 200. A draw gives back the 200, and a loss needs no change.
  switch (poker::result_of(poker::score(hand_of(table.user)), poker::score(hand_of(table.npc)))) {
    case poker::Result::win: player.res["gold"] += 2 * table.stake; break;
    case poker::Result::draw: player.res["gold"] += table.stake; break;
    case poker::Result::loss: break;
  }
  // Closing the round lets bet() and start() work again. The dice stay on the table, so the reply
  // can still show the final hands and scores.
  table.stage = 0;
  table.stake = 0;
  table.doubled = false;
  call.realm.push(player.id, "update_rss");
  return with_session(table);
}

JsonObject buy_attempts(Call& call, Player& player) {
  if (player.res.of("ruby") < poker::attempts_price) return refusal();
  player.res["ruby"] -= poker::attempts_price;
  player.events.poker.turns += poker::attempts_bought;
  call.realm.push(player.id, "update_rss");
  return success();
}

}  // namespace

void add_poker_handlers(Routes& routes) {
  const auto& poker = routes.cgi.poker;
  routes.on(poker.getPokerGame, game);
  routes.on(poker.ratePokerGame, bet);
  routes.on(poker.getPokerStart, start);
  routes.on(poker.doubleRatePokerGame, double_bet);
  routes.on(poker.getPokerTransfer, transfer);
  routes.on(poker.rubyPokerGame, buy_attempts);
}

}  // namespace brisolt::server
