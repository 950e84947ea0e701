// WAV files.
#include "Platform/Audio/AudioDecoder.h"
#include "Tests/Fuzz/FuzzReader.h"

// Decodes the input once as WAV; a Platform::Exception counts as a refusal.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return Fuzz::Refusing([&] { Platform::AudioDecoder::DecodeWav(Fuzz::Bytes(data, size), "fuzz.wav"); });
}
