/*
 * Gathers the assets of all families into one list of jobs and runs work over such a list on
 * several threads. The position of a job in the list is its identity while it runs.
 */
#include "art/runner/family.h"

#include <atomic>
#include <map>
#include <stdexcept>
#include <thread>

namespace brisolt::art {

std::vector<Job> collect_jobs(const std::vector<Family>& families) {
  std::vector<Job> jobs;
  std::map<std::string, std::string> makers;
  for (const Family& family : families) {
    Catalogue catalogue;
    family.declare(catalogue);
    for (const Asset& asset : catalogue.assets()) {
      // A failed insertion leaves the first entry in place, so `maker` still names the earlier
      // family.
      if (const auto [maker, is_new] = makers.emplace(asset.name, family.name); !is_new) {
        throw std::runtime_error(asset.name + " is declared by " + maker->second + " and again by " + family.name);
      }
      jobs.push_back({family.name, asset});
    }
  }
  return jobs;
}

void run_jobs(const std::vector<Job>& jobs, const std::function<void(std::size_t)>& work) {
  std::vector<std::string> failures(jobs.size());
  std::atomic<std::size_t> next = 0;
  const auto take_jobs = [&] {
    // The atomic increment gives each index to exactly one thread.
    for (std::size_t index = next++; index < jobs.size(); index = next++) {
      try {
        work(index);
      } catch (const std::exception& error) {
        failures[index] = "\nerror in " + jobs[index].asset.name + " of " + jobs[index].family + ": " + error.what();
      }
    }
  };
  {
    // The threads are joined at the end of this block, so `failures` is complete before it is
    // read. If the number of cores is unknown, it is reported as 0 and the calling thread does all
    // the work.
    std::vector<std::jthread> helpers;
    while (helpers.size() + 1 < std::thread::hardware_concurrency()) helpers.emplace_back(take_jobs);
    take_jobs();
  }
  std::string report;
  for (const std::string& failure : failures) report += failure;
  if (!report.empty()) throw std::runtime_error("some files could not be made" + report);
}

}  // namespace brisolt::art
