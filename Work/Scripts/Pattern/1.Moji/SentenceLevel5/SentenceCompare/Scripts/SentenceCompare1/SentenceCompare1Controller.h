#pragma once
#include <string>
#include <vector>
#include "Base/Master/Generated/Scripts/Enum/CommonSpriteColorType/CommonSpriteColorType.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/Common/SentencePicture/SentencePictureChoice.h"

namespace MyProject {

class WorkSentenceCompare1PatternMaster;

namespace SentenceCompare::SentenceCompare1 {

// A sentence underlined in a colour and two pictures that differ in one detail, one that fits it; the
// child taps that one. The pictures are shown as stored, never mirrored.
class SentenceCompare1Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    const SentencePictureChoice::Screen& Screen() const { return m_screen; }
    const WorkSentenceCompare1PatternMaster* Row() const { return m_row; }

    std::vector<Platform::Ref<Platform::Node>> m_panels;
    Platform::Ref<Platform::TextMesh> m_sentenceText;
    Platform::Ref<ButtonEvent> m_sentenceButton;
    Platform::Ref<Platform::SpriteRenderer> m_underlineSpriteRenderer;
    float m_underlineSizeOffset = 0;
    std::vector<CommonSpriteColorType> m_underlineColorTypes;

private:
    const WorkSentenceCompare1PatternMaster* m_row = nullptr;
    SentencePictureChoice::Screen m_screen;

public:
    PLATFORM_FIELDS(SentenceCompare1Controller, m_panels, m_sentenceText, m_sentenceButton, m_underlineSpriteRenderer, m_underlineSizeOffset,
                    m_underlineColorTypes)
};

}  // namespace SentenceCompare::SentenceCompare1
}  // namespace MyProject
