#pragma once
#include <memory>

namespace Platform {
class Texture2D;
}

namespace MyProject {

// The one paint texture every handwriting canvas draws into. It belongs to the running engine: made on
// first use, released with the engine (or by Dispose), so each test starts with none.
class PaintTextureManager final {
public:
    PaintTextureManager() = delete;

    static constexpr int TEXTURE_SIZE = 512;

    static Platform::Texture2D& Texture();
    // A new 512 x 512 RGBA texture, no mipmaps, bilinear, clamped; also for textures of the same kind.
    static std::shared_ptr<Platform::Texture2D> CreateTexture2D();
    static std::shared_ptr<Platform::Texture2D> SharedTexture();
    static bool IsInitialize();
    static void Dispose();
};

}  // namespace MyProject
