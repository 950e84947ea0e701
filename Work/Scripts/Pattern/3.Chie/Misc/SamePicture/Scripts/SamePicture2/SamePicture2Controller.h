#pragma once
#include <vector>
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Work/Scripts/Common/Common/CommonLayout/LayoutArea.h"
#include "Work/Scripts/Common/Common/Component/CommonButton/DifferentButton.h"
#include "Work/Scripts/Common/Common/Component/CommonButton/SameButton.h"
#include "Work/Scripts/Pattern/3.Chie/SamplePictureMaze/Scripts/Common/SamplePictureChoice.h"

namespace MyProject {
enum class VoiceType : int;
}

namespace MyProject::SamePicture::SamePicture2 {

// The same window of a pair's pictures three times: one picture thrice, or one of them the other; the
// child answers with the same or the different button. The first task of each fifty is all the same.
// Tables "tasks" and "patterns" (the pairs).
class SamePicture2Controller final : public SamplePictureChoice {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

private:
    Platform::Task<> AnswerAsync(bool isCorrect, const Platform::Component* button, VoiceType voiceType);
    // What hops or shakes with an answer: all three when they are the same, else the odd one.
    std::vector<Platform::SpriteRenderer*> Shown() const;

    std::vector<Platform::SpriteRenderer*> m_pictures;
    bool m_isSame = false;
    int m_oddIndex = -1;

    Platform::Ref<Platform::SpriteRenderer> m_spriteTransformSource;
    Platform::Ref<SameButton> m_sameButton;
    Platform::Ref<DifferentButton> m_differentButton;
    LayoutArea m_maxColumnRowData{3, 2};
    float m_layoutSpacing = 4.4f;

public:
    PLATFORM_FIELDS_BASE(SamePicture2Controller, SamplePictureChoice, m_spriteTransformSource, m_sameButton, m_differentButton, m_maxColumnRowData,
                         m_layoutSpacing)
};

}  // namespace MyProject::SamePicture::SamePicture2
