#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>
#include <glm/vec4.hpp>
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Object.h"

namespace Platform {

// A shader failed to compile or link; the message carries the name and the compiler's log.
struct ShaderException : Exception { using Exception::Exception; };

// A GLSL ES 3.00 program. Vertex inputs are a_position (vec3), a_uv (vec2) and a_color (vec4);
// the renderer sets u_viewProjection (mat4), u_mainTexture (sampler2D, unit 0), u_mainTextureTexelSize
// (vec4: 1/width, 1/height, width, height) and u_time (float, scaled seconds). Material properties are
// uniforms of the same name ("_Color"). Compiled on first use on the current graphics device.
class Shader final : public Object {
public:
    // A property the shader reads, with the value it gets from materials that do not set it.
    struct Property {
        std::string name;
        bool isFloat;
        glm::vec4 value;
    };

    Shader(std::string name, std::string vertexSource, std::string fragmentSource);
    ~Shader() override;
    static std::shared_ptr<Shader> Create(std::string name, std::string vertexSource, std::string fragmentSource) {
        return std::make_shared<Shader>(std::move(name), std::move(vertexSource), std::move(fragmentSource));
    }

    // Texture times vertex colour, straight alpha.
    static const std::shared_ptr<Shader>& SpriteDefault();
    // What solids draw into a camera's depth-and-normals texture (Renderer::CollectDepthNormals).
    static const std::shared_ptr<Shader>& DepthNormals();
    // The sprite vertex stage, for shaders that only change the fragment stage (it passes v_uv and v_color).
    static const char* SpriteVertexSource();

    // Named shaders templates and material files refer to: "Sprites/Default", "MyProject/Tint",
    // "MyProject/GrayOut", "MyProject/Outline", "MyProject/UVTransform", "MyProject/LineDrawing",
    // "MyProject/Mosaic", "MyProject/ArcReveal", "MyProject/SolidOutline" (a camera's post-process: lines
    // where its depth-and-normals texture changes), and whatever was registered. nullptr when unknown.
    static std::shared_ptr<Shader> Find(std::string_view name);
    // Adds a shader under its name, replacing one of the same name.
    static void Register(std::shared_ptr<Shader> shader);
    static std::vector<std::string> RegisteredNames();
    // A small number for a property name, stable for the process (lookups once, uses many times).
    static int PropertyToID(std::string_view name);
    // Empty for an unknown id.
    static const std::string& PropertyName(int id);

    // Declares a property with its default; returns the shader for chaining.
    Shader& DeclareFloat(std::string name, float value);
    Shader& DeclareVector(std::string name, const glm::vec4& value);
    const std::vector<Property>& Properties() const { return m_properties; }
    const Property* FindProperty(std::string_view name) const;

    const std::string& VertexSource() const { return m_vertexSource; }
    const std::string& FragmentSource() const { return m_fragmentSource; }

    // Internal (renderer): the linked program on the current device; throws ShaderException.
    uint32_t NativeProgram();
    // -1 when the program has no such uniform.
    int UniformLocation(const std::string& name);

private:
    std::string m_vertexSource;
    std::string m_fragmentSource;
    uint32_t m_program = 0;
    uint64_t m_deviceSerial = 0;
    std::unordered_map<std::string, int> m_locations;
    std::vector<Property> m_properties;
};

}  // namespace Platform
