#pragma once

#include <string>
#include <vector>

#include "core/state/table.h"

namespace brisolt {

/// An alliance, as every reply gives it under `clan` or in a list.
struct Alliance {
  Id id = 0;  ///< 0 stands for no alliance.
  std::string name;
  std::string alias;  ///< The tag.
  std::string flag;
  std::string motto;
  std::string leader;
  Amount power = 0;
  int maxQuantity = 0;
  std::vector<Json> members;  ///< Only their number is of use.
  int quantity = 0;
  double tax = 0;  ///< Percent, in steps of a half.
  Amount gold = 0;
  int open = 0;               ///< The castle level needed to join; 0 when it takes no requests.
  Table<Id, int> permission;  ///< The permission code of each member, by user id.
  UnknownFields unknown;

  void fields(auto& field) {
    field("id", id);
    field("name", name);
    field("alias", alias);
    field("flag", flag);
    field("motto", motto);
    field("leader", leader);
    field("power", power);
    field("maxQuantity", maxQuantity);
    field("members", members);
    field("quantity", quantity);
    field("tax", tax);
    field("gold", gold);
    field("open", open);
    field("permission", permission);
  }
};

}  // namespace brisolt
