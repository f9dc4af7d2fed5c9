/*
 * Times an engine's frames on an offscreen surface and condenses the samples into medians and a
 * 99th percentile. Our own work is measured in processor time of this thread, whole frames in wall
 * time, and the difference is reported as the card's share. Both ways of running discard their
 * warm-up samples and call `between` outside the timed part.
 */
#include "bench/meter.h"

#include <GLES2/gl2.h>
#include <sys/resource.h>

#include <stdexcept>

#include "engine/engine.h"

namespace brisolt::bench {

namespace {

// Milliseconds, with the fraction kept from the nanoseconds. Only differences between two readings
// of the same clock mean anything.
double now(clockid_t clock) {
  timespec time{};
  clock_gettime(clock, &time);
  return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

std::unique_ptr<GlContext> open_surface() {
  auto context = GlContext::offscreen(static_cast<int>(surface.width), static_cast<int>(surface.height));
  if (!context) throw std::runtime_error("There is nothing to draw with.");
  return context;
}

}  // namespace

double time_of(const Action& action, clockid_t clock) {
  const double start = now(clock);
  action();
  return now(clock) - start;
}

double peak_memory_mb() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  // Linux gives the peak in kilobytes. It covers the life of the process and cannot fall between
  // runs.
  return static_cast<double>(usage.ru_maxrss) / 1024;
}

double percentile(std::vector<double> samples, double share) {
  std::ranges::sort(samples);
  // The index is cut down, not interpolated: of 300 samples, a share of 0.5 takes index 149 and
  // 0.99 takes index 296.
  return samples.at(static_cast<std::size_t>(share * static_cast<double>(samples.size() - 1)));
}

Meter::Meter(Engine& engine) : renderer_(open_surface(), engine.stage) {}

void Meter::draw() {
  if (renderer_.prepare(surface)) renderer_.draw();
  glFinish();
}

Report Meter::run(const std::function<void(int frame)>& step, const Action& between) {
  std::vector<double> frame_ms, cpu_ms, card_ms, draw_calls;
  int frames_drawn = 0;
  for (int frame = 0; frame < warm_up_frames + measured_frames; ++frame) {
    bool changed = false;
    const auto own_work = [&] {
      step(frame);
      changed = renderer_.prepare(surface);
    };
    // Filled inside the outer timing, so the whole includes it and the subtraction below leaves
    // submission, waiting and the card's drawing.
    double own_ms = 0;
    const double whole_ms = time_of([&] {
      own_ms = time_of(own_work, CLOCK_THREAD_CPUTIME_ID);
      if (changed) renderer_.draw();
      glFinish();
    });
    call(between);
    if (frame < warm_up_frames) continue;
    frame_ms.push_back(whole_ms);
    cpu_ms.push_back(own_ms);
    card_ms.push_back(whole_ms - own_ms);
    // An unchanged frame is not drawn and counts as zero calls, which keeps this list as long as
    // the others.
    draw_calls.push_back(changed ? static_cast<double>(renderer_.frame().batches.size()) : 0);
    frames_drawn += changed;
  }
  return {{"frame_ms", percentile(frame_ms, 0.5)},
          {"cpu_ms", percentile(cpu_ms, 0.5)},
          {"cpu_p99_ms", percentile(cpu_ms, 0.99)},
          {"card_ms", percentile(card_ms, 0.5)},
          {"draw_calls", percentile(draw_calls, 0.5)},
          {"rss_mb", peak_memory_mb()},
          {"frames_drawn", frames_drawn}};
}

Report Meter::run_back_to_back(const std::function<void(int frame)>& step, const Action& between) {
  std::vector<double> frame_ms, cpu_ms, card_ms;
  // With 310 frames in runs of ten this makes 31 runs, of which the first is warm-up.
  constexpr int runs = (warm_up_frames + measured_frames) / run_length, warm_up_runs = warm_up_frames / run_length;
  for (int run = 0; run < runs; ++run) {
    bool changed = false;
    const auto own_work = [&](int frame) {
      const double own_ms = time_of(
          [&] {
            step(frame);
            changed = renderer_.prepare(surface);
          },
          CLOCK_THREAD_CPUTIME_ID);
      if (run >= warm_up_runs) cpu_ms.push_back(own_ms);
      return own_ms;
    };
    // The first frame's own work would overlap the frame before it, were there one.
    const int first = run * run_length;
    // Prepares the frame that the loop draws first. Its time still enters `cpu_ms`, though not the
    // run's.
    own_work(first);
    double timed_own_ms = 0;
    const double run_ms = time_of([&] {
      for (int frame = first;; ++frame) {
        if (changed) {
          renderer_.draw();
          renderer_.flush();
        }
        // The last frame has no successor to prepare, so a run of ten holds ten drawings but nine
        // timed preparations.
        if (frame + 1 == first + run_length) break;
        timed_own_ms += own_work(frame + 1);
        // Stands for the swap of the frame before, which waits for its drawing to end.
        glFinish();
      }
      glFinish();
    });
    call(between);
    if (run < warm_up_runs) continue;
    frame_ms.push_back(run_ms / run_length);
    // Only the nine timed preparations are taken off: a run of 160 ms with 45 ms of own work gives
    // 16 ms per frame and 11.5 for the card.
    card_ms.push_back((run_ms - timed_own_ms) / run_length);
  }
  return {{"frame_ms", percentile(frame_ms, 0.5)},
          {"cpu_ms", percentile(cpu_ms, 0.5)},
          {"cpu_p99_ms", percentile(cpu_ms, 0.99)},
          {"card_ms", percentile(card_ms, 0.5)},
          {"rss_mb", peak_memory_mb()}};
}

}  // namespace brisolt::bench
