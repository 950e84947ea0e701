#pragma once
#include <memory>
#include <string>
#include <vector>
#include <glm/vec2.hpp>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Text/TextMesh.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Work/Scripts/Common/Common/CommonLayout/LayoutArea.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButtonWithCheckmark.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/SelectWantedSprite/Scripts/Common/WantedDraw.h"

namespace MyProject {
class IWorkMixScene;
class TextToSpeechPlayer;
}  // namespace MyProject

namespace MyProject::SelectWantedSprite1 {

// A sentence about one picture of a wanted group (spoken from its button) over pictures of the group,
// look-alikes among them; the child taps the one it describes. The right picture stays, moves to the
// middle and grows while the sentence is spoken again.
class SelectWantedSprite1Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    static SelectWantedSprite::Needs Needs();

    // The pictures in screen order; entry i belongs to button i.
    const SelectWantedSprite::Pictures& Shown() const { return m_shown; }

    Platform::Ref<Platform::TextMesh> m_descriptionText;
    Platform::Ref<ButtonEvent> m_voiceButton;
    Platform::Ref<SpriteButtonWithCheckmark> m_spriteButtonSource;
    glm::vec2 m_layoutSpacing{3.7f, 3.3f};
    LayoutArea m_maxColumnRowData{4, 2};
    float m_correctSpriteButtonScale = 1.6f;
    PLATFORM_FIELDS(SelectWantedSprite1Controller, m_descriptionText, m_voiceButton, m_spriteButtonSource, m_layoutSpacing, m_maxColumnRowData,
                    m_correctSpriteButtonScale)

private:
    Platform::Task<> AnswerAsync(int index, SpriteButtonWithCheckmark* button);
    // Ends with the speech, when a drag or a work voice stops it, or after the longest a sentence takes.
    Platform::Task<> SpeakOnceAsync(std::string sentence);

    const WantedSpriteMaster* m_right = nullptr;
    SelectWantedSprite::Pictures m_shown;
    IWorkMixScene* m_scene = nullptr;
    std::shared_ptr<TextToSpeechPlayer> m_speech;
    std::vector<SpriteButtonWithCheckmark*> m_buttons;
};

}  // namespace MyProject::SelectWantedSprite1
