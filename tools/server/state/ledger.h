#pragma once

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/state/table.h"

namespace brisolt::server {

// The world's tables and lists note what may have changed since it was last written out, so that the journal writes
// that alone: whatever hands out an entry for changing notes it, and reading notes nothing. Each is written to the
// world file as the plain table or list would be.

/// An entry that lists its fields, as a record does: a change to it is journaled as the fields that changed.
template <typename Value>
concept ListsFields = requires(Value& value, record_detail::FieldWriter& writer) {
  value.fields(writer);
};

/// The text of each field of a record, by its name.
struct FieldTexts {
  std::vector<std::pair<std::string_view, std::string>>& texts;

  template <typename T>
  void operator()(std::string_view name, const T& value) {
    texts.emplace_back(name, brisolt::to_json(value));
  }
};

/// For an entry that holds a large table, such as an alliance's ranks: `part` gives the table, and a change to such an
/// entry is journaled as the entry without it and what changed in the table, once the journal has the entry whole.
template <typename Value>
struct LargePart {};

template <typename Value>
concept HasLargePart = requires(Value& value) {
  LargePart<Value>::part(value);
};

template <typename Value>
struct PartType {
  using type = Table<Id, int>;  ///< Unused for values without a large part.
};
template <HasLargePart Value>
struct PartType<Value> {
  using type = std::remove_cvref_t<decltype(LargePart<Value>::part(std::declval<Value&>()))>;
};
template <typename Value>
using PartOf = typename PartType<Value>::type;

/// Whether a table compares an entry with what the journal has of it. One with a large part is compared by that part,
/// and one that keeps fields it does not list is written whole.
template <typename Value>
inline constexpr bool is_compared = !HasLargePart<Value> && !requires(Value & value) {
  value.unknown;
};

/// A table keyed by id. Its changes are `{"set":{ID:ENTRY,...},"gone":[ID,...]}`; for entries that list their fields
/// also `"fields":{ID:{FIELD:VALUE,...},...}`, the fields of an entry that changed, where null stands for a field gone
/// back to its default; and for entries with a large part `"patch":{ID:{"rest":ENTRY,"set":{KEY:VALUE,...},
/// "gone":[KEY,...]},...}`: the entry without its large part, and the changes to that part.
///
/// An entry that has been handed out for changing and has not changed is not written again: the table keeps a hash of
/// each field of each entry as the journal has it, and compares.
template <typename Value>
class Ledger {
 public:
  using Map = Table<Id, Value>;
  using const_iterator = typename Map::const_iterator;

  const_iterator begin() const { return map_.begin(); }
  const_iterator end() const { return map_.end(); }
  std::size_t size() const { return map_.size(); }
  bool empty() const { return map_.empty(); }
  bool contains(Id id) const { return map_.contains(id); }
  const_iterator find(Id id) const { return map_.find(id); }
  const Value* get(Id id) const { return map_.get(id); }
  const Value& at(Id id) const { return map_.at(id); }
  Value of(Id id) const { return map_.of(id); }

  Value* get(Id id) {
    Value* value = map_.get(id);
    if (value) note(id);
    return value;
  }
  Value& at(Id id) {
    Value& value = map_.at(id);
    note(id);
    return value;
  }
  Value& operator[](Id id) {
    note(id);
    return map_[id];
  }
  void erase(Id id) {
    if (map_.erase(id) > 0) note(id);
  }
  /// The entries for which `is_gone` holds.
  template <typename Test>
  void erase_if(Test is_gone) {
    for (auto entry = map_.begin(); entry != map_.end();) {
      if (!is_gone(std::as_const(*entry))) {
        ++entry;
        continue;
      }
      note(entry->first);
      entry = map_.erase(entry);
    }
  }
  /// For a change that follows from the other records and the clock alone, and so is made again after a restart. An
  /// index kept beside the table is made again after it.
  Map& unnoted() {
    all_touched_ = true;
    return map_;
  }

  bool read(const Json& json) {
    changed_.clear();
    all_touched_ = true;
    written_.clear();
    journaled_.clear();
    return map_.read(json);
  }

  /// For an index kept beside the table: the ids of the entries handed out for changing, added or removed since it
  /// was last asked, or nothing when any entry may have changed (before the first asking, after a reading, or once the
  /// table was handed out whole), so that the index is made again from the table.
  std::optional<std::set<Id>> take_touched() {
    if (!keeps_touched_ || all_touched_) {
      keeps_touched_ = true;
      all_touched_ = false;
      touched_.clear();
      return std::nullopt;
    }
    return std::exchange(touched_, {});
  }
  std::string to_json() const { return map_.to_json(); }

  bool has_changes() const { return !changed_.empty(); }

  /// An entry without its large part, and what changed in that part.
  struct Patch {
    Id id = 0;
    Value rest;
    std::string set;   ///< The entries that are new or changed, as a JSON object.
    std::string gone;  ///< The keys that went, as a JSON list.
  };

  /// Copies of what may have changed, so that they can be written without the table.
  struct Changes {
    std::vector<std::pair<Id, Value>> set;  ///< The entries handed out or made.
    std::vector<Id> gone;
    std::vector<Patch> patched;

    bool empty() const { return set.empty() && gone.empty() && patched.empty(); }
    /// Makes the text of each entry, field by field, with a hash of each: the costly part, which needs neither the
    /// table nor the order of the records.
    void prepare() {
      texts.clear();
      for (auto& [id, value] : set) {
        Text& text = texts.emplace_back();
        if constexpr (is_compared<Value>) {
          FieldTexts fields{text.fields};
          if constexpr (ListsFields<Value>) {
            value.fields(fields);
          } else {
            fields("", value);
          }
          const std::hash<std::string_view> hash;
          for (const auto& [name, json] : text.fields) text.hashes.push_back(hash(json));
        } else {
          text.fields.emplace_back("", brisolt::to_json(value));
        }
      }
    }

    struct Text {
      std::vector<std::pair<std::string_view, std::string>> fields;  ///< One, unnamed, for an entry written whole.
      std::vector<std::size_t> hashes;
    };
    std::vector<Text> texts;  ///< Of the entries in `set`, once prepared.
  };
  /// Forgets what it gives.
  Changes take_copies() {
    Changes changes;
    for (const Id id : changed_) {
      Value* value = map_.get(id);
      if constexpr (HasLargePart<Value>) {
        if (!value) written_.erase(id);
        if (value && patch(id, *value, changes)) continue;
      }
      if (value) {
        changes.set.emplace_back(id, *value);
      } else {
        changes.gone.push_back(id);
      }
    }
    changed_.clear();
    return changes;
  }
  /// What the journal does not have yet of what was taken, as JSON, or nothing. Called in the order of the takings,
  /// one at a time, and apart from the rest of the table, which it does not touch.
  std::string journal(Changes& changes) {
    if (changes.texts.size() != changes.set.size()) changes.prepare();
    const auto add = [](std::string& text, Id id) {
      text.append(text.empty() ? "\"" : ",\"").append(std::to_string(id)).append("\":");
      return &text;
    };
    std::string set, fields;
    for (std::size_t each = 0; each < changes.set.size(); ++each) {
      const Id id = changes.set[each].first;
      typename Changes::Text& text = changes.texts[each];
      if constexpr (!is_compared<Value>) {
        add(set, id)->append(text.fields.front().second);
      } else {
        const auto [held, is_new] = journaled_.try_emplace(id);
        std::vector<std::size_t>& hashes = held->second;
        if (is_new || !ListsFields<Value>) {
          if (!is_new && hashes == text.hashes) continue;
          hashes = std::move(text.hashes);
          add(set, id)->append(whole(text));
          continue;
        }
        std::string changed;
        for (std::size_t field = 0; field < text.fields.size(); ++field) {
          if (hashes[field] == text.hashes[field]) continue;
          hashes[field] = text.hashes[field];
          const auto& [name, json] = text.fields[field];
          changed.append(changed.empty() ? "{" : ",").append(json_string(name)).append(":").append(json);
        }
        if (!changed.empty()) add(fields, id)->append(changed).append("}");
      }
    }
    for (const Id id : changes.gone) journaled_.erase(id);
    if (set.empty() && changes.gone.empty() && fields.empty() && changes.patched.empty()) return {};

    std::string text = "{\"set\":{" + set + "},\"gone\":[";
    for (const Id id : changes.gone) text.append(text.back() == '[' ? "" : ",").append(std::to_string(id));
    text += "]";
    if (!fields.empty()) text.append(",\"fields\":{").append(fields).append("}");
    if (changes.patched.empty()) return text + "}";
    text += ",\"patch\":{";
    for (const Patch& patch : changes.patched) {
      text.append(text.back() == '{' ? "\"" : ",\"").append(std::to_string(patch.id)).append("\":");
      text.append("{\"rest\":").append(brisolt::to_json(patch.rest));
      text.append(",\"set\":").append(patch.set).append(",\"gone\":").append(patch.gone).append("}");
    }
    return text + "}}";
  }
  /// Empty when nothing has changed. Forgets what it gives.
  std::string take_changes() {
    Changes changes = take_copies();
    return journal(changes);
  }
  /// Makes the changes that `take_changes` gave, noting nothing. False, with the table as it was, for what it did not
  /// give.
  bool apply(const Json& changes) {
    std::vector<std::pair<Id, Value>> set;
    for (const auto& [key, json] : changes["set"].members()) {
      const ReadingStep part("set"), step(key);
      const auto id = parse_number(key);
      auto value = read_as<Value>(json);
      if (!value) step.unreadable(json);
      if (!id || !value) return false;
      set.emplace_back(static_cast<Id>(*id), std::move(*value));
    }
    std::vector<Id> gone;
    for (const Json& id : changes["gone"].elements()) {
      const auto number = id.number();
      if (!number) return false;
      gone.push_back(static_cast<Id>(*number));
    }
    std::vector<std::pair<Id, Value>> refilled;
    if constexpr (ListsFields<Value>) {
      for (const auto& [key, json] : changes["fields"].members()) {
        const ReadingStep part("fields"), step(key);
        const auto id = parse_number(key);
        const Value* held = id ? map_.get(static_cast<Id>(*id)) : nullptr;
        if (!held || !json.is_object()) return false;
        Value entry = *held;
        if (!refill(json, entry)) return false;
        refilled.emplace_back(static_cast<Id>(*id), std::move(entry));
      }
    }
    std::vector<Id> keyed;
    struct Read {
      Value rest;
      PartOf<Value> set;
      std::vector<typename PartOf<Value>::key_type> gone;
    };
    std::vector<Read> patched;
    if constexpr (HasLargePart<Value>) {
      for (const auto& [key, json] : changes["patch"].members()) {
        const ReadingStep part("patch"), step(key);
        const auto id = parse_number(key);
        auto rest = read_as<Value>(json["rest"]);
        auto changed = read_as<PartOf<Value>>(json["set"]);
        auto gone_keys = read_as<std::vector<typename PartOf<Value>::key_type>>(json["gone"]);
        if (!id || !rest || !changed || !gone_keys || !map_.contains(static_cast<Id>(*id))) return false;
        LargePart<Value>::part(*rest).clear();
        patched.push_back({std::move(*rest), std::move(*changed), std::move(*gone_keys)});
        keyed.push_back(static_cast<Id>(*id));
      }
    }
    for (auto& [id, value] : set) map_.insert_or_assign(id, std::move(value));
    for (const Id id : gone) map_.erase(id);
    for (auto& [id, value] : refilled) map_.at(id) = std::move(value);
    journaled_.clear();
    if constexpr (HasLargePart<Value>) {
      for (std::size_t each = 0; each < patched.size(); ++each) {
        Value& entry = map_.at(keyed[each]);
        auto whole = std::move(LargePart<Value>::part(entry));
        for (auto& [key, value] : patched[each].set) whole.insert_or_assign(key, std::move(value));
        for (const auto& key : patched[each].gone) whole.erase(key);
        entry = std::move(patched[each].rest);
        LargePart<Value>::part(entry) = std::move(whole);
      }
      written_.clear();
    }
    all_touched_ = true;
    return true;
  }

 private:
  void note(Id id) {
    changed_.insert(id);
    if (keeps_touched_) touched_.insert(id);
  }

  /// The entry whole, as the world file has it, from the text of its fields.
  static std::string whole(const typename Changes::Text& text) {
    if constexpr (!ListsFields<Value>) return text.fields.front().second;
    std::string entry;
    for (const auto& [name, json] : text.fields) {
      // What is absent is left out, as the world file leaves it out.
      if (json != "null") entry.append(entry.empty() ? "{" : ",").append(json_string(name)).append(":").append(json);
    }
    return entry.empty() ? "{}" : entry + "}";
  }

  /// Reads the fields that `changes` holds into the entry, and sets those that it gives as null to their defaults.
  static bool refill(const Json& changes, Value& entry) {
    std::set<std::string, std::less<>> cleared;
    for (const auto& [name, json] : changes.members()) {
      if (!json) cleared.insert(name);
    }
    bool usable = true;
    const auto read_field = [&](std::string_view name, auto& field) {
      const Json part = changes[name];
      if (cleared.contains(name)) {
        field = std::remove_reference_t<decltype(field)>{};
      } else if (part) {
        ReadingStep step(name);
        if (!brisolt::read(part, field)) {
          step.unreadable(part);
          usable = false;
        }
      }
    };
    entry.fields(read_field);
    return usable;
  }

  /// False when the journal does not have the entry whole yet: then it is written whole, and kept as written.
  bool patch(Id id, Value& value, Changes& changes) {
    auto& now = LargePart<Value>::part(value);
    const auto found = written_.find(id);
    if (found == written_.end()) {
      written_.emplace(id, Written(now.begin(), now.end()));
      return false;
    }
    // Both are in the order of their keys; the one as written lies in a row, so that going through it costs little.
    Written& was = found->second;
    PartOf<Value> set;
    std::vector<typename PartOf<Value>::key_type> gone;
    auto old = was.begin();
    for (const auto& [key, held] : now) {
      for (; old != was.end() && old->first < key; ++old) gone.push_back(old->first);
      if (old == was.end() || key < old->first || !(old->second == held)) set.insert_or_assign(key, held);
      if (old != was.end() && !(key < old->first)) ++old;
    }
    for (; old != was.end(); ++old) gone.push_back(old->first);
    const auto place = [&](const auto& key) {
      return std::ranges::lower_bound(was, key, std::less<>(), [](const auto& entry) { return entry.first; });
    };
    for (const auto& key : gone) was.erase(place(key));
    for (const auto& [key, held] : set) {
      const auto at = place(key);
      if (at != was.end() && at->first == key) {
        at->second = held;
      } else {
        was.emplace(at, key, held);
      }
    }
    // The rest is copied without the part, which stays where it is meanwhile.
    auto part = std::move(now);
    now.clear();
    Patch made{.id = id, .rest = value, .set = brisolt::to_json(set), .gone = brisolt::to_json(gone)};
    now = std::move(part);
    changes.patched.push_back(std::move(made));
    return true;
  }

  Map map_;
  std::set<Id> changed_;
  // Apart from `changed_`, which the journal empties at each record.
  bool keeps_touched_ = false;  ///< Once `take_touched` has been asked.
  bool all_touched_ = false;
  std::set<Id> touched_;
  /// Of the entries with a large part, that part as the journal has it, in the order of its keys.
  using Written = std::vector<std::pair<typename PartOf<Value>::key_type, typename PartOf<Value>::mapped_type>>;
  std::map<Id, Written> written_;
  /// Of the entries without a large part that the journal has, a hash of each field as it has it, in the order of the
  /// fields (of the entry whole, for one that lists no fields).
  std::unordered_map<Id, std::vector<std::size_t>> journaled_;
};

/// A list. Its changes are `{"dropped":FRONT,"kept":COUNT,"set":{POSITION:ENTRY,...},"tail":[ENTRY,...]}`: the first
/// FRONT entries go, as from a log that keeps its newest; of the others the first COUNT stay, those positions among
/// them are replaced, and the tail follows them.
template <typename Entry>
class Chronicle {
 public:
  using const_iterator = typename std::vector<Entry>::const_iterator;

  const_iterator begin() const { return entries_.begin(); }
  const_iterator end() const { return entries_.end(); }
  auto rbegin() const { return entries_.rbegin(); }
  auto rend() const { return entries_.rend(); }
  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  const Entry& operator[](std::size_t position) const { return entries_[position]; }
  const Entry& front() const { return entries_.front(); }
  const Entry& back() const { return entries_.back(); }

  Entry& at(std::size_t position) {
    Entry& entry = entries_.at(position);
    if (position < kept_) touched_.insert(position);
    return entry;
  }
  void push_back(Entry entry) {
    cut_at(entries_.size());
    entries_.push_back(std::move(entry));
  }
  void erase(const_iterator entry) {
    const auto position = static_cast<std::size_t>(entry - entries_.begin());
    entries_.erase(entry);
    // One that came since the last record is a part of the tail.
    if (position > 0 || kept_ == 0) return cut_at(position);
    ++dropped_;
    kept_ = kept_ > 0 ? kept_ - 1 : 0;
    std::set<std::size_t> touched;
    for (const std::size_t each : touched_) {
      if (each > 0) touched.insert(each - 1);
    }
    touched_ = std::move(touched);
  }
  /// Those for which `is_gone` holds.
  template <typename Test>
  void erase_if(Test is_gone) {
    const auto first = std::ranges::find_if(entries_, is_gone);
    if (first == entries_.end()) return;
    cut_at(static_cast<std::size_t>(first - entries_.begin()));
    std::erase_if(entries_, is_gone);
  }
  /// Calls `change` with each entry for which `is_meant` holds, and notes those.
  template <typename Test, typename Change>
  void change_if(Test is_meant, Change change) {
    for (std::size_t position = 0; position < entries_.size(); ++position) {
      if (is_meant(std::as_const(entries_[position]))) change(at(position));
    }
  }

  bool read(const Json& json) {
    const bool usable = brisolt::read(json, entries_);
    forget();
    return usable;
  }
  std::string to_json() const { return brisolt::to_json(entries_); }

  bool has_changes() const { return dropped_ > 0 || kept_ < std::max(entries_.size(), written_) || !touched_.empty(); }
  struct Changes {
    std::size_t dropped = 0;
    std::size_t kept = 0;
    std::vector<std::pair<std::size_t, Entry>> set;
    std::vector<Entry> tail;
    bool any = false;

    bool empty() const { return !any; }
    std::string to_json() const {
      std::string text = "{\"dropped\":" + std::to_string(dropped) + ",\"kept\":" + std::to_string(kept) + ",\"set\":{";
      for (const auto& [position, entry] : set) {
        text.append(text.back() == '{' ? "\"" : ",\"").append(std::to_string(position)).append("\":");
        text.append(brisolt::to_json(entry));
      }
      text += "},\"tail\":[";
      for (const Entry& entry : tail) text.append(text.back() == '[' ? "" : ",").append(brisolt::to_json(entry));
      return text + "]}";
    }
    /// Makes the text, which needs neither the list nor the order of the records.
    void prepare() {
      if (any && text.empty()) text = to_json();
    }
    std::string text;  ///< Once prepared.
  };
  /// Copies of what has changed, so that they can be written without the list. Forgets what it gives.
  Changes take_copies() {
    if (!has_changes()) return {};
    Changes changes{.dropped = dropped_, .kept = std::min(kept_, entries_.size()), .any = true};
    for (const std::size_t position : touched_) {
      if (position >= changes.kept) break;
      changes.set.emplace_back(position, entries_[position]);
    }
    changes.tail.assign(entries_.begin() + static_cast<std::ptrdiff_t>(changes.kept), entries_.end());
    forget();
    return changes;
  }
  /// As `Ledger::journal`: everything that was taken.
  std::string journal(Changes& changes) const {
    changes.prepare();
    return changes.text;
  }
  /// Empty when nothing has changed. Forgets what it gives.
  std::string take_changes() {
    Changes changes = take_copies();
    return journal(changes);
  }
  /// As `Ledger::apply`.
  bool apply(const Json& changes) {
    const auto dropped = changes["dropped"].number();
    const auto kept = changes["kept"].number();
    if (!dropped || *dropped < 0 || *dropped > static_cast<double>(entries_.size())) return false;
    const auto front = static_cast<std::ptrdiff_t>(*dropped);
    if (!kept || *kept < 0 || *kept > static_cast<double>(entries_.size()) - *dropped) return false;
    std::vector<std::pair<std::size_t, Entry>> set;
    for (const auto& [key, json] : changes["set"].members()) {
      const ReadingStep part("set"), step(key);
      const auto position = parse_number(key);
      auto entry = read_as<Entry>(json);
      if (!entry) step.unreadable(json);
      if (!position || !entry || *position < 0 || *position >= *kept) return false;
      set.emplace_back(static_cast<std::size_t>(*position), std::move(*entry));
    }
    std::vector<Entry> tail;
    for (const Json& json : changes["tail"].elements()) {
      const ReadingStep part("tail"), step(tail.size());
      auto entry = read_as<Entry>(json);
      if (!entry) {
        step.unreadable(json);
        return false;
      }
      tail.push_back(std::move(*entry));
    }
    entries_.erase(entries_.begin(), entries_.begin() + front);
    for (auto& [position, entry] : set) entries_[position] = std::move(entry);
    entries_.resize(static_cast<std::size_t>(*kept));
    std::ranges::move(tail, std::back_inserter(entries_));
    forget();
    return true;
  }

 private:
  void cut_at(std::size_t position) { kept_ = std::min(kept_, position); }
  void forget() {
    dropped_ = 0;
    kept_ = written_ = entries_.size();
    touched_.clear();
  }

  std::vector<Entry> entries_;
  std::size_t written_ = 0;  ///< The entries at the last record.
  std::size_t dropped_ = 0;  ///< From the front, before all else.
  std::size_t kept_ = 0;     ///< The entries before it are as they were written, but for those touched.
  std::set<std::size_t> touched_;
};

}  // namespace brisolt::server
