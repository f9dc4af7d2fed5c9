#include "art/runner/asset_folder.h"

#include <fstream>
#include <map>
#include <mutex>

#include "art/kit/random.h"

namespace brisolt::art {
namespace fs = std::filesystem;
namespace {

/// The key of each file in the folder, by its name.
using Manifest = std::map<std::string, std::string>;

Manifest read_manifest(const fs::path& path) {
  Manifest manifest;
  std::ifstream file(path);
  for (std::string key, name; file >> key && std::getline(file >> std::ws, name);) manifest[name] = key;
  return manifest;
}

void write_manifest(const fs::path& path, const Manifest& manifest) {
  std::string text;
  for (const auto& [name, key] : manifest) {
    text += key;
    text += ' ';
    text += name;
    text += '\n';
  }
  write_file(path, text);
}

Manifest manifest_of(const std::vector<Job>& jobs, const Fingerprinter& fingerprint) {
  std::map<std::string, std::uint64_t> fingerprints;
  Manifest manifest;
  for (const auto& [family, asset] : jobs) {
    if (!fingerprints.contains(family)) fingerprints[family] = hash_of(std::to_string(fingerprint(family)));
    std::string key = std::to_string(hash_of(asset.name + '\n' + asset.recipe, fingerprints[family]));
    std::ranges::reverse(key);  // The store's locks go by the first digits, and the last ones are spread more evenly.
    manifest[asset.name] = key;
  }
  return manifest;
}

}  // namespace

Tally update_asset_folder(const fs::path& folder, const std::vector<Job>& jobs, const Fingerprinter& fingerprint,
                          const Store& store) {
  const fs::path manifest_path = folder / ".manifest";
  const Manifest wanted = manifest_of(jobs, fingerprint);
  Tally tally;
  // What is outdated goes before the manifest is written, so even after a failed run every file there matches it.
  const Manifest present = read_manifest(manifest_path);
  for (const auto& [name, key] : present) {
    if (!wanted.contains(name)) tally.removed += fs::remove(folder / name) ? 1 : 0;
  }
  for (const auto& [name, key] : wanted) {
    if (!present.contains(name) || present.at(name) != key) fs::remove(folder / name);
  }
  fs::create_directories(folder);
  if (present != wanted) write_manifest(manifest_path, wanted);

  std::mutex tally_guard;
  run_jobs(jobs, [&](std::size_t index) {
    const Asset& asset = jobs[index].asset;
    const bool is_present = fs::exists(folder / asset.name);
    const bool was_made = !is_present && store.deliver(wanted.at(asset.name), folder / asset.name, asset.make);
    const std::lock_guard lock(tally_guard);
    ++(is_present ? tally.unchanged : was_made ? tally.made : tally.fetched);
  });
  if (tally.made > 0) store.prune();
  return tally;
}

}  // namespace brisolt::art
