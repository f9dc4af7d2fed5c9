#include "core/helpers/record_printer.h"

#include <fmt/format.h>

namespace brisolt {
namespace {

constexpr std::string_view mask = "***";

bool is_secret(std::string_view key) {
  // A Google account's credential follows from its address alone, which `mail`, `email` and `username` may hold.
  return key == "did" || key == "login" || key == "password" || key == "pass" || key == "mail" || key == "email" ||
         key == "username";
}

void print_fields(const Json& record, bool keys_are_secret, const std::string& indent, std::string& out) {
  auto fields = record.members();
  for (const Json& element : record.elements()) fields.emplace_back(std::to_string(fields.size() + 1), element);

  for (const auto& [key, value] : fields) {
    out += fmt::format("{}{} = ", indent, keys_are_secret ? mask : key);
    if (is_secret(key)) {
      out += mask;
    } else if (value.is_object() || value.is_list()) {
      out += "{\n";
      // The reports are filed under each account's token.
      print_fields(value, key == "battle_list", indent + "  ", out);
      out += indent + "}";
    } else {
      out += value.dump();
    }
    out += ",\n";
  }
}

}  // namespace

std::string pt(const Json& record) {
  if (!record.is_object() && !record.is_list()) return record.dump();
  std::string out;
  print_fields(record, false, "", out);
  return out;
}

}  // namespace brisolt
