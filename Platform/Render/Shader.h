#pragma once
#include <memory>
#include <string>
#include <unordered_map>
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Object.h"

namespace Platform {

// A shader failed to compile or link; the message carries the name and the compiler's log.
struct ShaderException : Exception { using Exception::Exception; };

// A GLSL ES 3.00 program. Vertex inputs are a_position (vec3), a_uv (vec2) and a_color (vec4);
// the renderer sets u_viewProjection (mat4) and u_mainTexture (sampler2D, unit 0).
// Compiled on first use on the current graphics device.
class Shader final : public Object {
public:
    Shader(std::string name, std::string vertexSource, std::string fragmentSource);
    ~Shader() override;
    static std::shared_ptr<Shader> Create(std::string name, std::string vertexSource, std::string fragmentSource) {
        return std::make_shared<Shader>(std::move(name), std::move(vertexSource), std::move(fragmentSource));
    }

    // Texture times vertex colour, straight alpha.
    static const std::shared_ptr<Shader>& SpriteDefault();
    // The sprite vertex stage, for shaders that only change the fragment stage (it passes v_uv and v_color).
    static const char* SpriteVertexSource();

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
};

}  // namespace Platform
