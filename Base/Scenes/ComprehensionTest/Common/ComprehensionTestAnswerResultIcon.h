#pragma once
#include <memory>
#include "Base/Master/Generated/Scripts/Enum/CommonSpriteColorType/CommonSpriteColorType.h"
#include "Base/Scenes/ComprehensionTest/Common/UIResultCellItemBase.h"
#include "Platform/Core/Color.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/Sprite.h"
#include "Platform/Core/Serialization/AssetRef.h"

namespace Platform {
class SpriteRenderer;
namespace UI {
class Image;
}
}  // namespace Platform

namespace MyProject {

// The three mark pictures: right (green), partly right (blue), wrong (orange); no picture otherwise.
class ComprehensionTestAnswerResultIconSetting final {
public:
    std::shared_ptr<Platform::Sprite> GetSprite(ComprehensionTestAnswerResultType answerResultType) const;
    // Not answered (or an unknown value): fully transparent black.
    static Platform::Color GetColor(ComprehensionTestAnswerResultType answerResultType);

private:
    Platform::AssetRef<Platform::Sprite> m_correctSprite;
    Platform::AssetRef<Platform::Sprite> m_partiallyCorrectSprite;
    Platform::AssetRef<Platform::Sprite> m_incorrectSprite;

public:
    PLATFORM_RECORD(ComprehensionTestAnswerResultIconSetting, m_correctSprite, m_partiallyCorrectSprite, m_incorrectSprite)
};

// The mark of one answer, on a UI image (result cells, the test scene's column) or on a sprite renderer
// (question screens).
class ComprehensionTestAnswerResultIcon final : public UIResultCellItemBase, public ISetup<ComprehensionTestAnswerResultType> {
public:
    using UIResultCellItemBase::Setup;
    void Setup(const ComprehensionTestAnswerResultType& answerResultType) override;

    const ComprehensionTestAnswerResultIconSetting& Setting() const { return m_setting; }

protected:
    void DoSetup(const IComprehensionTestWorkPatternResultData& data) override { Setup(data.AnswerResultType()); }

private:
    ComprehensionTestAnswerResultIconSetting m_setting;
    Platform::Ref<Platform::UI::Image> m_imageCache;
    Platform::Ref<Platform::SpriteRenderer> m_spriteRendererCache;
    bool m_isCached = false;
    PLATFORM_FIELDS(ComprehensionTestAnswerResultIcon, m_setting)
};

}  // namespace MyProject
