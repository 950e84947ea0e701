/*
 * Takes down cameras, raw images and render textures, one at a time, as lists, or as a set through
 * RenderTextureUtils. The list forms run the single form on every slot through Each. Objects that
 * refer to a texture are detached from it before it is released.
 */
#include "Work/Scripts/Common/Common/Utils/RenderTextureTeardown.h"

#include "Platform/Core/Node.h"
#include "Platform/Render/Camera.h"
#include "Platform/Render/RenderTexture.h"
#include "Platform/UI/RawImage.h"

namespace MyProject {

namespace {
template <class T, class One>
void Each(std::vector<T>* items, One one) {
    // A null list is passed over like an empty one. Slots are set to null but not removed, so the
    // list keeps its length and indices.
    if (!items) return;
    for (T& item : *items) {
        one(item);
        item = nullptr;
    }
}
}  // namespace

void CameraExtensionMethods::TeardownRenderTextureIfNotNull(const Platform::Ref<Platform::Camera>& camera) {
    // The caller's Ref is const and is not cleared here; a repeated call stops at this test
    // because a Ref reads empty once its object is destroyed.
    if (!camera) return;
    camera->SetEnabled(false);
    // Disabling and detaching need the live component, so Destroy comes last.
    camera->SetTargetTexture(nullptr);
    Platform::Destroy(camera.Get());
}

void CameraExtensionMethods::TeardownRenderTextureIfNotNull(std::vector<Platform::Ref<Platform::Camera>>* cameras) {
    Each(cameras, [](const Platform::Ref<Platform::Camera>& camera) { TeardownRenderTextureIfNotNull(camera); });
}

void RawImageExtensionMethods::TeardownRenderTextureIfNotNull(const Platform::Ref<Platform::RawImage>& rawImage) {
    if (!rawImage) return;
    rawImage->SetTexture(nullptr);
    Platform::Destroy(rawImage.Get());
}

void RawImageExtensionMethods::TeardownRenderTextureIfNotNull(std::vector<Platform::Ref<Platform::RawImage>>* rawImages) {
    Each(rawImages, [](const Platform::Ref<Platform::RawImage>& rawImage) { TeardownRenderTextureIfNotNull(rawImage); });
}

void RenderTextureExtensionMethods::TeardownRenderTextureIfNotNull(std::shared_ptr<Platform::RenderTexture>& texture) {
    if (!texture) return;
    // Release acts on the texture itself, so other holders of the shared pointer lose its contents
    // too; reset drops only the caller's share.
    texture->Release();
    texture.reset();
}

void RenderTextureExtensionMethods::TeardownRenderTextureIfNotNull(std::vector<std::shared_ptr<Platform::RenderTexture>>* textures) {
    Each(textures, [](std::shared_ptr<Platform::RenderTexture>& texture) { TeardownRenderTextureIfNotNull(texture); });
}

void RenderTextureUtils::Teardown(const Platform::Ref<Platform::Camera>& camera, const Platform::Ref<Platform::RawImage>& rawImage, std::shared_ptr<Platform::RenderTexture>& texture) {
    CameraExtensionMethods::TeardownRenderTextureIfNotNull(camera);
    RawImageExtensionMethods::TeardownRenderTextureIfNotNull(rawImage);
    // The texture goes last, when the camera no longer targets it and the raw image no longer
    // shows it.
    RenderTextureExtensionMethods::TeardownRenderTextureIfNotNull(texture);
}

}  // namespace MyProject
