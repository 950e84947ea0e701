/*
 * Streams float samples to disk behind a 58-byte header whose three size fields start as zero. The
 * constructor lays the header down, Write appends samples and counts frames, and Close seeks back
 * to patch the sizes from that count. Errors after opening are not tested as they happen; they
 * stay set in the stream until Close looks at it.
 */
#include "Platform/Audio/WavWriter.h"

#include <bit>
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Log.h"

namespace Platform {

namespace {

static_assert(std::endian::native == std::endian::little, "WAV is little-endian; the samples are written as they lie in memory");

constexpr uint16_t kFormatFloat = 3;
// RIFF header, "fmt " (18 bytes: no extension), "fact", then the "data" chunk's header.
constexpr std::streamoff kRiffSizeAt = 4, kFactFramesAt = 46, kDataSizeAt = 54;

void U16(std::ofstream& out, uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); }
void U32(std::ofstream& out, uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); }

}  // namespace

WavWriter::WavWriter(const std::string& path, int sampleRate, int channels) : m_path(path), m_channels(channels) {
    m_out.open(path, std::ios::binary | std::ios::trunc);
    if (!m_out) throw Exception("Cannot write the WAV file '" + path + "'");
    // Bytes in one frame, 4 per float sample: stereo gives 8, which at 48000 Hz makes a byte rate
    // of 384000.
    const uint16_t blockAlign = static_cast<uint16_t>(channels * 4);
    m_out.write("RIFF", 4);
    U32(m_out, 0);
    m_out.write("WAVEfmt ", 8);
    U32(m_out, 18);
    U16(m_out, kFormatFloat);
    U16(m_out, static_cast<uint16_t>(channels));
    U32(m_out, static_cast<uint32_t>(sampleRate));
    U32(m_out, static_cast<uint32_t>(sampleRate) * blockAlign);
    U16(m_out, blockAlign);
    U16(m_out, 32);
    U16(m_out, 0);
    // Readers expect a frame count with a non-PCM format.
    m_out.write("fact", 4);
    U32(m_out, 4);
    U32(m_out, 0);
    m_out.write("data", 4);
    U32(m_out, 0);
}

WavWriter::~WavWriter() {
    // An exception leaving a destructor would end the program, so a failed Close is only logged
    // here. Callers who need to know must call Close themselves.
    try {
        Close();
    } catch (const std::exception& e) {
        Log::Warning(e.what());
    }
}

void WavWriter::Write(std::span<const float> interleaved) {
    if (!m_out.is_open()) return;
    m_out.write(reinterpret_cast<const char*>(interleaved.data()), static_cast<std::streamsize>(interleaved.size_bytes()));
    // Expects whole frames: with 2 channels, 6 floats are 24 bytes and 3 frames.
    m_frames += static_cast<int64_t>(interleaved.size()) / m_channels;
}

void WavWriter::Close() {
    if (!m_out.is_open()) return;
    const uint64_t dataBytes = static_cast<uint64_t>(m_frames) * m_channels * 4;
    // Past 4 GiB the sizes cannot be told; the samples stay readable by tools that ignore them.
    const uint32_t data32 = dataBytes > 0xFFFFFFFFull - kDataSizeAt ? 0xFFFFFFFFu : static_cast<uint32_t>(dataBytes);
    m_out.seekp(kRiffSizeAt);
    // The RIFF size leaves out the file's first 8 bytes: 54 + 4 - 8 = 50 header bytes plus the
    // data, so 384000 data bytes give 384050.
    U32(m_out, data32 == 0xFFFFFFFFu ? data32 : static_cast<uint32_t>(kDataSizeAt + 4 - 8 + dataBytes));
    m_out.seekp(kFactFramesAt);
    U32(m_out, static_cast<uint32_t>(m_frames));
    m_out.seekp(kDataSizeAt);
    U32(m_out, data32);
    m_out.close();
    // The stream is already closed here, so after this throw the destructor's own Close returns at
    // once.
    if (m_out.fail()) throw Exception("Could not write the WAV file '" + m_path + "' in full");
}

}  // namespace Platform
