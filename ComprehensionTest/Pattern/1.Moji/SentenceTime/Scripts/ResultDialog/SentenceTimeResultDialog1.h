#pragma once
#include <memory>
#include <vector>
#include "Base/Scripts/UI/ResultDialogComponent/ResultDialogComponent.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayerComponent.h"
#include "ComprehensionTest/Common/ResultDialog/PictureWordsResultDialog.h"
#include "ComprehensionTest/Pattern/1.Moji/SentenceTime/Scripts/SetupData/SentenceTimeSetupData.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Text/Text.h"
#include "Platform/UI/Image.h"

namespace MyProject::SentenceTime {

// The question's picture with its right sentence, time word and verb in red; the picture reads the sentence.
class ResultDialog1 final : public Platform::Component {
public:
    using SpritePtr = std::shared_ptr<Platform::Sprite>;
    // Returns at once; the dialog runs until the child closes it. Picture i belongs to row i.
    void Open(std::vector<SpritePtr> sprites, std::vector<const PatternRow*> patternMasters);
    void Open(const SpritePtr& sprite, const PatternRow& patternMaster);
    const PictureWordsDialogShown& Shown() const { return *m_shown; }
    // The right sentence of a row as the dialog shows it.
    static std::string RightSentence(const PatternRow& row);

private:
    Platform::Ref<WorkVoicePlayerComponent> m_workVoicePlayer;
    Platform::Ref<ResultDialogComponent> m_resultDialogComponent;
    Platform::Ref<Platform::UI::Image> m_spriteImageSource;
    Platform::Ref<Platform::Text> m_nameTextSource;
    float m_layoutSpacing = 420.0f;
    std::shared_ptr<PictureWordsDialogShown> m_shown = std::make_shared<PictureWordsDialogShown>();

public:
    PLATFORM_FIELDS(ResultDialog1, m_workVoicePlayer, m_resultDialogComponent, m_spriteImageSource, m_nameTextSource, m_layoutSpacing)
};

}  // namespace MyProject::SentenceTime
