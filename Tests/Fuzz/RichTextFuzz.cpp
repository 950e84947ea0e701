// Rich text (tags, entities, any UTF-8 or not).
#include "Platform/Text/RichTextParser.h"
#include "Tests/Fuzz/FuzzReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return Fuzz::Refusing([&] {
        Platform::RichTextParser::Parse(Fuzz::Text(data, size), true);
        Platform::RichTextParser::Parse(Fuzz::Text(data, size), false);
    });
}
