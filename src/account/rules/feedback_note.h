#pragma once

#include <optional>
#include <string>

namespace brisolt {

struct FeedbackNote {
  std::string name;
  std::string mail;
  std::string message;
};

/// Numbered as the texts that tell of them.
enum class FeedbackFault { long_name = 1, short_name, bad_mail, short_message, long_message };

/// The first rule that the note breaks. Lengths count bytes.
std::optional<FeedbackFault> first_fault(const FeedbackNote& note);

}  // namespace brisolt
