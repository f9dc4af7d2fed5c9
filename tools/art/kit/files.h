#pragma once

#include <string>

namespace brisolt::art {

/// The contents of a file.
using Bytes = std::string;

/// Both throw on failure.
Bytes read_file(const std::string& path);
void write_file(const std::string& path, const Bytes& bytes);

}  // namespace brisolt::art
