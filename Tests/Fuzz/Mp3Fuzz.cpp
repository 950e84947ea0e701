// MPEG audio files, as the sound loader takes them: sniffed, then decoded.
#include "Platform/Audio/AudioDecoder.h"
#include "Tests/Fuzz/FuzzReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return Fuzz::Refusing([&] {
        Platform::AudioDecoder::LooksLikeMp3(Fuzz::Bytes(data, size));
        Platform::AudioDecoder::DecodeMp3(Fuzz::Bytes(data, size), "fuzz.mp3");
    });
}
