#pragma once
#include <cstdint>
#include <fstream>
#include <span>
#include <string>

namespace Platform {

// Writes interleaved float samples to a 32-bit float WAV file as they come; the sizes in the header
// are filled in by Close (or the destructor), so a file is complete only once closed.
class WavWriter {
public:
    // Throws Exception when the file cannot be made.
    WavWriter(const std::string& path, int sampleRate, int channels);
    ~WavWriter();
    WavWriter(const WavWriter&) = delete;
    WavWriter& operator=(const WavWriter&) = delete;

    void Write(std::span<const float> interleaved);
    // Throws Exception when the file could not be written in full.
    void Close();
    int64_t FramesWritten() const { return m_frames; }
    const std::string& Path() const { return m_path; }

private:
    std::string m_path;
    std::ofstream m_out;
    int m_channels;
    int64_t m_frames = 0;
};

}  // namespace Platform
