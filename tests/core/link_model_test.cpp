/*
 * Takes links apart into protocol, domain and path and compares them part by part, with "?" as a
 * wildcard. Domain labels are listed from the last to the first, path parts in reading order.
 */
#include "core/helpers/link_model.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace brisolt {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(LinkModel, TakesALinkApart) {
  const LinkModel link("p://one.two.three/x/y/");
  EXPECT_EQ(link.getProtocol(), "p");
  EXPECT_EQ(link.getDomain(), "one.two.three");
  EXPECT_THAT(link.getDomainTable(), ElementsAre("three", "two", "one"));
  EXPECT_EQ(link.getPath(), "x/y/");
  EXPECT_THAT(link.getPathTable(), ElementsAre("x", "y"));

  const LinkModel bare("host");
  EXPECT_EQ(bare.getProtocol(), "");
  EXPECT_THAT(bare.getDomainTable(), ElementsAre("host"));
  EXPECT_THAT(bare.getPathTable(), IsEmpty());
  // An empty part between two slashes counts, while a slash at the end adds none.
  EXPECT_THAT(LinkModel("p://h/a//b").getPathTable(), ElementsAre("a", "", "b"));
}

TEST(LinkModel, ComparesWithWildcards) {
  const LinkModel pattern("?://?.two.three/?");
  struct Case {
    const char* link;
    bool matches;
  };
  // A "?" at the end of the path takes any rest, even none, but in the domain it takes a single
  // label, so "zero.one" is one too many.
  for (const Case& one : {Case{"https://one.two.three/any/path", true}, Case{"ftp://www.two.three", true},
                          Case{"https://zero.one.two.three/x", false}, Case{"https://one.two.four/x", false},
                          Case{"p://a/x/y/z", false}}) {
    SCOPED_TRACE(one.link);
    EXPECT_EQ(pattern.compare(LinkModel(one.link)), one.matches);
    // The wildcard works from either side.
    EXPECT_EQ(LinkModel(one.link).compare(pattern), one.matches);
  }
  EXPECT_TRUE(LinkModel("p://h/x/?/z").compare(LinkModel("p://h/x/y/z")));
  EXPECT_FALSE(LinkModel("p://h/x/y").compare(LinkModel("p://h/x/y/z")));
  EXPECT_FALSE(LinkModel("p://h/x").compare(LinkModel("q://h/x")));
}

}  // namespace
}  // namespace brisolt
