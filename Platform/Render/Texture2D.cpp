/*
 * Keeps a texture's pixels in memory beside their GPU copy. Edits touch only m_image; Apply marks
 * it dirty, and the next NativeTexture call in the base class sends the whole image through
 * UploadTo. Each upload raises a counter, which VisibleTexels uses to tell whether its cached
 * rectangle still fits.
 */
#include "Platform/Render/Texture2D.h"

#include <algorithm>
#include <filesystem>
#include "Platform/Render/GlApi.h"

namespace Platform {

Texture2D::Texture2D(int width, int height) : Texture(width, height), m_image(width, height) {}

// The base is built before m_image, so width and height are read before the image is moved from.
Texture2D::Texture2D(Image image) : Texture(image.width, image.height), m_image(std::move(image)) {}

std::shared_ptr<Texture2D> Texture2D::Load(const std::string& path) {
    auto texture = Create(Image::Load(path));
    // The name is the file name without folder or extension: "art/hero.png" becomes "hero".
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
    // The count must match exactly; the check comes before the copy, so a failed call changes no
    // pixel.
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
    // RGBA rows are a multiple of 4 bytes at any width, so this alignment matches the tightly
    // packed pixels.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    // New storage has to be defined once; later uploads overwrite it in place at the same size.
    if (created)
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, m_width, m_height, 0, GL_RGBA, GL_UNSIGNED_BYTE, m_image.pixels.data());
    else
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, m_width, m_height, GL_RGBA, GL_UNSIGNED_BYTE, m_image.pixels.data());
    m_dirty = false;
    ++m_uploads;
}

bool Texture2D::VisibleTexels(int (&bounds)[4]) const {
    const auto& pixels = m_image.pixels;
    if (m_dirty || m_uploads == 0 || pixels.size() != static_cast<size_t>(m_width) * static_cast<size_t>(m_height)) return false;
    // m_visibleFor starts at 0 and zero uploads are refused above, so the first valid call always
    // scans.
    if (m_visibleFor != m_uploads) {
        // The box starts inside out so that the first visible row sets it. If only columns 3 and 5
        // of row 2 are visible, first is 3 and last is 6, giving [3, 6) x [2, 3).
        int x0 = m_width, y0 = m_height, x1 = 0, y1 = 0;
        for (int y = 0; y < m_height; ++y) {
            const Color32* row = pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(m_width);
            int first = 0;
            while (first < m_width && row[first].a == 0) ++first;
            if (first == m_width) continue;
            // This backward scan needs no lower bound, because the texel at first is known to be
            // visible.
            int last = m_width;
            while (row[last - 1].a == 0) --last;
            x0 = std::min(x0, first), x1 = std::max(x1, last);
            y0 = std::min(y0, y), y1 = y + 1;
        }
        // No visible row leaves x0 at the width and x1 at 0, which becomes the empty rectangle.
        if (x0 >= x1) x0 = x1 = y0 = y1 = 0;
        m_visible[0] = x0, m_visible[1] = y0, m_visible[2] = x1, m_visible[3] = y1;
        m_visibleFor = m_uploads;
    }
    std::copy(std::begin(m_visible), std::end(m_visible), std::begin(bounds));
    return true;
}

}  // namespace Platform
