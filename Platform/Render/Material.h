#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>
#include <glm/vec4.hpp>
#include "Platform/Core/Color.h"
#include "Platform/Core/Object.h"

namespace Platform {

class Shader;
class Texture;

enum class BlendMode : uint8_t { Alpha, Premultiplied, Additive, Opaque };

// A shader with its property values (floats, colours, vectors, textures by uniform name) and blending.
// Properties the material leaves unset read the shader's declared defaults. Draw items share a call only
// with the same material.
class Material final : public Object {
public:
    // nullptr: the default sprite shader.
    explicit Material(std::shared_ptr<Shader> shader = nullptr);
    // A copy of shader, blending, values and textures (templates hand out a source to copy per use).
    Material(const Material& source);
    Material& operator=(const Material&) = delete;
    static std::shared_ptr<Material> Create(std::shared_ptr<Shader> shader = nullptr) { return std::make_shared<Material>(std::move(shader)); }
    // With a registered shader; ArgumentException naming an unknown one.
    static std::shared_ptr<Material> Create(std::string_view shaderName);
    static std::shared_ptr<Material> Copy(const Material& source) { return std::make_shared<Material>(source); }
    // What items without a material draw with.
    static Material& Default();
    // Parses a material file: {"shader": "MyProject/GrayOut", "blend": "Alpha",
    //   "properties": {"_GrayAmount": 1, "_Color": [1, 0, 0, 1] or "#FF0000", "_UVScale": [2, 2]},
    //   "textures": {"_Mask": "Pictures/Mask"}}  (textures load through the asset resolver).
    // InvalidDataException naming sourceName and the place when it does not fit.
    static std::shared_ptr<Material> Parse(std::string_view json, const std::string& sourceName);

    Shader& shader() const { return *m_shader; }
    const std::shared_ptr<Shader>& sharedShader() const { return m_shader; }
    // nullptr: the default sprite shader. Values set so far are kept.
    void SetShader(std::shared_ptr<Shader> shader);
    BlendMode blendMode() const { return m_blend; }
    void SetBlendMode(BlendMode mode) {
        m_blend = mode;
        Touch();
    }

    void SetFloat(const std::string& name, float value) { Set(name, Kind::Float, {value, 0, 0, 0}); }
    void SetVector(const std::string& name, const glm::vec4& value) { Set(name, Kind::Vector, value); }
    void SetColor(const std::string& name, const Color& value) { Set(name, Kind::Vector, value.ToVec4()); }
    // nullptr clears the texture.
    void SetTexture(const std::string& name, std::shared_ptr<Texture> texture);
    // By property id (Shader::PropertyToID).
    void SetFloat(int id, float value);
    void SetVector(int id, const glm::vec4& value);
    void SetColor(int id, const Color& value) { SetVector(id, value.ToVec4()); }

    // Set on the material or declared by its shader.
    bool HasProperty(const std::string& name) const;
    // The material's value, else the shader's default, else zero.
    float GetFloat(const std::string& name) const;
    glm::vec4 GetVector(const std::string& name) const;
    Color GetColor(const std::string& name) const { return Color::FromVec4(GetVector(name)); }
    float GetFloat(int id) const;
    glm::vec4 GetVector(int id) const;
    Color GetColor(int id) const { return Color::FromVec4(GetVector(id)); }
    Texture* GetTexture(const std::string& name) const;
    // The "_MainTex" texture: what line, trail and particle renderers draw with when they have no picture.
    Texture* mainTexture() const { return GetTexture("_MainTex"); }

    // Internal (renderer): uses the program and sets the stored uniforms; textures from unit 1 on.
    void Apply();
    // Internal (renderer): changes with every edit, and differs between materials, so a frame that
    // draws with the same materials at the same revisions draws them as before.
    uint64_t Revision() const { return m_revision; }
    // Internal (renderer): one of the material's own textures would change at the next draw.
    bool HasPendingTextureChange() const;

private:
    enum class Kind : uint8_t { Float, Vector, Texture };
    struct Property {
        std::string name;
        Kind kind;
        glm::vec4 value;
        std::shared_ptr<Texture> texture;
    };
    void Set(const std::string& name, Kind kind, const glm::vec4& value);
    const Property* Find(std::string_view name) const;
    void Touch();

    std::shared_ptr<Shader> m_shader;
    BlendMode m_blend = BlendMode::Alpha;
    std::vector<Property> m_properties;
    uint64_t m_revision = 0;
};

}  // namespace Platform
