#pragma once

#include <string>
#include <vector>

#include "art/kit/catalogue.h"

namespace brisolt::art {

/// One file of `painters/`.
struct Family {
  std::string name;  ///< Its path without the ending: "interface/panels".
  std::function<void(Catalogue&)> declare;
};

/// Written by the build from the names of the painter files.
std::vector<Family> all_families();

struct Job {
  std::string family;
  Asset asset;
};

/// Everything that the families declare. Throws if a name is declared twice.
std::vector<Job> collect_jobs(const std::vector<Family>& families);

/// Calls `work` with the index of each job, on all cores. Failures are collected and thrown together at the end.
void run_jobs(const std::vector<Job>& jobs, const std::function<void(std::size_t)>& work);

}  // namespace brisolt::art
