#pragma once

#include <string>
#include <string_view>

namespace brisolt {

/// Standard base64 of the bytes, padded.
std::string b64(std::string_view text);
/// Blanks count as "+" (a form body's doing), anything else outside the alphabet is dropped, and an incomplete last
/// byte too.
std::string unb64(std::string_view text);

}  // namespace brisolt
