#include "Platform/Render/Texture2D.h"

#include <algorithm>
#include <filesystem>
#include "Platform/Render/GlApi.h"

namespace Platform {

Texture2D::Texture2D(int width, int height) : Texture(width, height), m_image(width, height) {}

Texture2D::Texture2D(Image image) : Texture(image.width, image.height), m_image(std::move(image)) {}

std::shared_ptr<Texture2D> Texture2D::Load(const std::string& path) {
    auto texture = Create(Image::Load(path));
    texture->SetName(std::filesystem::path(path).stem().string());
    return texture;
}

std::shared_ptr<Texture2D> Texture2D::LoadFromMemory(std::span<const uint8_t> bytes, const std::string& name) {
    auto texture = Create(Image::Decode(bytes, name));
    texture->SetName(name);
    return texture;
}

const std::shared_ptr<Texture2D>& Texture2D::whiteTexture() {
    static const std::shared_ptr<Texture2D> white = [] {
        auto t = Create(Image(1, 1, Color32(255, 255, 255, 255)));
        t->SetName("White");
        t->SetFilterMode(FilterMode::Point);
        return t;
    }();
    return white;
}

Color32 Texture2D::GetPixel32(int x, int y) const {
    return m_image.GetPixel(std::clamp(x, 0, m_width - 1), std::clamp(y, 0, m_height - 1));
}

void Texture2D::SetPixel32(int x, int y, Color32 c) {
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) return;
    m_image.SetPixel(x, y, c);
}

void Texture2D::SetPixels32(std::span<const Color32> pixels) {
    if (pixels.size() != m_image.pixels.size())
        throw ArgumentException("SetPixels32 needs " + std::to_string(m_image.pixels.size()) + " pixels, got " +
                                std::to_string(pixels.size()) + ".");
    std::copy(pixels.begin(), pixels.end(), m_image.pixels.begin());
}

void Texture2D::SetPixels(std::span<const Color> pixels) {
    if (pixels.size() != m_image.pixels.size())
        throw ArgumentException("SetPixels needs " + std::to_string(m_image.pixels.size()) + " pixels, got " +
                                std::to_string(pixels.size()) + ".");
    std::transform(pixels.begin(), pixels.end(), m_image.pixels.begin(), [](const Color& c) { return Color32::FromColor(c); });
}

void Texture2D::UploadTo(bool created) {
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    if (created)
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, m_width, m_height, 0, GL_RGBA, GL_UNSIGNED_BYTE, m_image.pixels.data());
    else
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, m_width, m_height, GL_RGBA, GL_UNSIGNED_BYTE, m_image.pixels.data());
    m_dirty = false;
}

}  // namespace Platform
