#pragma once
#include <memory>
#include <vector>
#include "Platform/Core/Ref.h"

namespace Platform {
class Camera;
class RawImage;
class RenderTexture;
}  // namespace Platform

// Teardown of what a solid work made for its render textures. Null or destroyed objects are passed
// over, so a work destroyed before its set-up finished tears down only what exists; the array forms
// empty every slot, so a second teardown does nothing more.
namespace MyProject {

namespace CameraExtensionMethods {
// Disables the camera, clears its target and destroys the camera component.
void TeardownRenderTextureIfNotNull(const Platform::Ref<Platform::Camera>& camera);
void TeardownRenderTextureIfNotNull(std::vector<Platform::Ref<Platform::Camera>>* cameras);
}  // namespace CameraExtensionMethods

namespace RawImageExtensionMethods {
// Clears the raw image's texture and destroys the raw image component.
void TeardownRenderTextureIfNotNull(const Platform::Ref<Platform::RawImage>& rawImage);
void TeardownRenderTextureIfNotNull(std::vector<Platform::Ref<Platform::RawImage>>* rawImages);
}  // namespace RawImageExtensionMethods

namespace RenderTextureExtensionMethods {
// Releases the texture's device memory and lets go of it.
void TeardownRenderTextureIfNotNull(std::shared_ptr<Platform::RenderTexture>& texture);
void TeardownRenderTextureIfNotNull(std::vector<std::shared_ptr<Platform::RenderTexture>>* textures);
}  // namespace RenderTextureExtensionMethods

namespace RenderTextureUtils {
// The camera, the raw image and the texture, in that order.
void Teardown(const Platform::Ref<Platform::Camera>& camera, const Platform::Ref<Platform::RawImage>& rawImage, std::shared_ptr<Platform::RenderTexture>& texture);
}  // namespace RenderTextureUtils

}  // namespace MyProject
