/*
 * Runs one request on a libcurl easy handle that joins the given multi handle when built and
 * leaves it when destroyed. The owner drives the set and then calls `collect`, which finds each
 * finished transfer through its private pointer and stores the outcome. Failures of every kind end
 * as a response with status 0. libcurl holds pointers into this object, so it must stay at its
 * address until it is destroyed.
 */
#include "engine/net/http_transfer.h"

#include "engine/base/utf8.h"

namespace brisolt {
namespace {

bool is_loopback(const std::string& url) {
  const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parts(curl_url(), curl_url_cleanup);
  char* name = nullptr;
  if (curl_url_set(parts.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) return false;
  if (curl_url_get(parts.get(), CURLUPART_HOST, &name, 0) != CURLUE_OK) return false;
  const std::string host = name;
  curl_free(name);
  // Requires digits and dots throughout, so a host name that merely begins with "127." is not
  // taken for loopback.
  const bool is_number = host.find_first_not_of("0123456789.") == host.npos;
  return host == "localhost" || host == "[::1]" || (is_number && host.starts_with("127."));
}

}  // namespace

HttpTransfer::HttpTransfer(CURLM* set, HttpRequest request) : set_(set), request_(std::move(request)) {
  set_target();
  set_content();
  curl_easy_setopt(handle_, CURLOPT_PRIVATE, this);
  curl_easy_setopt(handle_, CURLOPT_WRITEFUNCTION, &HttpTransfer::receive);
  curl_easy_setopt(handle_, CURLOPT_WRITEDATA, this);
  curl_easy_setopt(handle_, CURLOPT_NOSIGNAL, 1L);
  // A transfer that times out must not make the game wait for its name look-up.
  curl_easy_setopt(handle_, CURLOPT_QUICK_EXIT, 1L);

  const bool sound = !utf8::has_control(request_.method) && !utf8::has_control(request_.url);
  // A request that cannot start gets its empty outcome here, so the owner learns of it in the same
  // way as of any other failure.
  if (!sound || curl_multi_add_handle(set_, handle_) != CURLM_OK) outcome_.emplace();
}

HttpTransfer::~HttpTransfer() {
  // The handle must leave the set before it is freed. The header list goes last, because libcurl
  // uses it without copying.
  curl_multi_remove_handle(set_, handle_);
  curl_easy_cleanup(handle_);
  curl_slist_free_all(headers_);
}

void HttpTransfer::collect(CURLM* set) {
  int left = 0;
  while (const CURLMsg* message = curl_multi_info_read(set, &left)) {
    HttpTransfer* transfer = nullptr;
    curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
    transfer->finish(message->data.result);
  }
}

std::size_t HttpTransfer::receive(char* bytes, std::size_t, std::size_t count, void* transfer) {
  auto& self = *static_cast<HttpTransfer*>(transfer);
  // The error makes libcurl abort the transfer, so an oversized answer is dropped whole rather
  // than cut short. With a limit of 10 and 8 bytes held, 2 more fit and 3 do not.
  if (self.received_.size() + count > self.request_.max_response_bytes) return CURL_WRITEFUNC_ERROR;
  self.received_.append(bytes, count);
  return count;
}

void HttpTransfer::set_target() {
  curl_easy_setopt(handle_, CURLOPT_URL, request_.url.c_str());
  curl_easy_setopt(handle_, CURLOPT_CUSTOMREQUEST, request_.method.c_str());
  curl_easy_setopt(handle_, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(handle_, CURLOPT_PATH_AS_IS, 1L);
  // When a kept connection dies the library silently sends the request again, and the player might pay twice.
  curl_easy_setopt(handle_, CURLOPT_FORBID_REUSE, 1L);
  if (is_loopback(request_.url)) curl_easy_setopt(handle_, CURLOPT_PROXY, "");
}

void HttpTransfer::set_content() {
  // Without a body libcurl would not send the request as a post with a length of zero.
  if (request_.method == "POST" && !request_.body) request_.body.emplace();
  if (request_.body) {
    curl_easy_setopt(handle_, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request_.body->size()));
    // libcurl does not copy these bytes; `request_` keeps them for the whole transfer. The method
    // set by `set_target` still wins over the POST that this option implies.
    curl_easy_setopt(handle_, CURLOPT_POSTFIELDS, request_.body->data());
  }
  add_header("Expect:");  // Spares a large body the wait for leave to be sent.
  for (const auto& [name, value] : request_.headers) {
    std::string line = name;
    // libcurl takes "Name:" with nothing after it as an order to leave the header out; "Name;"
    // sends it with an empty value.
    line += value.empty() ? ";" : ": ";
    line += value;
    add_header(line);
  }
  curl_easy_setopt(handle_, CURLOPT_HTTPHEADER, headers_);
}

void HttpTransfer::add_header(const std::string& line) {
  if (!utf8::has_control(line)) headers_ = curl_slist_append(headers_, line.c_str());
}

void HttpTransfer::finish(CURLcode result) {
  long status = 0;
  curl_easy_getinfo(handle_, CURLINFO_RESPONSE_CODE, &status);
  // Any HTTP status counts as an answer, so a 404 arrives with its body. After a transfer error,
  // the status and bytes that did arrive are discarded.
  outcome_ = result == CURLE_OK ? HttpResponse{static_cast<int>(status), std::move(received_)} : HttpResponse{};
}

}  // namespace brisolt
