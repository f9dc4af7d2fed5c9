/*
 * Reads a special task from its short or long form and writes the short one; only an unreadable
 * `id` fails the read.
 */
#include "core/state/tasks.h"

namespace brisolt {

bool SpecialTask::read(const Json& json) {
  using brisolt::read;
  if (!read(json["id"], id)) return false;
  if (!read(json["p"], p)) read(json["progress"]["cur"], p);
  if (!read(json["r"], r)) read(json["rewarded"], r);
  return true;
}

std::string SpecialTask::to_json() const { return JsonObject().set("id", id).set("p", p).set("r", r).to_json(); }

}  // namespace brisolt
