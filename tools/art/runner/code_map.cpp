/*
 * Works out a hash for a painter family from the object files it depends on. The constructor turns
 * the symbol list into a graph of who defines and who needs each symbol, and `fingerprint` walks
 * that graph.
 */
#include "art/runner/code_map.h"

#include <set>
#include <sstream>

#include "art/kit/files.h"
#include "art/kit/random.h"

namespace brisolt::art {

CodeMap::CodeMap(const std::string& symbol_list) {
  // Weak symbols are left out: every object that uses one carries its own copy.
  constexpr std::string_view strong_definitions = "TDRB";
  std::istringstream lines(symbol_list);
  for (std::string line; std::getline(lines, line);) {
    // The last ": " is the one that ends the path, so a path that contains one itself stays whole.
    const std::size_t colon = line.rfind(": ");
    if (colon == std::string::npos) continue;
    const std::string path = line.substr(0, colon);
    std::string symbol;
    char kind = 0;
    std::istringstream(line.substr(colon + 2)) >> symbol >> kind;
    const auto [object, is_new] = objects_.try_emplace(path);
    if (is_new) object->second.hash = hash_of(read_file(path));
    if (kind == 'U') object->second.needs.push_back(symbol);
    if (strong_definitions.find(kind) != std::string_view::npos) object_of_symbol_[symbol] = path;
  }
}

std::uint64_t CodeMap::fingerprint(const std::string& family) const {
  std::vector<const Object*> pending;
  for (const auto& [path, object] : objects_) {
    if (path.ends_with("/painters/" + family + ".cpp.o")) pending.push_back(&object);
  }
  if (pending.empty()) throw std::runtime_error("no object file belongs to the family " + family);

  // The set stops the walk from going round in circles, and its sorted order makes the result
  // independent of the order in which objects are reached.
  std::set<std::uint64_t> reached;
  while (!pending.empty()) {
    const Object* object = pending.back();
    pending.pop_back();
    if (!reached.insert(object->hash).second) continue;
    for (const std::string& symbol : object->needs) {
      const auto definer = object_of_symbol_.find(symbol);
      // Symbols that no listed object defines, such as those of system libraries, are passed over.
      if (definer != object_of_symbol_.end()) pending.push_back(&objects_.at(definer->second));
    }
  }
  std::string hashes;
  for (const std::uint64_t hash : reached) hashes += std::to_string(hash) + ' ';
  return hash_of(hashes);
}

}  // namespace brisolt::art
