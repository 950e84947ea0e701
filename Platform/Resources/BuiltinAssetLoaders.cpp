// The decoders of the asset types the engine itself knows.
#include <cmath>
#include <nlohmann/json.hpp>
#include "Platform/Audio/AudioClip.h"
#include "Platform/Core/Serialization/ValueJson.h"
#include "Platform/Core/Template.h"
#include "Platform/Render/Image.h"
#include "Platform/Render/Material.h"
#include "Platform/Render/Sprite.h"
#include "Platform/Render/Texture2D.h"
#include "Platform/Resources/AssetLoaders.h"
#include "Platform/Resources/ResourceErrors.h"
#include "Platform/Resources/TemplateAsset.h"
#include "Platform/Resources/TextAsset.h"
#include "Platform/Resources/TextDecoding.h"

namespace Platform::detail {

namespace {

// The values a sprite gets when its picture has no settings file, and for each key such a file
// leaves out.
struct SpriteSettings {
    glm::vec2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100.0f;
    glm::vec4 border{0.0f};
};

// Reads "<picture>.meta.json": {"pivot": [x, y], "pixelsPerUnit": 100, "border": [l, b, r, t]}.
SpriteSettings ReadSpriteSettings(const AssetSource& source, const Texture2D& texture) {
    // Starts from the defaults, so a file that gives only "pivot" keeps 100 pixels per unit and no
    // border.
    SpriteSettings s;
    // A source without a side reader and a picture without a settings file both end in the
    // defaults; only a file that exists can fail.
    auto bytes = source.readSide ? source.readSide(AssetLoaders::kMetaSuffix) : std::nullopt;
    if (!bytes) return s;
    // The suffix follows the full source name, extension included: "apple.png" has its settings in
    // "apple.png.meta.json". The name is built here for the error messages.
    const std::string file = source.sourceName + std::string(AssetLoaders::kMetaSuffix);
    // Always throws, though its type is void. The code after each failed check relies on that, for
    // example when it dereferences an optional.
    auto fail = [&](const std::string& why) -> void { throw InvalidDataException("Invalid sprite settings in '" + file + "': " + why); };
    nlohmann::json j;
    try {
        j = nlohmann::json::parse(DecodeTextWithBom(*bytes));
    } catch (const nlohmann::json::exception& e) {  // parse errors and number overflow alike
        fail(std::string("malformed JSON: ") + e.what());
    }
    if (!j.is_object()) fail("expected an object");
    // Checks the exact count before it reads anything, so the callers can index the result without
    // a test of their own. One value that FloatOf cannot give as a float refuses the whole list.
    auto numbers = [&](const nlohmann::json& v, size_t n, const char* key) {
        std::vector<float> out;
        if (!v.is_array() || v.size() != n) fail(std::string("\"") + key + "\" must be an array of " + std::to_string(n) + " numbers");
        for (const auto& x : v) {
            const std::optional<float> f = detail::FloatOf(x);
            if (!f) fail(std::string("\"") + key + "\" must hold numbers within range");
            out.push_back(*f);
        }
        return out;
    };
    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string& key = it.key();
        if (key == "pivot") {
            auto p = numbers(*it, 2, "pivot");
            s.pivot = {p[0], p[1]};
        } else if (key == "pixelsPerUnit") {
            const std::optional<float> f = detail::FloatOf(*it);
            // Written as a negated "greater than" so that NaN is refused along with zero and
            // negative values.
            if (!f || !(*f > 0.0f)) fail("\"pixelsPerUnit\" must be a positive number");
            s.pixelsPerUnit = *f;
        } else if (key == "border") {
            auto b = numbers(*it, 4, "border");
            s.border = {b[0], b[1], b[2], b[3]};
            // Checked before the sums below, where a negative side could hide an oversized
            // opposite one: left -50 and right 120 add up to 70, which would fit a picture 100
            // wide.
            if (b[0] < 0 || b[1] < 0 || b[2] < 0 || b[3] < 0) fail("\"border\" must not be negative");
            // Opposite sides may meet but not overlap. On a picture 100 wide, left 60 and right 40
            // add up to 100 and pass; left 60 and right 50 make 110 and fail.
            if (b[0] + b[2] > static_cast<float>(texture.width()) || b[1] + b[3] > static_cast<float>(texture.height()))
                fail("\"border\" is larger than the " + std::to_string(texture.width()) + "x" + std::to_string(texture.height()) + " picture");
        } else {
            // Unknown keys are errors, so a misspelt "pivto" is reported instead of silently
            // leaving the default in place.
            fail("unknown key \"" + key + "\" (keys: pivot, pixelsPerUnit, border)");
        }
    }
    return s;
}

// Decodes the picture from the bytes in memory. The source name goes to the decoder and the asset
// name becomes the object's name.
std::shared_ptr<Object> DecodeTexture(const AssetSource& source) {
    auto texture = Texture2D::Create(Image::Decode(source.bytes, source.sourceName));
    texture->SetName(source.assetName);
    return texture;
}

// Makes a sprite over an already loaded texture, so the picture is not decoded a second time. The
// source is used for its settings file and the asset name; a base that is not a Texture2D gives
// nullptr.
std::shared_ptr<Object> DeriveSprite(const AssetSource& source, const std::shared_ptr<Object>& base) {
    auto texture = std::dynamic_pointer_cast<Texture2D>(base);
    if (!texture) return nullptr;
    SpriteSettings s = ReadSpriteSettings(source, *texture);
    // The sprite covers the whole picture, in pixels: a 64x32 texture gives the rectangle 0, 0,
    // 64, 32.
    Rect rect{0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
    auto sprite = Sprite::Create(texture, rect, s.pivot, s.pixelsPerUnit, s.border);
    sprite->SetName(source.assetName);
    sprite->SetTracesPhysicsShape(true);
    return sprite;
}

// Hands over a copy of the raw bytes and decodes no text here, so binary content such as ".gz" or
// ".bytes" reaches the asset unchanged.
std::shared_ptr<Object> DecodeTextAsset(const AssetSource& source) {
    return TextAsset::Create(source.assetName, std::vector<uint8_t>(source.bytes.begin(), source.bytes.end()));
}

// One decoder serves both template extensions, and the extension that matched picks the parser.
// The source's template library goes along to either parser.
std::shared_ptr<Object> DecodeTemplate(const AssetSource& source) {
    std::string text = DecodeTextWithBom(source.bytes);
    bool scene = source.extension == kSceneExtension;
    auto t = scene ? Template::ParseScene(text, source.sourceName, source.templates) : Template::Parse(text, source.sourceName, source.templates);
    return std::make_shared<TemplateAsset>(source.assetName, std::move(t));
}

// Reads "<clip>.meta.json": {"kind": "music"} streams the clip as it plays; "effect" (or no file) decodes it whole.
AudioClipKind ReadAudioKind(const AssetSource& source) {
    auto bytes = source.readSide ? source.readSide(AssetLoaders::kMetaSuffix) : std::nullopt;
    if (!bytes) return AudioClipKind::Effect;
    const std::string file = source.sourceName + std::string(AssetLoaders::kMetaSuffix);
    // Throws on every call, as in ReadSpriteSettings, so parsing never continues past a bad file.
    auto fail = [&](const std::string& why) -> void { throw InvalidDataException("Invalid clip settings in '" + file + "': " + why); };
    nlohmann::json j;
    try {
        j = nlohmann::json::parse(DecodeTextWithBom(*bytes));
    } catch (const nlohmann::json::exception& e) {
        fail(std::string("malformed JSON: ") + e.what());
    }
    if (!j.is_object()) fail("expected an object");
    // An empty object is valid and leaves the clip an effect.
    AudioClipKind kind = AudioClipKind::Effect;
    for (auto it = j.begin(); it != j.end(); ++it) {
        if (it.key() != "kind") fail("unknown key \"" + it.key() + "\" (keys: kind)");
        // Compares the JSON value itself, so a number, null or "Music" with a capital equals
        // neither word and ends in the error.
        if (*it == "music") kind = AudioClipKind::Music;
        else if (*it != "effect") fail("\"kind\" must be \"music\" or \"effect\"");
    }
    return kind;
}

// The kind is read while the arguments are prepared, so a bad settings file throws before any
// audio is decoded.
std::shared_ptr<Object> DecodeAudioClip(const AssetSource& source) {
    auto clip = AudioClip::Decode(source.bytes, source.sourceName, ReadAudioKind(source));
    clip->SetName(source.assetName);
    return clip;
}

// Resources and asset bundles load "Materials/GrayOut" from "Materials/GrayOut.material.json".
std::shared_ptr<Object> DecodeMaterial(const AssetSource& source) {
    auto material = Material::Parse(DecodeTextWithBom(source.bytes), source.sourceName);
    material->SetName(source.assetName);
    return material;
}

}  // namespace

// Describes a type that is decoded from a file's bytes. The order of the extensions matters:
// Resources tries them in turn within a folder, so "a.png" wins over "a.jpg" beside it. Pass false
// for anyThread when the decoder touches anything that belongs to the main thread.
static AssetTypeLoader FileLoader(std::string typeName, std::vector<std::string> extensions,
                           std::function<std::shared_ptr<Object>(const AssetSource&)> decode, bool anyThread = true) {
    AssetTypeLoader l;
    l.typeName = std::move(typeName);
    l.extensions = std::move(extensions);
    l.decode = std::move(decode);
    l.anyThread = anyThread;
    return l;
}

// Describes a type that is made from another loaded asset instead of from a file. It sets no
// extensions or decoder; the base type leads to the entry that has them.
static AssetTypeLoader DerivedLoader(std::string typeName, std::type_index base,
                              std::function<std::shared_ptr<Object>(const AssetSource&, const std::shared_ptr<Object>&)> derive) {
    AssetTypeLoader l;
    l.typeName = std::move(typeName);
    l.baseType = base;
    l.derive = std::move(derive);
    return l;
}

// Pairs each built-in type with its loader. A derived entry names its base by type, so that base
// needs a file entry of its own in the list, as Texture2D has.
std::vector<std::pair<std::type_index, AssetTypeLoader>> BuiltinAssetLoaders() {
    const std::type_index texture2D = typeid(Texture2D);
    std::vector<std::pair<std::type_index, AssetTypeLoader>> list;
    list.emplace_back(texture2D, FileLoader("Texture2D", {".png", ".jpg", ".jpeg"}, DecodeTexture));
    // Returns the base object itself, so asking for a path as Texture gives the very object
    // decoded as Texture2D.
    list.emplace_back(typeid(Texture), DerivedLoader("Texture", texture2D, [](const AssetSource&, const std::shared_ptr<Object>& base) { return base; }));
    list.emplace_back(typeid(Sprite), DerivedLoader("Sprite", texture2D, DeriveSprite));
    list.emplace_back(typeid(TextAsset), FileLoader("TextAsset", {".txt", ".json", ".bytes", ".csv", ".tsv", ".xml", ".yaml", ".html", ".htm", ".md", ".gz"},
                                                    DecodeTextAsset));
    // Templates build throwaway components to check themselves: main thread only.
    list.emplace_back(typeid(TemplateAsset), FileLoader("TemplateAsset", {std::string(kTemplateExtension), std::string(kSceneExtension)},
                                                        DecodeTemplate, false));
    list.emplace_back(typeid(AudioClip), FileLoader("AudioClip", {".ogg", ".wav", ".mp3"}, DecodeAudioClip));
    // Textures resolve through the asset resolver, which belongs to the main thread.
    list.emplace_back(typeid(Material), FileLoader("Material", {".material.json"}, DecodeMaterial, false));
    return list;
}

}  // namespace Platform::detail
