#pragma once
// --frame-stats FILE: how long each frame took, in wall-clock time and in processor time (the
// whole process's, so a software renderer's threads count too), with the scene load it belongs
// to, and at exit the median, 95th and 99th percentile of the wall time, as JSON:
//   { "frames": [ { "wall_ms": 2.41, "cpu_ms": 2.38, "load": 1 }, ... ],
//     "p50_ms": 2.2, "p95_ms": 3.9, "p99_ms": 6.1 }
#include <chrono>
#include <filesystem>
#include <ostream>
#include <vector>

namespace app {

class FrameStats {
public:
    void frameStarted();
    // `load` counts the scene loads so far: frames of one level share it.
    void frameEnded(int load);
    void writeJson(std::ostream& out) const;
    // False, and said on stderr, when the file cannot be written.
    [[nodiscard]] bool write(const std::filesystem::path& file) const;

private:
    struct Frame {
        double wallMs;
        double cpuMs;
        int load;
    };
    std::vector<Frame> frames_;
    std::chrono::steady_clock::time_point wallStart_;
    double cpuStartMs_ = 0;
};

// The nearest-rank percentile (0 < q <= 1) of the values; 0 for none.
[[nodiscard]] double percentile(std::vector<double> values, double q);

}  // namespace app
