#pragma once

#include <string_view>

#include "bench/report.h"

/// Each scene lives in a file of its own below `scenes/`.
namespace brisolt::bench {

Report sprites();
Report culling();
Report list();
Report still();
Report town();
Report start();
Report all_screens();
Report map();
Report map_memory();
Report slow_peers();
Report transfer();
Report group();
Report idle(std::string_view screen);
Report chat();
Report reports();
Report busy_server();
Report report_reads();

struct NamedScene {
  std::string_view name;
  Report (*run)() = nullptr;
  /// For a scene that is run on one of several screens.
  Report (*run_on)(std::string_view screen) = nullptr;
};

inline constexpr NamedScene scenes[] = {
    {"sprites", sprites},
    {"culling", culling},
    {"list", list},
    {"still", still},
    {"town", town},
    {"start", start},
    {"all_screens", all_screens},
    {"map", map},
    {"map_memory", map_memory},
    {"slow_peers", slow_peers},
    {"transfer", transfer},
    {"group", group},
    {"idle", nullptr, idle},
    {"chat", chat},
    {"reports", reports},
    {"busy_server", busy_server},
    {"report_reads", report_reads},
};

}  // namespace brisolt::bench
