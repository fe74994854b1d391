/*
 * Times each frame with two clocks and turns the record into JSON. frameStarted keeps both clock
 * readings, frameEnded appends the differences as one frame, and the writer streams the frames in
 * order, then works out the percentiles from the wall times alone. frameEnded measures from the
 * latest frameStarted, so the two belong in pairs around the work being timed.
 */
#include "app/frame_stats.hpp"

#include <time.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>

namespace app {
namespace {

double processCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) * 1e-6;
}

// Milliseconds to the microsecond.
struct Ms {
    double value;
};
std::ostream& operator<<(std::ostream& out, Ms ms) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", ms.value);
    return out << text;
}

}  // namespace

double percentile(std::vector<double> values, double q) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    // A rank counted from 1: for 10 values and q 0.95, ceil(9.5) is 10, which is index 9, the
    // largest. The clamp keeps a rank of 0 from reaching before the first value.
    const auto rank = size_t(std::ceil(q * double(values.size())));
    return values[std::clamp(rank, size_t(1), values.size()) - 1];
}

void FrameStats::frameStarted() {
    wallStart_ = std::chrono::steady_clock::now();
    cpuStartMs_ = processCpuMs();
}

void FrameStats::frameEnded(int load) {
    const double wall = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - wallStart_).count();
    frames_.push_back({wall, processCpuMs() - cpuStartMs_, load});
}

// Written as it goes: a 90-level session has a quarter of a million frames.
void FrameStats::writeJson(std::ostream& out) const {
    out << "{\n  \"frames\": [";
    std::vector<double> walls;
    walls.reserve(frames_.size());
    for (size_t i = 0; i < frames_.size(); ++i) {
        const Frame& f = frames_[i];
        out << (i ? ",\n    " : "\n    ") << "{ \"wall_ms\": " << Ms{f.wallMs} << ", \"cpu_ms\": " << Ms{f.cpuMs}
            << ", \"load\": " << f.load << " }";
        walls.push_back(f.wallMs);
    }
    out << (frames_.empty() ? "],\n" : "\n  ],\n");
    out << "  \"p50_ms\": " << Ms{percentile(walls, 0.50)} << ",\n";
    out << "  \"p95_ms\": " << Ms{percentile(walls, 0.95)} << ",\n";
    out << "  \"p99_ms\": " << Ms{percentile(walls, 0.99)} << "\n}\n";
}

bool FrameStats::write(const std::filesystem::path& file) const {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    writeJson(out);
    // Closing flushes what is still buffered, so a write that fails only then is seen by the test
    // below, as is a failed open.
    out.close();
    if (!out) std::fprintf(stderr, "skyramp: cannot write the frame stats to %s\n", file.c_str());
    return bool(out);
}

}  // namespace app
