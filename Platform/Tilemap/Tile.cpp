/*
 * Reads a tile from JSON and registers the loader that lets resources find such files by
 * extension. The loader decodes the bytes to text, has Tile::Parse build the tile and then names
 * it after the asset. Parse is strict: a bad value or an unknown key raises a FormatException that
 * starts with the source name, and no tile is returned.
 */
#include "Platform/Tilemap/Tile.h"

#include <nlohmann/json.hpp>
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Serialization/AssetRef.h"
#include "Platform/Core/Serialization/ValueJson.h"
#include "Platform/Render/Sprite.h"
#include "Platform/Resources/AssetLoaders.h"
#include "Platform/Resources/TextDecoding.h"

namespace Platform {

namespace {

[[noreturn]] void Fail(const std::string& sourceName, const std::string& what) {
    throw FormatException(sourceName + ": " + what);
}

}  // namespace

std::shared_ptr<Tile> Tile::Parse(std::string_view json, const std::string& sourceName) {
    // The last argument turns off the parser's own exceptions; damaged text comes back as a
    // discarded value and is reported through Fail like the other errors.
    const auto j = nlohmann::json::parse(json.begin(), json.end(), nullptr, false);
    if (j.is_discarded() || !j.is_object()) Fail(sourceName, "expected a JSON object");
    auto tile = std::make_shared<Tile>();
    // Keys may come in any order, and an absent one keeps the tile's default: an empty object
    // gives a white, unlocked tile without a sprite.
    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string& key = it.key();
        if (key == "sprite") {
            // An explicit null means a tile without a sprite, unlike a path that fails to resolve.
            if (it->is_null()) continue;
            if (!it->is_string()) Fail(sourceName, "\"sprite\": expected a resource path");
            const auto& path = it->get_ref<const std::string&>();
            const AssetResolver& resolve = GetAssetResolver();
            // With no resolver set, or when the path yields an asset of another type, the result
            // is null and ends in the same error.
            auto sprite = std::dynamic_pointer_cast<Sprite>(resolve ? resolve(path, "Sprite") : nullptr);
            if (!sprite) Fail(sourceName, "\"sprite\": missing sprite '" + path + "'");
            tile->m_sprite = std::move(sprite);
        } else if (key == "color") {
            if (!it->is_array() || it->size() != 4) Fail(sourceName, "\"color\": expected [r, g, b, a]");
            float c[4];
            for (size_t i = 0; i < 4; ++i) {
                const std::optional<float> f = detail::FloatOf((*it)[i]);
                if (!f) Fail(sourceName, "\"color\": expected numbers within range");
                c[i] = *f;
            }
            tile->m_color = Color(c[0], c[1], c[2], c[3]);
        } else if (key == "lockColor") {
            if (!it->is_boolean()) Fail(sourceName, "\"lockColor\": expected true or false");
            tile->m_lockColor = it->get<bool>();
        } else {
            // Refusing unknown keys makes a misspelt one show up instead of quietly leaving the
            // default.
            Fail(sourceName, "\"" + key + "\": unknown key (keys: sprite, color, lockColor)");
        }
    }
    return tile;
}

namespace {

struct TileLoader {
    TileLoader() {
        AssetTypeLoader loader;
        loader.typeName = "Tile";
        loader.extensions = {".tile.json"};
        // The sprite resolves through the asset resolver, which belongs to the main thread.
        loader.anyThread = false;
        loader.decode = [](const AssetSource& source) -> std::shared_ptr<Object> {
            auto tile = Tile::Parse(DecodeTextWithBom(source.bytes), source.sourceName);
            tile->SetName(source.assetName);
            return tile;
        };
        AssetLoaders::Register<Tile>(std::move(loader));
    }
};
// Its constructor registers the loader during static initialisation, before any explicit call.
const TileLoader s_tileLoader;

}  // namespace

}  // namespace Platform
