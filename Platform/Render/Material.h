#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>
#include <glm/vec4.hpp>
#include "Platform/Core/Color.h"
#include "Platform/Core/Object.h"

namespace Platform {

class Shader;

enum class BlendMode : uint8_t { Alpha, Premultiplied, Additive, Opaque };

// A shader with its uniform values and blending. Draw items share a call only with the same material.
class Material final : public Object {
public:
    // nullptr: the default sprite shader.
    explicit Material(std::shared_ptr<Shader> shader = nullptr);
    static std::shared_ptr<Material> Create(std::shared_ptr<Shader> shader = nullptr) { return std::make_shared<Material>(std::move(shader)); }
    // What items without a material draw with.
    static Material& Default();

    Shader& shader() const { return *m_shader; }
    BlendMode blendMode() const { return m_blend; }
    void SetBlendMode(BlendMode mode) { m_blend = mode; }

    void SetFloat(const std::string& name, float value) { Set(name, Kind::Float, {value, 0, 0, 0}); }
    void SetVector(const std::string& name, const glm::vec4& value) { Set(name, Kind::Vector, value); }
    void SetColor(const std::string& name, const Color& value) { Set(name, Kind::Vector, value.ToVec4()); }
    bool HasProperty(const std::string& name) const { return Find(name) != nullptr; }
    float GetFloat(const std::string& name) const;
    glm::vec4 GetVector(const std::string& name) const;
    Color GetColor(const std::string& name) const { return Color::FromVec4(GetVector(name)); }

    // Internal (renderer): uses the program and sets the stored uniforms.
    void Apply();

private:
    enum class Kind : uint8_t { Float, Vector };
    struct Property {
        std::string name;
        Kind kind;
        glm::vec4 value;
    };
    void Set(const std::string& name, Kind kind, const glm::vec4& value);
    const Property* Find(const std::string& name) const;

    std::shared_ptr<Shader> m_shader;
    BlendMode m_blend = BlendMode::Alpha;
    std::vector<Property> m_properties;
};

}  // namespace Platform
