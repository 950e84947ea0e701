#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <vector>
#include "Platform/Core/Exceptions.h"
#include "Platform/Render/Color32.h"

namespace Platform {

// A picture file could not be read or decoded; the message names the file.
struct ImageLoadException : Exception { using Exception::Exception; };

// RGBA8 pixels in memory, bottom row first (as textures and screen coordinates count rows).
struct Image {
    int width = 0;
    int height = 0;
    std::vector<Color32> pixels;

    Image() = default;
    Image(int w, int h, Color32 fill = {});

    Color32 GetPixel(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
    void SetPixel(int x, int y, Color32 c) { pixels[static_cast<size_t>(y) * width + x] = c; }

    // Decoding takes the pixels (4 bytes each) and the decoder's own buffers: far above any picture the
    // app draws, so a header claiming more is damaged and would take the memory of the device.
    static constexpr uint64_t kDecodeMemoryLimit = 128ull << 20;

    // PNG or JPEG, from a file or from bytes; `name` appears in errors. A picture whose header says its
    // decoding would take more than `memoryLimit` bytes is refused before anything is decoded.
    static Image Load(const std::string& path);
    static Image Decode(std::span<const uint8_t> bytes, const std::string& name, uint64_t memoryLimit = kDecodeMemoryLimit);
    // The bytes decoding would take, read from the header alone; throws as Decode on a header it cannot read.
    static uint64_t DecodeMemory(std::span<const uint8_t> bytes, const std::string& name);

    std::vector<uint8_t> EncodePng() const;
    // Throws Exception naming the file when it cannot be written.
    void WritePng(const std::string& path) const;
};

}  // namespace Platform
