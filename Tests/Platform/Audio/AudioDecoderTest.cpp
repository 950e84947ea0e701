/*
 * Checks the WAV, Ogg Vorbis and MP3 decoders and the clips built on them, with good input and
 * with damaged input. WAV files are built in memory from a WavSpec, so each header field can be
 * set or patched; Ogg and MP3 data come from fixture files holding known tones. Good input is
 * judged by its samples or by loudness and pitch, damaged input by the reason in the exception.
 * Ogg pages carry checksums, so damage meant for the code behind that check has its checksums made
 * right again first.
 */
#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>
#include "Platform/Audio/AudioClip.h"
#include "Platform/Audio/AudioDecoder.h"
#include "Platform/Audio/AudioPcm.h"

using namespace Platform;

namespace {

using Bytes = std::vector<uint8_t>;

// Writes the low byte first, as RIFF wants, and drops the bytes above the count. A negative sample
// therefore keeps its two's complement form: -16384 in two bytes becomes 00 C0.
void Put(Bytes& b, uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
// Reads exactly four characters, which is why the format tag is written with its trailing space.
void PutTag(Bytes& b, const char* tag) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(tag[i]));
}

// The tests fill this by position, so the order of the fields matters: {1, 24, 2, 96000} is format
// 1, 24 bits, two channels, 96000 Hz.
struct WavSpec {
    uint16_t format = 1;
    int bits = 16;
    int channels = 1;
    int rate = 44100;
    bool extensible = false;
    bool chunkBeforeFmt = false;  // a LIST chunk of odd size, padded, before fmt
};

// A WAV file with the given integer (or, for format 3, float-bit) samples.
Bytes MakeWav(const WavSpec& s, const std::vector<int32_t>& samples) {
    Bytes fmt;
    // The extensible layout puts 0xFFFE here and moves the real format into the sub-format below.
    Put(fmt, s.extensible ? 0xFFFE : s.format, 2);
    Put(fmt, s.channels, 2);
    Put(fmt, s.rate, 4);
    // Bytes per second, then bytes per frame: 16-bit stereo at 44100 Hz gives 176400 and 4.
    Put(fmt, s.rate * s.channels * s.bits / 8, 4);
    Put(fmt, s.channels * s.bits / 8, 2);
    Put(fmt, s.bits, 2);
    if (s.extensible) {
        // Counts the extension bytes that follow: 2 for the valid bits, 4 for the channel mask and
        // 16 for the GUID.
        Put(fmt, 22, 2);
        Put(fmt, s.bits, 2);
        Put(fmt, 0, 4);
        Put(fmt, s.format, 2);  // sub-format GUID begins with the format tag
        for (int i = 0; i < 14; ++i) fmt.push_back(0);
    }
    Bytes data;
    for (int32_t v : samples) Put(data, static_cast<uint32_t>(v), s.bits / 8);

    Bytes out;
    PutTag(out, "RIFF");
    // Holds the place of the RIFF size, which is known only once everything is written.
    Put(out, 0, 4);
    PutTag(out, "WAVE");
    if (s.chunkBeforeFmt) {
        PutTag(out, "LIST");
        // The size says 3 although 4 bytes follow: RIFF pads odd chunks to an even length without
        // counting the pad. A reader that steps by 3 would look for the next chunk one byte too
        // early.
        Put(out, 3, 4);
        out.insert(out.end(), {'a', 'b', 'c', 0});
    }
    PutTag(out, "fmt ");
    Put(out, static_cast<uint32_t>(fmt.size()), 4);
    out.insert(out.end(), fmt.begin(), fmt.end());
    PutTag(out, "data");
    Put(out, static_cast<uint32_t>(data.size()), 4);
    out.insert(out.end(), data.begin(), data.end());
    // The size leaves out the RIFF tag and the size field itself: a file of 56 bytes stores 48.
    uint32_t riff = static_cast<uint32_t>(out.size() - 8);
    std::memcpy(&out[4], &riff, 4);
    return out;
}

// Found beside the source through __FILE__, so the source tree has to be there when the tests run.
std::filesystem::path Fixture(const char* name) { return std::filesystem::path(__FILE__).parent_path() / "Fixtures" / name; }

// A file that cannot be opened gives no bytes, which the size checks in the tests below turn into
// a clear failure.
Bytes ReadFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Ogg's page checksum, to make damaged pages that still pass it (so the Vorbis decoder itself sees the damage).
uint32_t OggCrc(const uint8_t* p, size_t n) {
    uint32_t crc = 0;
    for (size_t i = 0; i < n; ++i) {
        // Bytes 22 to 25 of a page hold the checksum itself and count as zero while it is worked
        // out.
        crc ^= static_cast<uint32_t>(i >= 22 && i < 26 ? 0 : p[i]) << 24;
        for (int b = 0; b < 8; ++b) crc = (crc & 0x80000000u) ? (crc << 1) ^ 0x04C11DB7u : crc << 1;
    }
    return crc;
}
// Steps from page to page, taking the first to start at byte 0 and each next one to follow
// directly. A page is 27 header bytes, a table with as many entries as byte 26 says, and a body as
// long as the entries add up to: entries 255 and 10 make 27 + 2 + 265 = 294 bytes. It stops at a
// page that would run past the end and leaves the rest as it is.
void FixOggChecksums(Bytes& b) {
    for (size_t pos = 0; pos + 27 <= b.size();) {
        if (pos + 27 + b[pos + 26] > b.size()) return;
        size_t size = 27 + b[pos + 26];
        for (int i = 0; i < b[pos + 26]; ++i) size += b[pos + 27 + i];
        if (pos + size > b.size()) return;
        uint32_t crc = OggCrc(&b[pos], size);
        std::memcpy(&b[pos + 22], &crc, 4);
        pos += size;
    }
}

// Passes only if an AudioFormatException names both the file and the reason. It goes through
// Decode with an extension that tells nothing, so the bytes alone have to lead to the right
// decoder.
void ExpectFormatError(const Bytes& bytes, const std::string& reason, const std::string& label) {
    try {
        AudioDecoder::Decode(bytes, "Audio/test.snd");
        ADD_FAILURE() << label << ": decoded without error";
    } catch (const AudioFormatException& e) {
        std::string what = e.what();
        EXPECT_NE(what.find("Audio/test.snd"), std::string::npos) << label << ": " << what;
        EXPECT_NE(what.find(reason), std::string::npos) << label << ": " << what;
    }
}

// Samples are interleaved: in stereo, frame 3 of channel 1 is sample 3 * 2 + 1 = 7. Without frames
// the result is not a number, which fails any EXPECT_NEAR.
double Rms(const AudioPcm& pcm, int channel) {
    double sum = 0;
    for (int64_t i = 0; i < pcm.Frames(); ++i) sum += std::pow(pcm.samples[i * pcm.channels + channel], 2);
    return std::sqrt(sum / pcm.Frames());
}

// Counts sign changes between neighbouring frames, with zero taken as positive. A sine changes
// sign twice in each period, so the count gives its pitch.
int ZeroCrossings(const AudioPcm& pcm, int channel) {
    int n = 0;
    for (int64_t i = 1; i < pcm.Frames(); ++i)
        if ((pcm.samples[(i - 1) * pcm.channels + channel] < 0) != (pcm.samples[i * pcm.channels + channel] < 0)) ++n;
    return n;
}

}  // namespace

TEST(WavDecoder, DecodesPcmOfEverySupportedLayout) {
    struct Case {
        const char* label;
        WavSpec spec;
        std::vector<int32_t> raw;
        double scale;
    };
    // Half, full and smallest steps on both sides of zero: 16384 / 32768 is 0.5 and -32768 gives
    // exactly -1, while 32767 stays just below 1. The 24-bit list does the same around 8388608.
    const std::vector<int32_t> raw16 = {0, 16384, -16384, 32767, -32768, 1};
    const std::vector<int32_t> raw24 = {0, 4194304, -4194304, 8388607, -8388608, 1};
    for (const Case& c : {Case{"16-bit mono", {1, 16, 1, 44100}, raw16, 32768.0},
                          Case{"16-bit stereo", {1, 16, 2, 48000}, raw16, 32768.0},
                          Case{"24-bit mono", {1, 24, 1, 22050}, raw24, 8388608.0},
                          Case{"24-bit stereo", {1, 24, 2, 96000}, raw24, 8388608.0},
                          Case{"8-bit unsigned", {1, 8, 1, 8000}, {128, 192, 64, 255, 0, 129}, 0},
                          Case{"extensible 24-bit", {1, 24, 2, 44100, true}, raw24, 8388608.0},
                          Case{"fmt after an odd LIST chunk", {1, 16, 1, 44100, false, true}, raw16, 32768.0}}) {
        AudioPcm pcm = AudioDecoder::DecodeWav(MakeWav(c.spec, c.raw), c.label);
        EXPECT_EQ(pcm.channels, c.spec.channels) << c.label;
        EXPECT_EQ(pcm.frequency, c.spec.rate) << c.label;
        // Frames count all channels together: six raw values in stereo are three frames.
        EXPECT_EQ(pcm.Frames(), static_cast<int64_t>(c.raw.size()) / c.spec.channels) << c.label;
        ASSERT_EQ(pcm.samples.size(), c.raw.size()) << c.label;
        for (size_t i = 0; i < c.raw.size(); ++i) {
            // 8-bit WAV samples are unsigned with silence at 128, so 192 becomes 0.5 and 64
            // becomes -0.5; the scale of that case is not used.
            double expected = c.spec.bits == 8 ? (c.raw[i] - 128) / 128.0 : c.raw[i] / c.scale;
            EXPECT_FLOAT_EQ(pcm.samples[i], static_cast<float>(expected)) << c.label << " sample " << i;
        }
    }
}

// The bit pattern of each float travels through MakeWav as an integer, so the values have to come
// back exactly and not just nearly.
TEST(WavDecoder, DecodesFloatSamples) {
    std::vector<int32_t> raw;
    for (float f : {0.5f, -0.25f, 1.0f}) {
        uint32_t bits;
        std::memcpy(&bits, &f, 4);
        raw.push_back(static_cast<int32_t>(bits));
    }
    AudioPcm pcm = AudioDecoder::DecodeWav(MakeWav({3, 32, 1, 44100}, raw), "float");
    EXPECT_EQ(pcm.samples, (std::vector<float>{0.5f, -0.25f, 1.0f}));
}

TEST(WavDecoder, DamagedFilesFailWithTheirReason) {
    Bytes good = MakeWav({1, 16, 2, 44100}, {1, 2, 3, 4, 5, 6});
    auto cut = [&](size_t n) { return Bytes(good.begin(), good.begin() + static_cast<ptrdiff_t>(n)); };
    // Overwrites bytes in a copy without changing the length, so the range must lie inside the
    // file.
    auto patched = [&](size_t at, std::initializer_list<uint8_t> bytes) {
        Bytes b = good;
        for (uint8_t v : bytes) b[at++] = v;
        return b;
    };
    // fmt body starts at 20, data header at 36, samples at 44.
    struct Case {
        const char* label;
        Bytes bytes;
        const char* reason;
    };
    // The good file has 16-bit stereo frames of 4 bytes and 12 bytes of samples. A data size of 10
    // therefore ends after two and a half frames, and a block alignment of 3 contradicts the 4
    // that the other fields give. Cutting at 30 leaves 10 of the 16 fmt bytes; cutting at 36 ends
    // just before the data header.
    for (const Case& c : {Case{"empty", {}, "no data"},
                          Case{"header only", cut(10), "not a RIFF/WAVE file"},
                          Case{"not WAVE", patched(8, {'A', 'V', 'I', ' '}), "not a RIFF/WAVE file"},
                          Case{"cut inside the samples", cut(good.size() - 3), "truncated 'data' chunk"},
                          Case{"cut inside fmt", cut(30), "truncated 'fmt ' chunk"},
                          Case{"no data chunk", cut(36), "no data chunk"},
                          Case{"no fmt chunk", patched(12, {'f', 'm', 'x', ' '}), "no fmt chunk"},
                          Case{"compressed encoding", patched(20, {2, 0}), "unsupported WAV encoding 2"},
                          Case{"12-bit samples", patched(34, {12, 0}), "unsupported sample size"},
                          Case{"no channels", patched(22, {0, 0}), "unsupported channel count 0"},
                          Case{"block alignment", patched(32, {3, 0}), "block alignment"},
                          Case{"partial frame", patched(40, {10, 0, 0, 0}), "ends inside a frame"}}) {
        ExpectFormatError(c.bytes, c.reason, c.label);
    }
}

// The tone fixtures: 440 Hz at 0.5 on the left, 660 Hz at 0.25 on the right, for exactly half a second.
void ExpectTheStereoTone(const AudioPcm& pcm, const std::string& label) {
    EXPECT_EQ(pcm.channels, 2) << label;
    EXPECT_EQ(pcm.frequency, 44100) << label;
    EXPECT_EQ(pcm.Frames(), 22050) << label;
    // The RMS of a sine is its peak over the square root of 2, about 0.354 on the left and 0.177
    // on the right, so swapped channels fail too. The tolerance leaves room for lossy coding.
    EXPECT_NEAR(Rms(pcm, 0), 0.5 / std::sqrt(2.0), 0.02) << label;
    EXPECT_NEAR(Rms(pcm, 1), 0.25 / std::sqrt(2.0), 0.02) << label;
    // 440 Hz for half a second is 220 periods with two crossings each, hence 440; the right
    // channel gives 660 in the same way.
    EXPECT_NEAR(ZeroCrossings(pcm, 0), 440, 8) << label;
    EXPECT_NEAR(ZeroCrossings(pcm, 1), 660, 8) << label;
}

TEST(OggDecoder, DecodesTheStereoToneFixture) {
    ExpectTheStereoTone(AudioDecoder::DecodeOgg(ReadFile(Fixture("tone_stereo_44100.ogg")), "tone"), "ogg");
}

TEST(OggDecoder, CutOrCorruptedStreamsFailCleanly) {
    const Bytes good = ReadFile(Fixture("tone_stereo_44100.ogg"));
    ASSERT_GT(good.size(), 1000u);
    auto cut = [&](size_t n) { return Bytes(good.begin(), good.begin() + static_cast<ptrdiff_t>(n)); };
    Bytes flipped = good;
    // The checksum is left as it was, so this case has to fail on the checksum.
    flipped[good.size() / 2] ^= 0x40;
    Bytes trailing = good;
    trailing.insert(trailing.end(), {'j', 'u', 'n', 'k', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    Bytes notVorbis = good;
    // Byte 29 follows the 27 header bytes, a table of one entry and the packet's type byte.
    // Without the repair below, the checksum would be reported instead of the wrong magic.
    std::memcpy(&notVorbis[29], "xorbis", 6);  // the identification packet's magic
    FixOggChecksums(notVorbis);

    struct Case {
        const char* label;
        Bytes bytes;
        const char* reason;
    };
    std::vector<Case> cases = {{"capture pattern only", cut(4), "truncated"},
                               {"cut in the first header", cut(40), "truncated"},
                               {"cut in the middle", cut(good.size() / 2), "truncated"},
                               {"last byte missing", cut(good.size() - 1), "truncated"},
                               {"bit flipped", flipped, "checksum"},
                               {"junk after the end", trailing, "no Ogg page"},
                               {"not Vorbis", notVorbis, "not a readable Vorbis stream"}};
    for (const Case& c : cases) ExpectFormatError(c.bytes, c.reason, c.label);
}

TEST(OggDecoder, CodebooksWithoutDimensionsFailBeforeTheDecoderSeesThem) {
    // The decoder divides by a codebook's dimensions; each byte-aligned codebook of the fixtures' setup
    // headers in turn gets none, checksums made right again.
    int codebooks = 0;
    for (const char* name : {"tone_stereo_44100.ogg", "chord_mono_48000.ogg"}) {
        const Bytes good = ReadFile(Fixture(name));
        // 5 is the type byte of the Vorbis setup header. The end is moved back by one to keep the
        // literal's closing zero out of the search.
        const auto setup = std::search(good.begin(), good.end(), std::begin("\x05vorbis"), std::end("\x05vorbis") - 1);
        ASSERT_NE(setup, good.end()) << name;
        // Each search starts one byte after the last hit, or it would find the same codebook
        // forever. It runs over the unchanged data, so every copy has just one codebook damaged.
        for (auto at = setup; (at = std::search(at + 1, good.end(), std::begin("BCV"), std::end("BCV") - 1)) != good.end();) {
            Bytes b = good;
            // The dimensions are the two bytes right after the three-byte sync pattern.
            const size_t dims = static_cast<size_t>(at - good.begin()) + 3;
            b[dims] = b[dims + 1] = 0;
            FixOggChecksums(b);
            ExpectFormatError(b, "codebook", std::string(name) + " codebook at byte " + std::to_string(dims - 3));
            ++codebooks;
        }
    }
    // Guards against a search that finds nothing, which would let the test pass without trying a
    // codebook.
    EXPECT_GE(codebooks, 4);
}

TEST(OggDecoder, DamageBehindValidChecksumsNeverCrashes) {
    // Damage the decoder itself has to face: bytes changed all over, checksums made to match again.
    const Bytes good = ReadFile(Fixture("tone_stereo_44100.ogg"));
    int failed = 0;
    // Starts behind the first page's header and table, and takes every 37th byte to keep the run
    // short while still reaching the whole file.
    for (size_t at = 28; at < good.size(); at += 37) {
        Bytes b = good;
        // Changes every byte value: staying the same would need 30 times the byte plus 17 to be a
        // multiple of 256, and that sum is odd. For example, 0 becomes 17 and 255 becomes 242.
        b[at] = static_cast<uint8_t>(b[at] * 31 + 17);
        FixOggChecksums(b);
        try {
            AudioPcm pcm = AudioDecoder::DecodeOgg(b, "fuzz");
            for (float s : pcm.samples) ASSERT_TRUE(std::isfinite(s)) << "byte " << at;
        } catch (const AudioFormatException&) {
            ++failed;
        }
    }
    EXPECT_GT(failed, 0);  // some damage is beyond repair and must say so
}

// MP3 at this rate is coded in blocks of 1152 frames, and 22050 is no multiple of that, so whole
// blocks alone cannot give the expected length.
TEST(Mp3Decoder, DecodesTheStereoToneFixtureToItsExactLength) {
    // The exact length here means the encoder's delay and padding were taken off.
    ExpectTheStereoTone(AudioDecoder::DecodeMp3(ReadFile(Fixture("tone_stereo_44100.mp3")), "tone"), "mp3");
}

TEST(Mp3Decoder, CutOrForeignDataFailsOrDecodesWhatIsThere) {
    const Bytes good = ReadFile(Fixture("tone_stereo_44100.mp3"));
    ASSERT_GT(good.size(), 2000u);
    struct Case {
        const char* label;
        Bytes bytes;
        const char* reason;
    };
    for (const Case& c : {Case{"empty", {}, "no data"}, Case{"ID3 tag alone", Bytes{'I', 'D', '3', 4, 0, 0, 0, 0, 0, 0}, "no MP3 frames"},
                          Case{"first header only", Bytes(good.begin(), good.begin() + 4), "no MP3 frames"}}) {
        ExpectFormatError(c.bytes, c.reason, c.label);
    }
    // A stream cut in the middle still plays its first half, and damage never yields a broken sample.
    AudioPcm half = AudioDecoder::DecodeMp3(Bytes(good.begin(), good.begin() + static_cast<ptrdiff_t>(good.size() / 2)), "half");
    // At least a tenth of a second has to survive the cut, but less than the full half second.
    EXPECT_GT(half.Frames(), 4410);
    EXPECT_LT(half.Frames(), 22050);
    // Both outcomes are accepted here, an AudioFormatException or finite samples; another kind of
    // exception still fails the test.
    for (size_t at = 200; at < good.size(); at += 97) {
        Bytes b = good;
        b[at] ^= 0x5A;
        try {
            for (float v : AudioDecoder::DecodeMp3(b, "fuzz").samples) ASSERT_TRUE(std::isfinite(v)) << "byte " << at;
        } catch (const AudioFormatException&) {
        }
    }
}

TEST(AudioClip, DecodesByContentAndNamesFailuresAfterTheFile) {
    auto clip = AudioClip::LoadFromFile(Fixture("chord_mono_48000.ogg").string());
    EXPECT_EQ(clip->Name(), "chord_mono_48000");
    EXPECT_EQ(clip->channels(), 1);
    EXPECT_EQ(clip->frequency(), 48000);
    // A clip counts its samples per channel: 144000 at 48000 Hz last 3 seconds, and the four
    // stereo values below make 2.
    EXPECT_EQ(clip->samples(), 144000);
    EXPECT_FLOAT_EQ(clip->length(), 3.0f);

    auto wav = AudioClip::Decode(MakeWav({1, 16, 2, 32000}, {100, 200, 300, 400}), "Audio/SE/poco.wav");
    EXPECT_EQ(wav->samples(), 2);
    EXPECT_FLOAT_EQ(wav->length(), 2.0f / 32000);

    try {
        AudioClip::LoadFromFile("/nonexistent/voice.ogg");
        ADD_FAILURE() << "loaded a missing file";
    } catch (const Exception& e) {
        EXPECT_NE(std::string(e.what()).find("/nonexistent/voice.ogg"), std::string::npos) << e.what();
    }
    auto mp3 = AudioClip::Decode(ReadFile(Fixture("tone_stereo_44100.mp3")), "Audio/SE/tone.mp3");
    EXPECT_EQ(mp3->samples(), 22050);
    // The data begins with a tag that belongs to none of the decoders, so it has to be refused by
    // its content.
    ExpectFormatError(Bytes{'M', 'T', 'h', 'd', 0, 0, 0, 6}, "unknown format", "a MIDI file");
}

// Offsets count frames, not values: writing at 1 in stereo replaces values 2 and 3. The buffer
// fetched before the write still has to show 0.2, so SetData may not write into a buffer that
// someone else holds.
TEST(AudioClip, SetDataLeavesBuffersInUseUntouched) {
    auto clip = AudioClip::Create("ramp", {0.0f, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f}, 2, 44100);
    EXPECT_EQ(clip->samples(), 3);
    auto playing = clip->Pcm();  // what a voice holds while it plays
    ASSERT_TRUE(clip->SetData(std::vector<float>{0.9f, 0.8f}, 1));
    std::vector<float> now(6);
    ASSERT_TRUE(clip->GetData(now, 0));
    EXPECT_EQ(now, (std::vector<float>{0.0f, 0.1f, 0.9f, 0.8f, 0.4f, 0.5f}));
    EXPECT_EQ(playing->samples[2], 0.2f);

    // Four values are two stereo frames; from frame 2 of a three-frame clip they would run past
    // the end, so both calls have to return false.
    std::vector<float> tooMany(4);
    EXPECT_FALSE(clip->GetData(tooMany, 2));
    EXPECT_FALSE(clip->SetData(tooMany, 2));
    // Three values cannot fill whole stereo frames, and a rate of 0 gives no length in seconds;
    // both have to throw.
    EXPECT_THROW(AudioClip::Create("odd", {0.0f, 0.1f, 0.2f}, 2, 44100), ArgumentException);
    EXPECT_THROW(AudioClip::Create("rate", 10, 1, 0), ArgumentOutOfRangeException);
}
