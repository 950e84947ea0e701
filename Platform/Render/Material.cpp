/*
 * Keeps a shader together with a short list of named values and textures, and loads them into the
 * GL program before drawing. Edits go through setters that call Touch, which takes a fresh number
 * from one counter shared by all materials, so a renderer can compare revisions instead of
 * contents. Numeric reads fall back from the material's own entry to the shader's declared default
 * and then to zero. Apply follows the same order, because the program's uniforms keep whatever the
 * previous material wrote.
 */
#include "Platform/Render/Material.h"

#include <atomic>

#include "Platform/Core/Exceptions.h"
#include "Platform/Render/GlApi.h"
#include "Platform/Render/Shader.h"
#include "Platform/Render/Texture.h"

namespace Platform {

namespace {
// Starts at 1, so the 0 a material holds before its first Touch is not handed out. Relaxed order
// is enough, as only the uniqueness of the numbers matters.
std::atomic<uint64_t> g_nextRevision{1};
}  // namespace

// A null shader is replaced here and in SetShader, which lets the other methods use m_shader
// without a check. The name is read from m_shader because the parameter may have been moved from.
Material::Material(std::shared_ptr<Shader> shader) : m_shader(shader ? std::move(shader) : Shader::SpriteDefault()) {
    SetName(m_shader->Name());
    Touch();
}

// The value list is copied, but shader and textures are shared pointers, so both materials refer
// to the same objects. The copy takes its own revision, since equal numbers would make the two
// look like one.
Material::Material(const Material& source)
    : Object(), m_shader(source.m_shader), m_blend(source.m_blend), m_properties(source.m_properties) {
    SetName(source.Name());
    Touch();
}

void Material::Touch() { m_revision = g_nextRevision.fetch_add(1, std::memory_order_relaxed); }

bool Material::HasPendingTextureChange() const {
    for (const auto& p : m_properties)
        if (p.texture && p.texture->HasPendingChange()) return true;
    return false;
}

std::shared_ptr<Material> Material::Create(std::string_view shaderName) {
    auto shader = Shader::Find(shaderName);
    if (!shader) throw ArgumentException("No shader named '" + std::string(shaderName) + "'.");
    return Create(std::move(shader));
}

// Built on first use and shared by every caller, so an edit to it affects all items drawn without
// a material.
Material& Material::Default() {
    static Material material;
    return material;
}

void Material::SetShader(std::shared_ptr<Shader> shader) {
    m_shader = shader ? std::move(shader) : Shader::SpriteDefault();
    Touch();
}

void Material::Set(const std::string& name, Kind kind, const glm::vec4& value) {
    for (auto& p : m_properties)
        if (p.name == name) {
            // Values set again every frame leave a still picture still.
            if (p.kind == kind && p.value == value && !p.texture) return;
            // Reached only on a real change. Storing a number under a name that held a texture
            // also releases that texture.
            Touch();
            p.kind = kind;
            p.value = value;
            p.texture.reset();
            return;
        }
    Touch();
    m_properties.push_back({name, kind, value, nullptr});
}

void Material::SetTexture(const std::string& name, std::shared_ptr<Texture> texture) {
    for (auto it = m_properties.begin(); it != m_properties.end(); ++it)
        if (it->name == name) {
            if (it->kind == Kind::Texture && it->texture == texture) return;
            Touch();
            if (!texture) {
                // Removing the entry, rather than storing null, matters to Apply, which uses the
                // pointer of a texture entry unchecked. The erase invalidates the iterator, hence
                // the immediate return.
                m_properties.erase(it);
                return;
            }
            it->kind = Kind::Texture;
            it->texture = std::move(texture);
            return;
        }
    if (!texture) return;
    Touch();
    m_properties.push_back({name, Kind::Texture, glm::vec4(0.0f), std::move(texture)});
}

void Material::SetFloat(int id, float value) { SetFloat(Shader::PropertyName(id), value); }
void Material::SetVector(int id, const glm::vec4& value) { SetVector(Shader::PropertyName(id), value); }
float Material::GetFloat(int id) const { return GetFloat(Shader::PropertyName(id)); }
glm::vec4 Material::GetVector(int id) const { return GetVector(Shader::PropertyName(id)); }

// The pointer refers into the vector, so it holds only until an entry is added or removed.
const Material::Property* Material::Find(std::string_view name) const {
    for (auto& p : m_properties)
        if (p.name == name) return &p;
    return nullptr;
}

bool Material::HasProperty(const std::string& name) const { return Find(name) || m_shader->FindProperty(name); }

float Material::GetFloat(const std::string& name) const {
    // A float is stored in x with the rest 0, so asking for the float of a vector property gives
    // its first component.
    if (const Property* p = Find(name)) return p->value.x;
    const Shader::Property* d = m_shader->FindProperty(name);
    return d ? d->value.x : 0.0f;
}

glm::vec4 Material::GetVector(const std::string& name) const {
    if (const Property* p = Find(name)) return p->value;
    const Shader::Property* d = m_shader->FindProperty(name);
    return d ? d->value : glm::vec4(0.0f);
}

// Unlike the numeric getters, this has no shader default to fall back on. The material keeps
// ownership of the result.
Texture* Material::GetTexture(const std::string& name) const {
    const Property* p = Find(name);
    return p && p->kind == Kind::Texture ? p->texture.get() : nullptr;
}

void Material::Apply() {
    // Must come first: the glUniform calls below write to the program in use.
    glUseProgram(m_shader->NativeProgram());
    // Uniforms live in the program, which other materials share: defaults first, then this one's values.
    for (const auto& d : m_shader->Properties()) {
        // If one material sets a value to 1 and the next leaves it unset, the second would draw
        // with 1 unless the default were written back here.
        if (Find(d.name)) continue;
        int location = m_shader->UniformLocation(d.name);
        // GL reports -1 for a name the linked program does not use, as can happen with values kept
        // across SetShader.
        if (location < 0) continue;
        if (d.isFloat) glUniform1f(location, d.value.x);
        else glUniform4f(location, d.value.x, d.value.y, d.value.z, d.value.w);
    }
    // Advances only for textures the program uses: the first gets unit 1, the second unit 2. Unit
    // 0 is left out.
    int unit = 1;
    for (auto& p : m_properties) {
        int location = m_shader->UniformLocation(p.name);
        if (location < 0) continue;
        if (p.kind == Kind::Float) {
            glUniform1f(location, p.value.x);
        } else if (p.kind == Kind::Vector) {
            glUniform4f(location, p.value.x, p.value.y, p.value.z, p.value.w);
        } else {
            // The unit is selected before NativeTexture is called, because GL texture binds act on
            // the active unit.
            glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
            p.texture->NativeTexture();
            glUniform1i(location, unit++);
        }
    }
    // Later texture calls act on unit 0 again instead of replacing one of the material's own
    // textures.
    glActiveTexture(GL_TEXTURE0);
}

}  // namespace Platform
