#pragma once
// 16-bit PCM WAV files, written as they go (for listening to the mix and to single clips).
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <vector>

namespace platform {

class WavWriter {
public:
    WavWriter(const std::filesystem::path& path, int channels, int sampleRate);
    ~WavWriter();
    WavWriter(const WavWriter&) = delete;
    WavWriter& operator=(const WavWriter&) = delete;

    [[nodiscard]] bool ok() const { return bool(file_); }
    // Interleaved samples in -1..1 (beyond that they are clamped).
    void write(const float* samples, size_t count);
    // Fills in the sizes; false if any write failed.
    bool close();

private:
    void writeHeader();
    std::ofstream file_;
    int channels_;
    int sampleRate_;
    std::uint32_t dataBytes_ = 0;
    bool closed_ = false;
};

// A whole buffer at once; false (nothing usable written) on an I/O error.
bool writeWav(const std::filesystem::path& path, const std::vector<float>& samples, int channels, int sampleRate);

}  // namespace platform
