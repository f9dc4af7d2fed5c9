#pragma once

#include <string>

#include "core/state/table.h"

namespace brisolt {

struct ScoutReport {
  struct Content {
    std::string result;  ///< "runaway", "success", "defense", "fail", "catch" or "suffer".
    std::string action;  ///< "burn", "poison", "sabotage" or "burglary".
    std::string name2;   ///< The other player.
    Amount exp1 = 0;     ///< Gained by the acting side.
    Amount exp2 = 0;     ///< Gained by the defending side.
    UnitCounts units;
    Resources rss;
    UnknownFields unknown;

    void fields(auto& field) {
      field("result", result);
      field("action", action);
      field("name2", name2);
      field("exp1", exp1);
      field("exp2", exp2);
      field("units", units);
      field("rss", rss);
    }
  };

  Seconds date = 0;
  Content content;
  UnknownFields unknown;

  void fields(auto& field) {
    field("date", date);
    field("content", content);
  }
};

}  // namespace brisolt
