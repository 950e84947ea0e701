#include "Platform/Render/Material.h"

#include "Platform/Render/GlApi.h"
#include "Platform/Render/Shader.h"

namespace Platform {

Material::Material(std::shared_ptr<Shader> shader) : m_shader(shader ? std::move(shader) : Shader::SpriteDefault()) {
    SetName(m_shader->Name());
}

Material& Material::Default() {
    static Material material;
    return material;
}

void Material::Set(const std::string& name, Kind kind, const glm::vec4& value) {
    for (auto& p : m_properties)
        if (p.name == name) {
            p.kind = kind;
            p.value = value;
            return;
        }
    m_properties.push_back({name, kind, value});
}

const Material::Property* Material::Find(const std::string& name) const {
    for (auto& p : m_properties)
        if (p.name == name) return &p;
    return nullptr;
}

float Material::GetFloat(const std::string& name) const {
    const Property* p = Find(name);
    return p ? p->value.x : 0.0f;
}

glm::vec4 Material::GetVector(const std::string& name) const {
    const Property* p = Find(name);
    return p ? p->value : glm::vec4(0.0f);
}

void Material::Apply() {
    glUseProgram(m_shader->NativeProgram());
    for (auto& p : m_properties) {
        int location = m_shader->UniformLocation(p.name);
        if (location < 0) continue;
        if (p.kind == Kind::Float) glUniform1f(location, p.value.x);
        else glUniform4f(location, p.value.x, p.value.y, p.value.z, p.value.w);
    }
}

}  // namespace Platform
