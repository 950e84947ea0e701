#pragma once
#include <memory>
#include <span>
#include <string>
#include "Platform/Render/Image.h"
#include "Platform/Render/Texture.h"

namespace Platform {

// A texture with its pixels kept in memory: read, edit, then Apply() to show the edits at the next draw.
class Texture2D final : public Texture {
public:
    // Transparent black pixels.
    Texture2D(int width, int height);
    explicit Texture2D(Image image);

    static std::shared_ptr<Texture2D> Create(int width, int height) { return std::make_shared<Texture2D>(width, height); }
    static std::shared_ptr<Texture2D> Create(Image image) { return std::make_shared<Texture2D>(std::move(image)); }
    // PNG or JPEG; ImageLoadException naming the file when it is missing or damaged.
    static std::shared_ptr<Texture2D> Load(const std::string& path);
    static std::shared_ptr<Texture2D> LoadFromMemory(std::span<const uint8_t> bytes, const std::string& name);
    // One shared opaque white pixel (untextured quads sample it).
    static const std::shared_ptr<Texture2D>& whiteTexture();

    // Coordinates from the bottom-left; reads clamp to the edge, writes outside are dropped.
    Color GetPixel(int x, int y) const { return GetPixel32(x, y).ToColor(); }
    Color32 GetPixel32(int x, int y) const;
    void SetPixel(int x, int y, const Color& c) { SetPixel32(x, y, Color32::FromColor(c)); }
    void SetPixel32(int x, int y, Color32 c);
    // Whole-texture access, bottom row first.
    std::span<const Color32> GetPixels32() const { return m_image.pixels; }
    void SetPixels32(std::span<const Color32> pixels);
    void SetPixels(std::span<const Color> pixels);
    // Direct writes for painting; call Apply() afterwards.
    std::span<Color32> MutablePixels() { return m_image.pixels; }
    const Image& image() const { return m_image; }

    // Sends the edited pixels to the GPU at the next draw.
    void Apply() { m_dirty = true; }
    bool IsUploadPending() const { return m_dirty; }
    // The texels that are not wholly transparent, as [x0, x1) x [y0, y1) from the bottom-left, as shown
    // now (an empty rectangle when none is); false when that is not known: the pixels are not kept, or
    // edits wait for their upload.
    bool VisibleTexels(int (&bounds)[4]) const;

protected:
    void UploadTo(bool created) override;
    bool NeedsUpload() const override { return m_dirty; }
    bool WantsMipmaps() const override { return filterMode() == FilterMode::Trilinear; }

private:
    Image m_image;
    bool m_dirty = true;
    // Uploads so far, and the one the visible rectangle was found for.
    uint64_t m_uploads = 0;
    mutable uint64_t m_visibleFor = 0;
    mutable int m_visible[4] = {0, 0, 0, 0};
};

}  // namespace Platform
