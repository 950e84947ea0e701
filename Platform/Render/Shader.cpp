/*
 * Compiles and links a shader's stored sources when its program is first needed, and again after
 * the graphics device changes. Constructing a shader and declaring properties touch no GL, so both
 * work without a device. NativeProgram owns the program and the device serial it belongs to, and
 * UniformLocation goes through it so that cached locations match the current program.
 */
#include "Platform/Render/Shader.h"

#include <vector>
#include "Platform/Render/GlApi.h"
#include "Platform/Render/GraphicsDevice.h"

namespace Platform {

namespace {
// Only the view-projection matrix is applied, so vertices must arrive already placed in the world.
constexpr const char* kSpriteVertex = R"(#version 300 es
uniform mat4 u_viewProjection;
in vec3 a_position;
in vec2 a_uv;
in vec4 a_color;
out vec2 v_uv;
out vec4 v_color;
void main() {
    v_uv = a_uv;
    v_color = a_color;
    gl_Position = u_viewProjection * vec4(a_position, 1.0);
}
)";

constexpr const char* kSpriteFragment = R"(#version 300 es
precision mediump float;
uniform sampler2D u_mainTexture;
in vec2 v_uv;
in vec4 v_color;
out vec4 o_color;
void main() {
    o_color = texture(u_mainTexture, v_uv) * v_color;
}
)";

std::string InfoLog(GLuint object, bool program) {
    GLint length = 0;
    if (program) glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    else glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    // At least one zero byte is kept, so a reported length of 0 still gives a valid empty string.
    std::vector<char> log(static_cast<size_t>(std::max(length, 1)), '\0');
    if (program) glGetProgramInfoLog(object, length, nullptr, log.data());
    else glGetShaderInfoLog(object, length, nullptr, log.data());
    return log.data();
}

GLuint Compile(GLenum stage, const std::string& source, const std::string& name) {
    GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        // The log is read before the shader is deleted, because it goes with the object.
        std::string log = InfoLog(shader, false);
        glDeleteShader(shader);
        throw ShaderException("Shader '" + name + "': the " + (stage == GL_VERTEX_SHADER ? "vertex" : "fragment") +
                              " stage does not compile: " + log);
    }
    return shader;
}
}  // namespace

Shader::Shader(std::string name, std::string vertexSource, std::string fragmentSource)
    : m_vertexSource(std::move(vertexSource)), m_fragmentSource(std::move(fragmentSource)) {
    SetName(std::move(name));
}

Shader::~Shader() {
    // On another device this number could name a different program, so it is deleted only where it
    // was made.
    if (m_program != 0 && m_deviceSerial == GraphicsDevice::CurrentSerial()) glDeleteProgram(m_program);
}

const std::shared_ptr<Shader>& Shader::SpriteDefault() {
    static const std::shared_ptr<Shader> shader = Create("Sprites/Default", kSpriteVertex, kSpriteFragment);
    return shader;
}

const char* Shader::SpriteVertexSource() { return kSpriteVertex; }

Shader& Shader::DeclareFloat(std::string name, float value) {
    for (auto& p : m_properties)
        if (p.name == name) {
            // Declaring a name again replaces its type and default in place, keeping names unique
            // and their order stable. A float sits in the first component.
            p = {std::move(name), true, {value, 0, 0, 0}};
            return *this;
        }
    m_properties.push_back({std::move(name), true, {value, 0, 0, 0}});
    return *this;
}

Shader& Shader::DeclareVector(std::string name, const glm::vec4& value) {
    for (auto& p : m_properties)
        if (p.name == name) {
            p = {std::move(name), false, value};
            return *this;
        }
    m_properties.push_back({std::move(name), false, value});
    return *this;
}

// The pointer leads into the property vector, so declaring a new name afterwards can invalidate
// it.
const Shader::Property* Shader::FindProperty(std::string_view name) const {
    for (auto& p : m_properties)
        if (p.name == name) return &p;
    return nullptr;
}

uint32_t Shader::NativeProgram() {
    uint64_t serial = GraphicsDevice::CurrentSerial();
    if (serial == 0) throw InvalidOperationException("Shader '" + Name() + "' needs a graphics device.");
    if (m_program != 0 && m_deviceSerial == serial) return m_program;
    // The old program belongs to another device, and its uniform locations need not hold for the
    // new one. If a stage fails below, the program stays 0 and the next call tries again.
    m_program = 0;
    m_locations.clear();
    GLuint vs = Compile(GL_VERTEX_SHADER, m_vertexSource, Name());
    GLuint fs = 0;
    try {
        fs = Compile(GL_FRAGMENT_SHADER, m_fragmentSource, Name());
    } catch (...) {
        // No program owns the vertex stage yet, so it must be freed here before the exception
        // leaves.
        glDeleteShader(vs);
        throw;
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    // Fixed slots let every shader run on the renderer's one vertex layout.
    glBindAttribLocation(program, 0, "a_position");
    glBindAttribLocation(program, 1, "a_uv");
    glBindAttribLocation(program, 2, "a_color");
    // Attribute slots take effect only at linking, so they have to be bound before this call.
    glLinkProgram(program);
    // The stages are still attached, so GL only marks them and frees them together with the
    // program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        std::string log = InfoLog(program, true);
        glDeleteProgram(program);
        throw ShaderException("Shader '" + Name() + "' does not link: " + log);
    }
    // Stored only once linking has succeeded, so a failed program is never returned by a later
    // call.
    m_program = program;
    m_deviceSerial = serial;
    return m_program;
}

int Shader::UniformLocation(const std::string& name) {
    // Must come before the lookup, since it clears the cached locations when it builds a new
    // program.
    GLuint program = NativeProgram();
    auto it = m_locations.find(name);
    if (it != m_locations.end()) return it->second;
    int location = glGetUniformLocation(program, name.c_str());
    // A missing uniform is cached as -1 too, so GL is asked once per name and program.
    m_locations.emplace(name, location);
    return location;
}

}  // namespace Platform
