/*
 * Recognises MP3 data and decodes a whole stream held in memory to interleaved float samples
 * through libmpg123. All input is fed in one go, then read out block by block until the library
 * asks for more. Failures surface as AudioFormatException, and the handle's deleter frees the
 * decoder on those paths too.
 */
#include "Platform/Audio/AudioDecoder.h"

#include <memory>
#include <vector>

#include <mpg123.h>

namespace Platform {

namespace {

struct HandleDeleter {
    void operator()(mpg123_handle* h) const {
        mpg123_close(h);
        mpg123_delete(h);
    }
};

}  // namespace

namespace AudioDecoder {

bool LooksLikeMp3(std::span<const uint8_t> data) {
    // An ID3v2 tag may precede the first frame, so its marker is enough.
    if (data.size() >= 3 && data[0] == 'I' && data[1] == 'D' && data[2] == '3') return true;
    // A frame header starts with eleven set bits, then a layer field that is not zero.
    return data.size() >= 4 && data[0] == 0xFF && (data[1] & 0xE0) == 0xE0 && (data[1] & 0x06) != 0;
}

AudioPcm DecodeMp3(std::span<const uint8_t> data, const std::string& source) {
    if (data.empty()) throw AudioFormatException(source, "no data");
    int error = MPG123_OK;
    std::unique_ptr<mpg123_handle, HandleDeleter> handle(mpg123_new(nullptr, &error));
    if (!handle) throw AudioFormatException(source, std::string("cannot start the MP3 decoder: ") + mpg123_plain_strerror(error));
    mpg123_handle* h = handle.get();
    // QUIET keeps the library from printing messages itself, and GAPLESS trims the padding an
    // encoder adds at both ends.
    mpg123_param(h, MPG123_ADD_FLAGS, MPG123_QUIET | MPG123_GAPLESS, 0.0);
    // Float output at the stream's own rate and channels; the mixer resamples.
    mpg123_format_none(h);
    const long* rates = nullptr;
    size_t rateCount = 0;
    mpg123_rates(&rates, &rateCount);
    // With all formats cleared above, just float output is allowed again, at each rate the library
    // knows. The cast of the byte buffer to float below depends on this.
    for (size_t i = 0; i < rateCount; ++i) mpg123_format(h, rates[i], MPG123_MONO | MPG123_STEREO, MPG123_ENC_FLOAT_32);
    if (mpg123_open_feed(h) != MPG123_OK) throw AudioFormatException(source, std::string("cannot open the MP3 stream: ") + mpg123_strerror(h));
    if (mpg123_feed(h, data.data(), data.size()) != MPG123_OK) throw AudioFormatException(source, std::string("cannot read the MP3 data: ") + mpg123_strerror(h));

    AudioPcm pcm;
    bool formatKnown = false;
    // 65536 bytes hold 16384 floats, a whole number of mono or stereo frames.
    std::vector<unsigned char> buffer(1 << 16);
    for (;;) {
        size_t done = 0;
        int result = mpg123_read(h, buffer.data(), buffer.size(), &done);
        if (result == MPG123_NEW_FORMAT) {
            long rate = 0;
            int channels = 0, encoding = 0;
            mpg123_getformat(h, &rate, &channels, &encoding);
            // AudioPcm has a single rate and channel count, so samples in another format could not
            // be told apart once appended.
            if (formatKnown && (pcm.channels != channels || pcm.frequency != rate))
                throw AudioFormatException(source, "the MP3 stream changes its format midway");
            formatKnown = true;
            pcm.channels = channels;
            pcm.frequency = static_cast<int>(rate);
        }
        const float* samples = reinterpret_cast<const float*>(buffer.data());
        // Samples are kept before the result is judged, because the read that reports the end can
        // still deliver some.
        pcm.samples.insert(pcm.samples.end(), samples, samples + done / sizeof(float));
        if (result == MPG123_NEED_MORE || result == MPG123_DONE) break;  // everything was fed at once
        if (result != MPG123_OK && result != MPG123_NEW_FORMAT)
            throw AudioFormatException(source, std::string("damaged MP3: ") + mpg123_strerror(h));
    }
    if (!formatKnown || pcm.samples.empty()) throw AudioFormatException(source, "no MP3 frames");
    return pcm;
}

}  // namespace AudioDecoder

}  // namespace Platform
