// The bundle index: gzip JSON as shipped, and its JSON alone.
#include "Platform/Resources/AssetBundleIndex.h"
#include "Tests/Fuzz/FuzzReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz::Refusing([&] { Platform::AssetBundleIndex::FromGzip(Fuzz::Bytes(data, size), "fuzz_index.json.gz"); });
    return Fuzz::Refusing([&] { Platform::AssetBundleIndex::FromJson(Fuzz::Text(data, size), "fuzz_index.json"); });
}
