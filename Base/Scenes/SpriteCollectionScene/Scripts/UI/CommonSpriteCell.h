#pragma once
#include <memory>
#include "Base/Scenes/SpriteCollectionScene/Scripts/UI/CommonSpriteCellGridView.h"
#include "Base/Scripts/System/ReusableAssetLoader/ReusableAssetLoaderFromAssetBundle.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/UI/TweenExtensions/TweenTextInOut.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/Sprite.h"
#include "Platform/Resources/TextAsset.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/UILineRenderer.h"

namespace MyProject {

// One picture of the collection: the picture and its outline in the visible or the hidden look, and
// the anchor the name pops above.
class CommonSpriteCell final : public CellBase<std::shared_ptr<const SpriteCollectionData>, CommonSpriteCellGridViewContext> {
public:
    void UpdateContent(const std::shared_ptr<const SpriteCollectionData>& data) override;
    // The scene's name pop while this cell is the tapped one; a recycled cell stops it.
    void SetTweenTextInOut(TweenTextInOut* tweenTextInOut) { m_tweenTextInOut.Reset(tweenTextInOut); }
    void ForgetTweenTextInOut() { m_tweenTextInOut.Reset(nullptr); }
    Platform::RectTransform* NameTextParent() const { return m_nameTextParent.Get(); }
    const SpriteCollectionData* Data() const { return m_spriteCollectionData.get(); }

protected:
    void Awake() override;

private:
    Platform::Task<void> LoadAsync(std::shared_ptr<const SpriteCollectionData> data);

    Platform::Ref<ButtonEvent> m_button;
    Platform::Ref<Platform::Node> m_visibleBase;
    Platform::Ref<Platform::Node> m_invisibleBase;
    Platform::Ref<Platform::UI::Image> m_visibleImage;
    Platform::Ref<Platform::UILineRenderer> m_uiLineRenderer;
    Platform::Ref<Platform::RectTransform> m_nameTextParent;

    std::unique_ptr<ReusableAssetLoaderFromAssetBundle<Platform::Sprite>> m_spriteLoader;
    std::unique_ptr<ReusableAssetLoaderFromAssetBundle<Platform::TextAsset>> m_textAssetLoader;
    std::shared_ptr<const SpriteCollectionData> m_spriteCollectionData;
    Platform::Ref<TweenTextInOut> m_tweenTextInOut;

public:
    PLATFORM_FIELDS(CommonSpriteCell, m_button, m_visibleBase, m_invisibleBase, m_visibleImage, m_uiLineRenderer, m_nameTextParent)
};

}  // namespace MyProject
