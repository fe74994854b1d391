/*
 * Streams float samples to disk as 16-bit little-endian PCM. The constructor writes a header with
 * a data size of zero, write() appends samples and adds to the byte count, and close() goes back
 * to rewrite the header with the final count. The destructor closes too, so a writer that goes out
 * of scope still gets its sizes filled in.
 */
#include "platform/audio/wav_writer.hpp"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

void put16(std::ofstream& f, std::uint16_t v) {
    const char b[2] = {char(v & 0xff), char(v >> 8)};
    f.write(b, 2);
}
void put32(std::ofstream& f, std::uint32_t v) {
    const char b[4] = {char(v & 0xff), char((v >> 8) & 0xff), char((v >> 16) & 0xff), char(v >> 24)};
    f.write(b, 4);
}

}  // namespace

WavWriter::WavWriter(const std::filesystem::path& path, int channels, int sampleRate)
    : file_(path, std::ios::binary | std::ios::trunc), channels_(channels), sampleRate_(sampleRate) {
    if (file_) writeHeader();
}

WavWriter::~WavWriter() { close(); }

void WavWriter::writeHeader() {
    file_.write("RIFF", 4);
    // The header is 44 bytes; this size leaves out the first 8, hence 36 plus the data.
    put32(file_, 36 + dataBytes_);
    file_.write("WAVEfmt ", 8);
    put32(file_, 16);
    put16(file_, 1);  // PCM
    put16(file_, std::uint16_t(channels_));
    put32(file_, std::uint32_t(sampleRate_));
    put32(file_, std::uint32_t(sampleRate_ * channels_ * 2));
    put16(file_, std::uint16_t(channels_ * 2));
    put16(file_, 16);
    file_.write("data", 4);
    put32(file_, dataBytes_);
}

void WavWriter::write(const float* samples, size_t count) {
    if (!file_ || closed_) return;
    std::vector<char> bytes(count * 2);
    for (size_t i = 0; i < count; ++i) {
        // NaN and infinity become silence, since clamping alone would let NaN through to lround.
        const float s = std::clamp(std::isfinite(samples[i]) ? samples[i] : 0.0f, -1.0f, 1.0f);
        // Scaling by 32767 keeps both ends in range: -1 becomes -32767, stored as bytes 01 80.
        const auto v = std::uint16_t(std::int16_t(std::lround(s * 32767.0f)));
        bytes[2 * i] = char(v & 0xff);
        bytes[2 * i + 1] = char(v >> 8);
    }
    file_.write(bytes.data(), std::streamsize(bytes.size()));
    dataBytes_ += std::uint32_t(bytes.size());
}

bool WavWriter::close() {
    // A repeated call, such as the destructor's after writeWav(), only reports the stream's state.
    if (closed_) return bool(file_);
    closed_ = true;
    if (!file_) return false;
    file_.seekp(0);
    writeHeader();
    file_.close();
    return !file_.fail();
}

bool writeWav(const std::filesystem::path& path, const std::vector<float>& samples, int channels, int sampleRate) {
    WavWriter w(path, channels, sampleRate);
    w.write(samples.data(), samples.size());
    return w.close();
}

}  // namespace platform
