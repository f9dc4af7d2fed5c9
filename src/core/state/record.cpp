/*
 * Tracks where a strict reading is and builds the text of JSON objects, for the templates of the
 * header. Each `ReadingStep` pushes its name onto the path of the thread's current `StrictReading`
 * and pops it at the end of its scope.
 */
#include "core/state/record.h"

#include <utility>

namespace brisolt {
namespace {

thread_local StrictReading* strict_reading = nullptr;

}  // namespace

// Readings nest: the inner one takes the notes until its destructor puts the outer one back, so
// they must end in reverse order, on the thread that began them.
StrictReading::StrictReading() : outer_(std::exchange(strict_reading, this)) {}

StrictReading::~StrictReading() { strict_reading = outer_; }

ReadingStep::ReadingStep(std::string_view name) : reading_(strict_reading) {
  if (reading_) reading_->path_.emplace_back(name);
}

ReadingStep::ReadingStep(std::size_t position) : reading_(strict_reading) {
  if (reading_) reading_->path_.push_back(std::to_string(position));
}

ReadingStep::~ReadingStep() {
  if (reading_) reading_->path_.pop_back();
}

void ReadingStep::unreadable(const Json& value) const {
  // The innermost step reports first, so its longer path stays when the records around it fail
  // too.
  if (!reading_ || !value || reading_->fault_) return;
  std::string path;
  for (const std::string& name : reading_->path_) path.append(path.empty() ? "" : ".").append(name);
  reading_->fault_ = std::move(path);
}

JsonObject& JsonObject::set_text(std::string_view key, std::string json) {
  // An empty optional arrives as "null", and also takes away a value set earlier under that key.
  if (json == "null") {
    fields_.erase(std::string(key));
  } else {
    fields_.insert_or_assign(std::string(key), std::move(json));
  }
  return *this;
}

JsonObject& JsonObject::set_all(const Json& object) {
  for (const auto& [key, value] : object.members()) set(key, value);
  return *this;
}

std::string JsonObject::to_json() const {
  std::string text = "{";
  for (const auto& [key, json] : fields_) {
    if (text.size() > 1) text += ',';
    text.append(json_string(key)).append(":").append(json);
  }
  return text + "}";
}

namespace record_detail {

std::vector<Json> list_entries(const Json& json) {
  // Sorted as numbers, key "10" follows "2"; keys that are not numbers are dropped.
  std::map<double, Json> numbered;
  for (const auto& [key, entry] : json.members()) {
    if (const auto number = parse_number(key)) numbered.emplace(*number, entry);
  }
  std::vector<Json> entries = json.elements();
  for (const auto& [number, entry] : numbered) entries.push_back(entry);
  return entries;
}

void keep_unknown(const Json& json, const std::vector<std::string_view>& listed, UnknownFields& unknown) {
  for (const auto& [name, value] : json.members()) {
    if (std::ranges::find(listed, name) == listed.end()) unknown.insert_or_assign(name, value);
  }
}

}  // namespace record_detail
}  // namespace brisolt
