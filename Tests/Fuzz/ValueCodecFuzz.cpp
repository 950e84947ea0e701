// Stored document values. What decodes must encode and decode back to the same fields (compared as their
// text: a NaN field equals no field, itself included).
#include <cstdlib>
#include <optional>
#include <string>
#include "Platform/Cloud/Value.h"
#include "Platform/Cloud/ValueCodec.h"
#include "Tests/Fuzz/FuzzReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::optional<Platform::Cloud::Map> fields;
    Fuzz::Refusing([&] { fields = Platform::Cloud::ValueCodec::Decode(Fuzz::Text(data, size)); });
    // Outside the refusal: text the codec wrote itself must always read back.
    if (!fields) return 0;
    const std::string text = Platform::Cloud::ValueCodec::Encode(*fields);
    if (Platform::Cloud::ValueCodec::Encode(Platform::Cloud::ValueCodec::Decode(text)) != text) std::abort();
    return 0;
}
