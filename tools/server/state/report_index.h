#pragma once

#include <compare>
#include <cstdint>
#include <set>
#include <unordered_map>

#include "core/state/record.h"

namespace brisolt::server {

struct ChatEntry;
struct Mail;
struct Player;
struct World;

/// For each report, whose it is and where a link to it stands that counts, so that reading one costs what its links
/// are, whatever the size of the world. It follows from the records alone: it is not saved, but made from them once
/// they are read, and kept in step wherever a report, a chat line or a mail comes or goes.
class ReportIndex {
 public:
  /// One chat line or one mail that holds a report's link.
  struct Link {
    enum class Place : std::uint8_t { room, dialog };

    Place place = Place::room;
    Id poster = 0;          ///< Who wrote the line, or sent the mail.
    Id alliance = 0;        ///< Of the room: 0 for the main room.
    Id to = 0;              ///< Of the mail.
    std::int64_t when = 0;  ///< The line's date, or the mail's time: with the place, which line or mail it is.
    bool sender_keeps = false;
    bool receiver_keeps = false;

    // NOLINTNEXTLINE(modernize-use-nullptr): a defaulted comparison holds no pointer.
    auto operator<=>(const Link&) const = default;
  };

  /// Forgets all, and reads the world's reports, chat lines and mails.
  void rebuild(const World& world);

  void add_report(Id report, Id owner);
  void remove_report(Id report);
  /// A line or a mail that links no report, or whose link does not count, changes nothing.
  void add(const ChatEntry& line);
  void remove(const ChatEntry& line);
  /// As the mail stands: call `remove` before changing who keeps it, and `add` after.
  void add(const Mail& mail);
  void remove(const Mail& mail);

  /// 0 for a report that is nobody's.
  Id owner_of(Id report) const;
  /// Empty for a report that nothing links.
  const std::set<Link>& links_to(Id report) const;
  /// Whether the player reads the report. Its owner does, and so does whoever reads a place where one who reads it has
  /// posted its link; a link counts only if its poster read the report when posting it, so that the ids, which run
  /// in order, tell nothing, and a link posted ahead opens nothing once its poster comes to read the report.
  bool reads(const World& world, const Player& reader, Id report) const;

  bool operator==(const ReportIndex&) const = default;

 private:
  void add(Id report, const Link& link);
  void remove(Id report, const Link& link);

  std::unordered_map<Id, Id> owners_;
  std::unordered_map<Id, std::set<Link>> links_;
};

}  // namespace brisolt::server
