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

std::string number(double ms) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", ms);
    return text;
}

}  // namespace

double percentile(std::vector<double> values, double q) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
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

std::string FrameStats::json() const {
    std::string out = "{\n  \"frames\": [";
    std::vector<double> walls;
    walls.reserve(frames_.size());
    for (size_t i = 0; i < frames_.size(); ++i) {
        const Frame& f = frames_[i];
        out += (i ? ",\n    " : "\n    ");
        out += "{ \"wall_ms\": " + number(f.wallMs) + ", \"cpu_ms\": " + number(f.cpuMs) +
               ", \"load\": " + std::to_string(f.load) + " }";
        walls.push_back(f.wallMs);
    }
    out += frames_.empty() ? "],\n" : "\n  ],\n";
    out += "  \"p50_ms\": " + number(percentile(walls, 0.50)) + ",\n";
    out += "  \"p95_ms\": " + number(percentile(walls, 0.95)) + ",\n";
    out += "  \"p99_ms\": " + number(percentile(walls, 0.99)) + "\n}\n";
    return out;
}

bool FrameStats::write(const std::filesystem::path& file) const {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << json();
    out.close();
    if (!out) std::fprintf(stderr, "skyramp: cannot write the frame stats to %s\n", file.c_str());
    return bool(out);
}

}  // namespace app
