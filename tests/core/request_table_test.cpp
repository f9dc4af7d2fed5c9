/*
 * Checks the table of request templates as a whole, so that a new entry can't clash with an old
 * one or name a reference table that doesn't exist.
 */
#include <gtest/gtest.h>

#include "core/protocol/lib_cgi_api.h"
#include "core/state/reference.h"

namespace brisolt {
namespace {

TEST(RequestTable, NoTwoTemplatesShareANameOrAPath) {
  const libCgiApi cgi;
  for (const Request* request : cgi.all()) {
    EXPECT_EQ(cgi.find(request->name), request);
    // The closing slash makes the comparison go by whole segments: "a/b" begins "a/b/c" but not
    // "a/bc".
    const std::string beginning = request->uri.ends_with('/') ? request->uri : request->uri + "/";
    for (const Request* other : cgi.all()) {
      if (other == request) continue;
      EXPECT_FALSE((other->uri + "/").starts_with(beginning)) << request->name << " and " << other->name;
    }
  }
}

TEST(RequestTable, EachReferenceTemplateNamesATable) {
  const libCgiApi cgi;
  const auto templates = cgi.group("reference");
  EXPECT_EQ(templates.size(), 11);
  for (const Request* request : templates) {
    // What follows the first dot of the template's name is the key of the table.
    const std::string key = request->name.substr(request->name.find('.') + 1);
    EXPECT_TRUE(Reference().replace(key, Json::parse("[]"))) << key;
  }
}

}  // namespace
}  // namespace brisolt
