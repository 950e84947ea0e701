#pragma once
#include <memory>
#include <vector>
#include "Base/Master/SentencePatternMaster/Master/Generated/Scripts/Runtime/WorkSentencePatternMasters.h"
#include "Base/Scripts/UI/ResultDialogComponent/ResultDialogComponent.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayerComponent.h"
#include "ComprehensionTest/Common/ResultDialog/PictureWordsResultDialog.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Text/Text.h"
#include "Platform/UI/Image.h"

namespace MyProject::SentenceAdjective {

// The question's pictures in a row, each with its own row's right sentence (the adjective in red); a picture
// reads its sentence while the sentence hops.
class ResultDialog1 final : public Platform::Component {
public:
    using SpritePtr = std::shared_ptr<Platform::Sprite>;
    // Returns at once; the dialog runs until the child closes it. One row per picture.
    void Open(std::vector<SpritePtr> sprites, std::vector<const WorkSentenceAdjective3PatternMaster*> rows);
    void Open(SpritePtr sprite, const WorkSentenceAdjective3PatternMaster& row) { Open(std::vector<SpritePtr>{std::move(sprite)}, {&row}); }
    const std::vector<Platform::Text*>& NameTexts() const { return m_shown->texts; }

private:
    Platform::Ref<WorkVoicePlayerComponent> m_workVoicePlayer;
    Platform::Ref<ResultDialogComponent> m_resultDialogComponent;
    Platform::Ref<Platform::UI::Image> m_spriteImageSource;
    Platform::Ref<Platform::Text> m_nameTextSource;
    float m_layoutSpacing = 0.0f;
    std::shared_ptr<PictureWordsDialogShown> m_shown = std::make_shared<PictureWordsDialogShown>();

public:
    PLATFORM_FIELDS(ResultDialog1, m_workVoicePlayer, m_resultDialogComponent, m_spriteImageSource, m_nameTextSource, m_layoutSpacing)
};

}  // namespace MyProject::SentenceAdjective
