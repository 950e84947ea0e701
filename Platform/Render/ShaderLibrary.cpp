// The named shaders and the property id table.
#include <deque>
#include <map>
#include <mutex>
#include "Platform/Render/Shader.h"

namespace Platform {

namespace {

// Shared head of the sprite effect fragment stages. highp: texture coordinates of large pictures.
constexpr const char* kHead = R"(#version 300 es
precision highp float;
uniform sampler2D u_mainTexture;
uniform vec4 u_mainTextureTexelSize;
uniform float u_time;
in vec2 v_uv;
in vec4 v_color;
out vec4 o_color;
)";

constexpr const char* kTint = R"(
uniform vec4 _Color;
void main() { o_color = texture(u_mainTexture, v_uv) * v_color * _Color; }
)";

// Disabled buttons: blend towards the picture's luminance.
constexpr const char* kGrayOut = R"(
uniform vec4 _Color;
uniform float _GrayAmount;
void main() {
    vec4 c = texture(u_mainTexture, v_uv) * v_color;
    float grey = dot(c.rgb, vec3(0.299, 0.587, 0.114));
    c.rgb = mix(c.rgb, vec3(grey), clamp(_GrayAmount, 0.0, 1.0));
    o_color = c * _Color;
}
)";

// The outline shows where a neighbour within _OutlineWidth texels is opaque; the sprite lies over it.
// It needs transparent margin in the picture to show outside the sprite's shape.
constexpr const char* kOutline = R"(
uniform vec4 _OutlineColor;
uniform float _OutlineWidth;
void main() {
    vec4 c = texture(u_mainTexture, v_uv) * v_color;
    float near = 0.0;
    for (int ring = 1; ring <= 3; ++ring) {
        vec2 radius = u_mainTextureTexelSize.xy * _OutlineWidth * (float(ring) / 3.0);
        for (int i = 0; i < 16; ++i) {
            float angle = float(i) * 0.39269908;
            near = max(near, texture(u_mainTexture, v_uv + vec2(cos(angle), sin(angle)) * radius).a);
        }
    }
    float outlineAlpha = _OutlineColor.a * near * v_color.a;
    float a = c.a + outlineAlpha * (1.0 - c.a);
    vec3 rgb = a > 0.0 ? (c.rgb * c.a + _OutlineColor.rgb * outlineAlpha * (1.0 - c.a)) / a : vec3(0.0);
    o_color = vec4(rgb, a);
}
)";

// A window of the picture (offset and scale of the texture coordinates), optionally scrolling.
constexpr const char* kUVTransform = R"(
uniform vec4 _MainTex_ST;
uniform vec4 _UVOffset;
uniform vec4 _UVScale;
uniform vec4 _ScrollSpeed;
void main() {
    vec2 uv = v_uv * _MainTex_ST.xy + _MainTex_ST.zw;
    uv = uv * _UVScale.xy + _UVOffset.xy + _ScrollSpeed.xy * u_time;
    o_color = texture(u_mainTexture, uv) * v_color;
}
)";

// Keeps the picture's pixels close to _TargetColor (its lines) and draws them in the renderer's colour.
constexpr const char* kLineDrawing = R"(
uniform vec4 _TargetColor;
uniform float _Threshold;
void main() {
    vec4 t = texture(u_mainTexture, v_uv);
    float d = distance(t.rgb, _TargetColor.rgb);
    float keep = 1.0 - smoothstep(_Threshold, _Threshold + 0.02, d);
    o_color = vec4(v_color.rgb, v_color.a * t.a * keep);
}
)";

// A line drawing: the picture's edges (where colour or alpha changes within two texels) and its pixels
// close to _TargetColor, in the renderer's colour; flat fills stay empty.
constexpr const char* kWiredLines = R"(
uniform vec4 _TargetColor;
uniform float _Threshold;
vec4 Premultiplied(vec2 uv) {
    vec4 c = texture(u_mainTexture, uv);
    return vec4(c.rgb * c.a, c.a);
}
void main() {
    vec4 t = texture(u_mainTexture, v_uv);
    vec4 here = vec4(t.rgb * t.a, t.a);
    vec2 step = u_mainTextureTexelSize.xy * 2.0;
    float edge = distance(here, Premultiplied(v_uv + vec2(step.x, 0.0)));
    edge = max(edge, distance(here, Premultiplied(v_uv - vec2(step.x, 0.0))));
    edge = max(edge, distance(here, Premultiplied(v_uv + vec2(0.0, step.y))));
    edge = max(edge, distance(here, Premultiplied(v_uv - vec2(0.0, step.y))));
    float lines = smoothstep(0.3, 0.4, edge);
    float keyed = 1.0 - smoothstep(_Threshold, _Threshold + 0.02, distance(t.rgb, _TargetColor.rgb));
    o_color = vec4(v_color.rgb, v_color.a * t.a * max(lines, keyed));
}
)";

// Cells of _PixelSize texels, each the colour at its centre.
constexpr const char* kMosaic = R"(
uniform float _PixelSize;
void main() {
    vec2 size = u_mainTextureTexelSize.zw;
    float cell = max(_PixelSize, 1.0);
    vec2 uv = (floor(v_uv * size / cell) + 0.5) * cell / size;
    o_color = texture(u_mainTexture, uv) * v_color;
}
)";

// Shows the part within _Arc1 degrees, clockwise from the top around _ArcCenter (texture coordinates).
constexpr const char* kArcReveal = R"(
uniform float _Arc1;
uniform vec4 _ArcCenter;
void main() {
    vec2 d = v_uv - _ArcCenter.xy;
    float angle = degrees(atan(d.x, d.y));
    if (angle < 0.0) angle += 360.0;
    if (angle > _Arc1) discard;
    o_color = texture(u_mainTexture, v_uv) * v_color;
}
)";

// Sprite masks: only texels at or above the cutoff reach the stencil.
constexpr const char* kMaskCutoff = R"(
uniform float _Cutoff;
void main() {
    vec4 c = texture(u_mainTexture, v_uv);
    if (c.a < _Cutoff || c.a <= 0.0) discard;
    o_color = c;
}
)";

// A camera's depth-and-normals texture: the vertex colour carries the view-space normal; alpha is the
// nearness (1 at the near plane, towards 0 at the far one) and stays above 0 wherever a solid is, so
// the cleared background (alpha 0) tells where none is.
constexpr const char* kDepthNormals = R"(
void main() { o_color = vec4(v_color.rgb, max(1.0 - gl_FragCoord.z, 1.0 / 255.0)); }
)";

// Lines where the camera's depth-and-normals texture changes: around a solid (inside and outside its
// edge), where two faces meet at an angle, and where a nearer part stands in front of a farther one.
constexpr const char* kSolidOutline = R"(
uniform sampler2D _CameraDepthNormalsTexture;
uniform vec4 _OutlineColor;
uniform float _OutlineWidth;
uniform float _NormalThreshold;
uniform float _DepthThreshold;
float Edge(vec4 a, vec4 b) {
    bool solidA = a.a > 0.0, solidB = b.a > 0.0;
    if (solidA != solidB) return 1.0;
    if (!solidA) return 0.0;
    vec3 na = a.rgb * 2.0 - 1.0, nb = b.rgb * 2.0 - 1.0;
    if (distance(na, nb) > _NormalThreshold) return 1.0;
    return abs(a.a - b.a) > _DepthThreshold ? 1.0 : 0.0;
}
void main() {
    vec4 c = texture(u_mainTexture, v_uv) * v_color;
    vec2 step = u_mainTextureTexelSize.xy * _OutlineWidth;
    vec4 here = texture(_CameraDepthNormalsTexture, v_uv);
    float edge = 0.0;
    edge = max(edge, Edge(here, texture(_CameraDepthNormalsTexture, v_uv + vec2(step.x, 0.0))));
    edge = max(edge, Edge(here, texture(_CameraDepthNormalsTexture, v_uv - vec2(step.x, 0.0))));
    edge = max(edge, Edge(here, texture(_CameraDepthNormalsTexture, v_uv + vec2(0.0, step.y))));
    edge = max(edge, Edge(here, texture(_CameraDepthNormalsTexture, v_uv - vec2(0.0, step.y))));
    float a = edge * _OutlineColor.a;
    o_color = vec4(mix(c.rgb, _OutlineColor.rgb, a), max(c.a, a));
}
)";

std::shared_ptr<Shader> Effect(const char* name, const char* body) {
    return Shader::Create(name, Shader::SpriteVertexSource(), std::string(kHead) + body);
}

struct Library {
    std::mutex mutex;
    std::map<std::string, std::shared_ptr<Shader>, std::less<>> shaders;
    std::map<std::string, int, std::less<>> ids;
    std::deque<std::string> names;  // by id; a deque keeps handed-out references valid

    Library() {
        auto add = [this](std::shared_ptr<Shader> s) { shaders[s->Name()] = std::move(s); };
        add(Shader::SpriteDefault());
        auto tint = Effect("MyProject/Tint", kTint);
        tint->DeclareVector("_Color", {1, 1, 1, 1});
        add(tint);
        auto grey = Effect("MyProject/GrayOut", kGrayOut);
        grey->DeclareVector("_Color", {1, 1, 1, 1}).DeclareFloat("_GrayAmount", 1.0f);
        add(grey);
        auto outline = Effect("MyProject/Outline", kOutline);
        outline->DeclareVector("_OutlineColor", {1, 1, 1, 1}).DeclareFloat("_OutlineWidth", 2.0f);
        add(outline);
        auto uv = Effect("MyProject/UVTransform", kUVTransform);
        uv->DeclareVector("_MainTex_ST", {1, 1, 0, 0})
            .DeclareVector("_UVOffset", {0, 0, 0, 0})
            .DeclareVector("_UVScale", {1, 1, 0, 0})
            .DeclareVector("_ScrollSpeed", {0, 0, 0, 0});
        add(uv);
        auto lines = Effect("MyProject/LineDrawing", kLineDrawing);
        lines->DeclareVector("_TargetColor", {0, 0, 0, 1}).DeclareFloat("_Threshold", 0.1f);
        add(lines);
        auto wired = Effect("MyProject/WiredLines", kWiredLines);
        wired->DeclareVector("_TargetColor", {0, 0, 0, 1}).DeclareFloat("_Threshold", 0.1f);
        add(wired);
        auto mosaic = Effect("MyProject/Mosaic", kMosaic);
        mosaic->DeclareFloat("_PixelSize", 1.0f);
        add(mosaic);
        auto arc = Effect("MyProject/ArcReveal", kArcReveal);
        arc->DeclareFloat("_Arc1", 360.0f).DeclareVector("_ArcCenter", {0.5f, 0.5f, 0, 0});
        add(arc);
        add(Shader::DepthNormals());
        auto solidOutline = Effect("MyProject/SolidOutline", kSolidOutline);
        solidOutline->DeclareVector("_OutlineColor", {0, 0, 0, 1})
            .DeclareFloat("_OutlineWidth", 1.0f)
            .DeclareFloat("_NormalThreshold", 0.4f)
            .DeclareFloat("_DepthThreshold", 0.05f);
        add(solidOutline);
        auto mask = Effect("Hidden/SpriteMask", kMaskCutoff);
        mask->DeclareFloat("_Cutoff", 0.5f);
        add(mask);
    }
};

}  // namespace

const std::shared_ptr<Shader>& Shader::DepthNormals() {
    static const std::shared_ptr<Shader> shader = Effect("Hidden/DepthNormals", kDepthNormals);
    return shader;
}

namespace {

Library& Get() {
    static Library library;
    return library;
}

}  // namespace

std::shared_ptr<Shader> Shader::Find(std::string_view name) {
    Library& l = Get();
    std::lock_guard lock(l.mutex);
    auto it = l.shaders.find(name);
    return it == l.shaders.end() ? nullptr : it->second;
}

void Shader::Register(std::shared_ptr<Shader> shader) {
    if (!shader) throw ArgumentNullException("shader");
    Library& l = Get();
    std::lock_guard lock(l.mutex);
    l.shaders[shader->Name()] = std::move(shader);
}

std::vector<std::string> Shader::RegisteredNames() {
    Library& l = Get();
    std::lock_guard lock(l.mutex);
    std::vector<std::string> out;
    for (auto& [name, s] : l.shaders) out.push_back(name);
    return out;
}

int Shader::PropertyToID(std::string_view name) {
    Library& l = Get();
    std::lock_guard lock(l.mutex);
    auto it = l.ids.find(name);
    if (it != l.ids.end()) return it->second;
    int id = static_cast<int>(l.names.size());
    l.names.emplace_back(name);
    l.ids.emplace(std::string(name), id);
    return id;
}

const std::string& Shader::PropertyName(int id) {
    static const std::string empty;
    Library& l = Get();
    std::lock_guard lock(l.mutex);
    return id >= 0 && id < static_cast<int>(l.names.size()) ? l.names[static_cast<size_t>(id)] : empty;
}

}  // namespace Platform
