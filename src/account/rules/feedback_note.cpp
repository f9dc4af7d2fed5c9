#include "account/rules/feedback_note.h"

#include "core/helpers/plain_texts.h"

namespace brisolt {

std::optional<FeedbackFault> first_fault(const FeedbackNote& note) {
  if (note.name.size() < 3) return FeedbackFault::short_name;
  if (note.name.size() > 20) return FeedbackFault::long_name;
  if (!check_email(note.mail)) return FeedbackFault::bad_mail;
  if (note.message.size() < 10) return FeedbackFault::short_message;
  if (note.message.size() > 500) return FeedbackFault::long_message;
  return std::nullopt;
}

}  // namespace brisolt
