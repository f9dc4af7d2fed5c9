/*
 * Reads and writes whole files as unaltered bytes, replacing earlier contents and throwing when a
 * stream fails.
 */
#include "art/kit/files.h"

#include <fstream>
#include <sstream>

namespace brisolt::art {

Bytes read_file(const std::string& path) {
  const std::ifstream file(path, std::ios::binary);
  if (!file) throw std::runtime_error("cannot read " + path);
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return std::move(bytes).str();
}

void write_file(const std::string& path, const Bytes& bytes) {
  std::ofstream file(path, std::ios::binary);
  file << bytes;
  // Closing flushes the buffer, so the check below also catches late write errors.
  file.close();
  if (!file) throw std::runtime_error("cannot write " + path);
}

}  // namespace brisolt::art
