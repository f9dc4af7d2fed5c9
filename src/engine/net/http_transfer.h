#pragma once

#include <curl/curl.h>

#include "engine/net/network.h"

namespace brisolt {

/// One HTTP request on its way, as a member of a set that libcurl moves on together.
class HttpTransfer {
 public:
  HttpTransfer(CURLM* set, HttpRequest request);
  ~HttpTransfer();
  HttpTransfer(const HttpTransfer&) = delete;
  HttpTransfer& operator=(const HttpTransfer&) = delete;

  /// Hands each transfer of the set that has ended its outcome.
  static void collect(CURLM* set);

  /// Nothing while it is under way.
  std::optional<HttpResponse>& outcome() { return outcome_; }

 private:
  static std::size_t receive(char* bytes, std::size_t, std::size_t count, void* transfer);

  void set_target();
  void set_content();
  void add_header(const std::string& line);
  void finish(CURLcode result);

  CURLM* set_;
  HttpRequest request_;
  CURL* handle_ = curl_easy_init();
  curl_slist* headers_ = nullptr;
  std::string received_;
  std::optional<HttpResponse> outcome_;
};

}  // namespace brisolt
