// Material files (<path>.material.json): a named shader with property values. Resources registers the
// loader that reads them as assets.
#include <cmath>
#include <nlohmann/json.hpp>
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Serialization/AssetRef.h"
#include "Platform/Core/Serialization/ValueJson.h"
#include "Platform/Render/Material.h"
#include "Platform/Render/Shader.h"
#include "Platform/Render/Texture.h"

namespace Platform {

namespace {

using Json = nlohmann::json;

// The message names the file, and the place inside it unless where is empty, as for faults of the
// whole text. Being noreturn, it lets a caller such as ParseBlend end on a failure without
// returning a value.
[[noreturn]] void Fail(const std::string& source, const std::string& where, const std::string& why) {
    throw InvalidDataException("Invalid material '" + source + "'" + (where.empty() ? "" : " at " + where) + ": " + why);
}

// Gives -1 for a character that is no hex digit, so that callers can tell it from the value 0.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Reads two hex digits per channel and scales 0..255 to 0..1: "#FF8000" gives (1, 0.502, 0, 1).
// The length check comes first, so s[0] and the pair at i and i + 1 exist. On failure out is left
// untouched.
bool ParseHexColor(const std::string& s, glm::vec4& out) {
    if (s.size() != 7 && s.size() != 9) return false;
    if (s[0] != '#') return false;
    // Alpha starts at 1, so the seven-character form without alpha digits is opaque.
    float channel[4] = {0, 0, 0, 1};
    for (size_t i = 1, c = 0; i < s.size(); i += 2, ++c) {
        int hi = HexDigit(s[i]), lo = HexDigit(s[i + 1]);
        if (hi < 0 || lo < 0) return false;
        channel[c] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    out = {channel[0], channel[1], channel[2], channel[3]};
    return true;
}

BlendMode ParseBlend(const Json& j, const std::string& source) {
    if (j.is_string()) {
        const auto& s = j.get_ref<const std::string&>();
        if (s == "Alpha") return BlendMode::Alpha;
        if (s == "Premultiplied") return BlendMode::Premultiplied;
        if (s == "Additive") return BlendMode::Additive;
        if (s == "Opaque") return BlendMode::Opaque;
    }
    Fail(source, "\"blend\"", "expected one of Alpha, Premultiplied, Additive, Opaque");
}

// The JSON type picks the kind of property: a number is stored as a float, a colour string or an
// array as a four-component vector. An array of one number is still a vector.
void ReadProperty(Material& m, const std::string& name, const Json& j, const std::string& source) {
    const std::string where = "\"properties\".\"" + name + "\"";
    if (j.is_number()) {
        const std::optional<float> v = detail::FloatOf(j);
        if (!v) Fail(source, where, "a number out of range");
        m.SetFloat(name, *v);
        return;
    }
    // Components that a short array leaves out stay 0, so [0.5, 0.25] is stored as (0.5, 0.25, 0,
    // 0). Unlike in a colour string, the fourth does not default to 1.
    glm::vec4 v(0.0f);
    if (j.is_string()) {
        if (!ParseHexColor(j.get_ref<const std::string&>(), v)) Fail(source, where, "a colour string is \"#RRGGBB\" or \"#RRGGBBAA\"");
        m.SetVector(name, v);
        return;
    }
    if (j.is_array() && !j.empty() && j.size() <= 4) {
        for (size_t i = 0; i < j.size(); ++i) {
            const std::optional<float> f = detail::FloatOf(j[i]);
            if (!f) Fail(source, where, "vectors hold numbers within range");
            v[static_cast<int>(i)] = *f;
        }
        m.SetVector(name, v);
        return;
    }
    Fail(source, where, "expected a number, a colour string or an array of 1 to 4 numbers");
}

}  // namespace

// The shader is looked up before the other keys because the material is created from it; after
// that the keys may come in any order. The first fault throws, so a caller gets a complete
// material or none.
std::shared_ptr<Material> Material::Parse(std::string_view text, const std::string& sourceName) {
    Json j;
    try {
        // The arguments mean no callback, exceptions on failure, and comments in the text are
        // skipped.
        j = Json::parse(text, nullptr, true, true);
    } catch (const Json::exception& e) {  // parse errors and number overflow alike
        Fail(sourceName, "", std::string("malformed JSON: ") + e.what());
    }
    if (!j.is_object()) Fail(sourceName, "", "expected an object");
    std::shared_ptr<Material> material;
    auto shaderIt = j.find("shader");
    // The type is checked here because get_ref throws nlohmann's own exception on a mismatch,
    // which would lack the source name that Fail adds.
    if (shaderIt == j.end() || !shaderIt->is_string()) Fail(sourceName, "\"shader\"", "a shader name is required");
    const auto& shaderName = shaderIt->get_ref<const std::string&>();
    auto shader = Shader::Find(shaderName);
    if (!shader) Fail(sourceName, "\"shader\"", "no shader named '" + shaderName + "'");
    material = Material::Create(std::move(shader));
    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string& key = it.key();
        // Already used above; without this it would end in the unknown key branch.
        if (key == "shader") continue;
        if (key == "blend") {
            material->SetBlendMode(ParseBlend(*it, sourceName));
        } else if (key == "properties") {
            if (!it->is_object()) Fail(sourceName, "\"properties\"", "expected an object");
            for (auto p = it->begin(); p != it->end(); ++p) ReadProperty(*material, p.key(), p.value(), sourceName);
        } else if (key == "textures") {
            if (!it->is_object()) Fail(sourceName, "\"textures\"", "expected an object of resource paths");
            for (auto p = it->begin(); p != it->end(); ++p) {
                const std::string where = "\"textures\".\"" + p.key() + "\"";
                // A null entry is accepted and sets nothing, so the material keeps what it has
                // under that name.
                if (p->is_null()) continue;
                if (!p->is_string()) Fail(sourceName, where, "expected a resource path");
                const auto& path = p->get_ref<const std::string&>();
                const AssetResolver& resolve = GetAssetResolver();
                // With no resolver installed, with nothing found, or with an asset that is not a
                // Texture, the result is null, and all three are reported as a missing texture.
                auto texture = std::dynamic_pointer_cast<Texture>(resolve ? resolve(path, "Texture2D") : nullptr);
                if (!texture) Fail(sourceName, where, "missing texture '" + path + "'");
                material->SetTexture(p.key(), std::move(texture));
            }
        } else {
            // Unknown keys are errors, so a misspelt "propertes" is reported and not silently
            // ignored.
            Fail(sourceName, "\"" + key + "\"", "unknown key (keys: shader, blend, properties, textures)");
        }
    }
    return material;
}

}  // namespace Platform
