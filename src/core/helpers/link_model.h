#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace brisolt {

/// A link taken apart into its protocol, domain and path, which compares with another where "?" stands for anything.
class LinkModel {
 public:
  explicit LinkModel(std::string raw_link);

  const std::string& raw() const { return raw_; }
  /// Empty when the link has no "://".
  std::string getProtocol() const;
  /// Up to the first "/" behind the protocol.
  std::string getDomain() const;
  /// The domain's labels from the last to the first: "three", "two", "one" for "one.two.three".
  std::vector<std::string> getDomainTable() const;
  /// Without its leading "/".
  std::string getPath() const;
  /// Empty segments between two "/" stay; a trailing "/" adds none, and an empty path has none.
  std::vector<std::string> getPathTable() const;
  /// A protocol, a domain label, a path segment or a whole path of "?" matches any.
  bool compare(const LinkModel& other) const;

 private:
  std::string_view after_protocol() const;

  std::string raw_;
};

}  // namespace brisolt
