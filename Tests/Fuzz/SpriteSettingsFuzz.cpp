// Sprite settings side files ("<picture>.meta.json"), read as a sprite is made over a 64x32 texture.
#include <typeindex>
#include "Platform/Render/Sprite.h"
#include "Platform/Render/Texture2D.h"
#include "Platform/Resources/AssetLoaders.h"
#include "Tests/Fuzz/FuzzReader.h"

// Hands the fuzz input to the sprite loader's derive step as the side file: readSide ignores the
// name it is asked for and returns a fresh copy of the input. Loader and texture are static, so
// they are made once and shared by later runs.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const auto loader = Platform::AssetLoaders::Find(std::type_index(typeid(Platform::Sprite)));
    static const auto texture = Platform::Texture2D::Create(64, 32);
    Platform::AssetSource source;
    source.path = source.sourceName = "fuzz.png";
    source.assetName = "fuzz";
    source.extension = ".png";
    source.readSide = [&](std::string_view) { return std::optional<std::vector<uint8_t>>(std::vector<uint8_t>(data, data + size)); };
    return Fuzz::Refusing([&] { loader->derive(source, texture); });
}
