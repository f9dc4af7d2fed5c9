/*
 * Stands between the client and the server as the client's network. Requests are logged, matched
 * with a planned tampering and kept pending, and `poll` fetches their answers and hands them over
 * when they are due. The socket goes through a stream that logs commands and can replace or spoil
 * what the server sent. Plans are used up one request at a time.
 */
#include "drive/wire.h"

#include "core/protocol/frame_decoder.h"
#include "drive/failure.h"
#include "drive/template_names.h"
#include "engine/base/lifetime.h"

namespace brisolt::drive {
namespace {

class TappedStream final : public TcpStream {
 public:
  // The references lead to the wire's own members, so a change to the saboteur or the staged text
  // takes effect on a stream that is already open.
  TappedStream(std::shared_ptr<Line> line, WireLog& log, std::optional<Saboteur>& saboteur,
               std::optional<std::string>& staged)
      : line_(std::move(line)), log_(log), saboteur_(saboteur), staged_(staged) {}
  ~TappedStream() override { line_->open = false; }

  void write(std::string_view bytes) override {
    log_.note_command(bytes);
    if (line_->open) line_->to_server += bytes;
  }
  std::string read() override {
    std::string bytes = std::exchange(line_->to_client, {});
    // The server's bytes have been taken from the line by now, so while something is staged they
    // are thrown away.
    if (staged_) bytes = std::exchange(*staged_, {});
    if (!saboteur_) return bytes;
    if (saboteur_->disconnects()) line_->open = false;
    // Called even without new bytes, since the saboteur may still hold some back.
    return saboteur_->spoil_stream(bytes);
  }
  // Not closed until the last bytes have been read, so a message that came before the end is not
  // lost.
  bool closed() const override { return !line_->open && line_->to_client.empty(); }

 private:
  std::shared_ptr<Line> line_;
  WireLog& log_;
  std::optional<Saboteur>& saboteur_;
  std::optional<std::string>& staged_;
};

std::string path_of(const std::string& url) {
  const std::size_t start = url.find('/', std::string_view("https://").size());
  return start == url.npos ? "/" : url.substr(start);
}

}  // namespace

void Wire::reply(const std::string& name, std::string body, int status) {
  plan(name, {.response = HttpResponse{status, std::move(body)}});
}

// An empty response is what a timeout gives too. As with `reply`, the server never gets to see the
// request.
void Wire::drop(const std::string& name) { plan(name, {.response = HttpResponse{}}); }

void Wire::delay(const std::string& name, Millis time) { plan(name, {.delay = time}); }

void Wire::push(std::string_view json) { raw(framed(json)); }

// Staged text needs no open connection; without it, a closed socket throws.
void Wire::raw(std::string_view bytes) { (staged_ ? *staged_ : open_line().to_client) += bytes; }

void Wire::disconnect() { open_line().open = false; }

void Wire::behave() {
  saboteur_.reset();
  staged_.reset();
}

void Wire::abandon_requests() { pending_.clear(); }

void Wire::request(HttpRequest request, std::function<void(const HttpResponse&)> on_response) {
  request.url = path_of(request.url);
  const auto names = templates_for(request.method, request.url);
  log_.note(names.empty() ? "" : names.front(), request);

  Tampering tampering = take_plan(names);
  tampering.delay += lag_;
  if (saboteur_) tampering.delay += saboteur_->delay();
  // A delay of 7000 with a timeout of 5000 ends after 5000 with an empty response. The server
  // still gets such a request, unless a reply was planned.
  const Millis due = clock_.steady() + std::min(tampering.delay, request.timeout);
  const bool times_out = tampering.delay >= request.timeout;
  pending_.push_back({std::move(request), std::move(on_response), std::move(tampering.response), due, times_out});
}

std::unique_ptr<TcpStream> Wire::connect(const std::string&, int, Millis) {
  if (saboteur_) saboteur_->forget_stream();
  line_ = link_.connect();
  return line_ ? std::make_unique<TappedStream>(line_, log_, saboteur_, staged_) : nullptr;
}

void Wire::poll() {
  std::list<Pending> ended;
  for (auto next = pending_.begin(); next != pending_.end();) {
    const auto each = next++;
    // The server is asked at the first poll, in the order of sending, however late the answer is
    // due. A planned response skips it, and the saboteur's spoiling as well.
    if (!each->response) each->response = exchange(std::move(each->request));
    if (each->due <= clock_.steady()) ended.splice(ended.end(), pending_, each);
  }
  // Called from a list of their own, because a callback may send or abandon requests and so change
  // `pending_`.
  for (const Pending& each : ended) call(each.on_response, each.times_out ? HttpResponse{} : *each.response);
}

HttpResponse Wire::exchange(HttpRequest request) {
  const HttpResponse response = link_.exchange(std::move(request));
  return saboteur_ ? saboteur_->spoil_response(response) : response;
}

void Wire::plan(const std::string& name, Tampering tampering) {
  // A mistyped name fails at once, instead of leaving a plan that no request would ever meet.
  if (!is_template(name)) throw Failure("there is no request template \"{}\"", name);
  plans_.emplace_back(name, std::move(tampering));
}

Wire::Tampering Wire::take_plan(const std::vector<std::string>& names) {
  // Takes the oldest plan that fits any of the names, so two replies planned for one template
  // serve its next two requests in turn.
  const auto found = std::ranges::find_first_of(plans_, names, {}, &decltype(plans_)::value_type::first);
  if (found == plans_.end()) return {};
  Tampering tampering = std::move(found->second);
  plans_.erase(found);
  return tampering;
}

Line& Wire::open_line() {
  if (!connected()) throw Failure("the client's socket is not open");
  return *line_;
}

}  // namespace brisolt::drive
