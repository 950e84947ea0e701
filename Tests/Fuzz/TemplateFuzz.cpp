// Template and scene files, parsed and checked (every field set on throwaway components).
#include "Platform/Core/Template.h"
#include "Tests/Fuzz/FuzzReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text = Fuzz::Text(data, size);
    Fuzz::Refusing([&] { Platform::Template::Parse(text, "fuzz.template.json"); });
    return Fuzz::Refusing([&] { Platform::Template::ParseScene(text, "fuzz.scene.json"); });
}
