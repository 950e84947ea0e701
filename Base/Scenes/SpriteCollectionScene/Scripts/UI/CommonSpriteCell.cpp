/*
 * Fills one recycled grid cell with a picture and its outline. UpdateContent switches the cell to
 * new data and starts LoadAsync without awaiting it, so several loads can overlap on one cell. The
 * data pointer held by the cell tells which of them still counts: a load that finds another
 * pointer there drops its result. Taps read that same pointer and go out through the grid's shared
 * context.
 */
#include "Base/Scenes/SpriteCollectionScene/Scripts/UI/CommonSpriteCell.h"
#include <exception>
#include <string>
#include <utility>
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/System/SpriteOutline/JsonCommonSpriteOutlineData.h"
#include "Packages/Sorvel.GZipCompressor/Runtime/GZipCompressor.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(CommonSpriteCell, CommonSpriteCell);

namespace {
// The id is appended directly, so the trailing slash is needed: id "abc" gives
// "TextAsset/common_sprite_outline_data/abc.bytes".
const std::string kOutlineFolder = "TextAsset/common_sprite_outline_data/";

// A file the bundles do not hold answers nothing; only a cancellation passes through.
template <class T>
Platform::Task<std::shared_ptr<T>> LoadOrNullAsync(ReusableAssetLoaderFromAssetBundle<T>& loader, const Platform::Component* owner, std::string path) {
    try {
        Platform::Task<std::shared_ptr<T>> load = loader.LoadAsync(owner, std::move(path));
        co_return co_await std::move(load);
    } catch (const Platform::OperationCanceledException&) {
        // Handlers are tried from the top, so cancellation has to be named before the general
        // handler.
        throw;
    } catch (const std::exception&) {
        co_return nullptr;
    }
}
}  // namespace

void CommonSpriteCell::Awake() {
    if (auto* button = m_button.Get()) {
        // Set once in Awake; the data is read at the tap, so a recycled cell reports what it shows
        // now.
        button->SetOnClick([this] {
            auto* context = Context();
            if (context && context->OnClick && m_spriteCollectionData) context->OnClick(*m_spriteCollectionData, this);
        });
    }
}

void CommonSpriteCell::UpdateContent(const std::shared_ptr<const SpriteCollectionData>& data) {
    // Compares the pointer, not the contents: the same object again causes no reload.
    if (data == m_spriteCollectionData) return;
    m_spriteCollectionData = data;
    if (!m_spriteLoader) m_spriteLoader = std::make_unique<ReusableAssetLoaderFromAssetBundle<Platform::Sprite>>();
    if (!m_textAssetLoader) m_textAssetLoader = std::make_unique<ReusableAssetLoaderFromAssetBundle<Platform::TextAsset>>();

    const bool isVisible = data && data->IsVisible();
    if (auto* node = m_visibleBase.Get()) node->SetActive(isVisible);
    // Null data hides both looks, not just the visible one.
    if (auto* node = m_invisibleBase.Get()) node->SetActive(data && !isVisible);
    // The name stays with the picture it names.
    if (auto* pop = m_tweenTextInOut.Get()) pop->Stop();
    m_tweenTextInOut.Reset(nullptr);
    if (data) LoadAsync(data).Forget();
}

Platform::Task<void> CommonSpriteCell::LoadAsync(std::shared_ptr<const SpriteCollectionData> data) {
    Platform::Ref<CommonSpriteCell> self(this);
    auto* image = m_visibleImage.Get();
    auto* line = m_uiLineRenderer.Get();
    // Switched off before the load, so the previous picture never stands in for the new one.
    if (image) image->SetEnabled(false);
    if (line) line->SetEnabled(false);
    const CommonSpriteMaster* master = data->CommonSpriteMaster();
    if (!master) co_return;

    Platform::Task<std::shared_ptr<Platform::Sprite>> sprite = LoadOrNullAsync(*m_spriteLoader, this, master->SpritePath());
    // Outlines are optional content: a picture without one shows no polyline.
    Platform::Task<std::shared_ptr<Platform::TextAsset>> outline =
        LoadOrNullAsync(*m_textAssetLoader, this, kOutlineFolder + master->CommonSpriteId() + ".bytes");
    std::shared_ptr<Platform::Sprite> picture = co_await std::move(sprite);
    std::shared_ptr<Platform::TextAsset> file = co_await std::move(outline);
    // The cell may be gone or hold other data after the waits; image and line were fetched before
    // them and must not be touched ahead of this check.
    if (!self || m_spriteCollectionData != data) co_return;
    if (image && picture) {
        image->SetSprite(std::move(picture));
        image->SetEnabled(true);
    }
    if (!file || !line) co_return;
    const std::string json = Sorvel::GZipCompressor::Decompress(file->bytes(), file->Name());
    line->SetPoints(JsonCommonSpriteOutlineData::FromJson(json).GetPoints());
    line->SetEnabled(true);
}

}  // namespace MyProject
