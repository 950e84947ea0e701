// Material files (".material.json"): shader, colours, numbers and the textures they name.
#include "Platform/Render/Material.h"
#include "Tests/Fuzz/FuzzReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return Fuzz::Refusing([&] { Platform::Material::Parse(Fuzz::Text(data, size), "fuzz.material.json"); });
}
