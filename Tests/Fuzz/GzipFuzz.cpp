// Gzip streams, as bytes and as text.
#include "Platform/Resources/Gzip.h"
#include "Tests/Fuzz/FuzzReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz::Refusing([&] { Platform::Gzip::Decompress(Fuzz::Bytes(data, size), "fuzz.gz"); });
    return Fuzz::Refusing([&] { Platform::Gzip::DecompressText(Fuzz::Bytes(data, size), "fuzz.gz"); });
}
