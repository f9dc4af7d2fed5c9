#pragma once

#include <array>
#include <vector>

#include "alliance/rules/member_list.h"
#include "ui/kit/window.h"

namespace brisolt {

class ScrollView;

/// An alliance's members by rank, the leader on top, and the join requests that the viewer may answer; from here the
/// viewer opens a member's card, re-ranks, expels, answers requests and leaves.
class svcAllianceMembers final : public Window {
 public:
  static constexpr Scene key = Scene::ALLIANCE_MEMBERS;
  struct Params {
    std::vector<MemberEntry> members;
    bool owna = false;  ///< Whether it is the player's own alliance.
    Rank ownr = Rank::free;
  };
  using Window::Window;

  void create(const Params& params);

 private:
  void draw();
  void draw_leader(const MemberEntry& leader);
  double draw_block(std::size_t block, const std::vector<const MemberEntry*>& entries, double top);
  void show_buttons(const Handle<Group>& avatar, const MemberEntry& entry, double size);
  void act(MemberAction action, Id member);

  void rerank(Id member, Rank rank);
  void expel(Id member);
  void answer(Id member, bool accept);
  void leave_alliance();
  void confirm(const char* question, Action action);
  MemberEntry* entry_of(Id member);

  Params params_;
  /// Kept while the game runs, from one opening to the next.
  std::array<bool, 6> open_blocks_{};
  double scrolled_ = 0;

  struct {
    Handle<Group> leader;
    Handle<ScrollView> list;
    Handle<Group> buttons;
  } GUI;
};

}  // namespace brisolt
