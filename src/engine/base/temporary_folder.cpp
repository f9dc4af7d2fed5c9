/*
 * Makes a uniquely named folder on construction and removes it with its contents on destruction.
 */
#include "engine/base/temporary_folder.h"

#include <cerrno>
#include <cstdlib>

namespace brisolt {

TemporaryFolder::TemporaryFolder(const std::filesystem::path& parent) {
  std::string name = parent / "brisolt-XXXXXX";
  // mkdtemp fills in the X's in place, so `name` is the real path only afterwards.
  if (!::mkdtemp(name.data())) throw std::system_error(errno, std::generic_category(), "Cannot make " + name);
  path_ = name;
}

TemporaryFolder::~TemporaryFolder() {
  // A throwing destructor would end the program, so a failed removal is passed over.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace brisolt
