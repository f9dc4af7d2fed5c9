#include "drive/template_names.h"

#include "core/protocol/lib_cgi_api.h"

namespace brisolt::drive {
namespace {

const libCgiApi& table() {
  static const libCgiApi cgi;
  return cgi;
}

/// How much of the path the template spells out; 0 when the path is another's.
std::size_t matched_length(const Request& request, std::string_view path) {
  const std::string start = std::string(request.no_mobile ? "" : uri_prefix) + request.uri;
  if (path == start) return start.size();
  const bool goes_on = start != "/" && path.starts_with(start.ends_with('/') ? start : start + "/");
  return goes_on ? start.size() : 0;
}

}  // namespace

bool is_template(std::string_view name) { return table().find(name) != nullptr; }

std::vector<std::string> templates_for(std::string_view method, std::string_view path) {
  path = path.substr(0, path.find('?'));  // The live chat's fields travel in the query.
  std::vector<std::string> names;
  std::size_t longest = 1;
  for (const Request* request : table().all()) {
    if ((request->type == Method::GET) != (method == "GET")) continue;
    const std::size_t length = matched_length(*request, path);
    if (length > longest) names.clear();
    if (length >= longest) names.push_back(request->name);
    longest = std::max(longest, length);
  }
  return names;
}

}  // namespace brisolt::drive
