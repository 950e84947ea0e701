#include "Platform/Render/Image.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>

// Static copies keep these private to this file, so another part of the engine may carry its own.
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#include <stb/stb_image.h>
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace Platform {

Image::Image(int w, int h, Color32 fill) : width(w), height(h), pixels(static_cast<size_t>(w) * h, fill) {
    if (w < 0 || h < 0) throw ArgumentOutOfRangeException("Image size must not be negative.");
}

Image Image::Load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw ImageLoadException("Cannot open image file '" + path + "': " + std::strerror(errno));
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return Decode(bytes, path);
}

Image Image::Decode(std::span<const uint8_t> bytes, const std::string& name) {
    if (bytes.empty()) throw ImageLoadException("Cannot decode image '" + name + "': the file is empty");
    int w = 0, h = 0, channels = 0;
    stbi_uc* data = stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &w, &h, &channels, 4);
    if (!data) {
        // Some damaged streams fail without a reason.
        const char* reason = stbi_failure_reason();
        throw ImageLoadException("Cannot decode image '" + name + "': " + (reason ? reason : "the picture data is damaged"));
    }
    Image image(w, h);
    // Files list rows top first; flip so row 0 is the bottom.
    for (int y = 0; y < h; ++y)
        std::memcpy(&image.pixels[static_cast<size_t>(h - 1 - y) * w], data + static_cast<size_t>(y) * w * 4,
                    static_cast<size_t>(w) * 4);
    stbi_image_free(data);
    return image;
}

namespace {
void AppendBytes(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<uint8_t>*>(context);
    auto* p = static_cast<const uint8_t*>(data);
    out->insert(out->end(), p, p + size);
}
}  // namespace

std::vector<uint8_t> Image::EncodePng() const {
    std::vector<uint8_t> out;
    if (width == 0 || height == 0) throw InvalidOperationException("Cannot encode an empty image.");
    // Start at the top row with a negative stride: PNG rows run top to bottom.
    const auto* top = reinterpret_cast<const uint8_t*>(&pixels[static_cast<size_t>(height - 1) * width]);
    if (!stbi_write_png_to_func(AppendBytes, &out, width, height, 4, top, -width * 4))
        throw Exception("PNG encoding failed.");
    return out;
}

void Image::WritePng(const std::string& path) const {
    std::vector<uint8_t> bytes = EncodePng();
    std::ofstream out(path, std::ios::binary);
    if (!out) throw Exception("Cannot write image file '" + path + "': " + std::strerror(errno));
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw Exception("Cannot write image file '" + path + "'.");
}

}  // namespace Platform
