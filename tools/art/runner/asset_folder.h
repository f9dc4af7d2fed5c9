#pragma once

#include <filesystem>

#include "art/runner/family.h"
#include "art/runner/store.h"

namespace brisolt::art {

struct Tally {
  int made = 0;
  int fetched = 0;  ///< Found in the store.
  int unchanged = 0;
  int removed = 0;
};

using Fingerprinter = std::function<std::uint64_t(const std::string& family)>;

/// Brings the folder up to date with the jobs. Files that an earlier run put there and no job names any more are
/// removed; anything else in it is left alone.
Tally update_asset_folder(const std::filesystem::path& folder, const std::vector<Job>& jobs,
                          const Fingerprinter& fingerprint, const Store& store);

}  // namespace brisolt::art
