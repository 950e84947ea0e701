#pragma once
#include <memory>
#include <string>
#include <vector>
#include <glm/vec2.hpp>
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"
#include "Work/Scripts/Common/Common/CommonLayout/LayoutArea.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButtonWithCheckmark.h"

namespace MyProject {

class ILoadableSprite;
class IWorkMixScene;
class WorkMixPatternSetupData;
class WorkVoicePlayer;

// Picture buttons that all show one picture but one, which shows another; the child taps the odd one.
// Not a work of its own: a work's controller picks the two pictures and the count and hands the task
// over. The core lays the buttons out, sets its kind's title and judges every tap up to the host's answer.
class SelectDifferentSpriteCoreController final : public Sorvel::CacheableBehaviour {
public:
    static constexpr const char* kKind = "SelectDifferentSpriteCore";

    // Completes once the screen stands and the title is set, without waiting for an answer. The pictures
    // are told apart by identity: `incorrectSpriteMaster` (the right answer) must be another object than
    // `correctSpriteMaster`. A row that also carries a voice file speaks it when its button is tapped.
    // ArgumentOutOfRangeException for a count below 1; InvalidOperationException when the layout table
    // has no layout of that many places within the core's area.
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData, const ILoadableSprite* correctSpriteMaster,
                                const ILoadableSprite* incorrectSpriteMaster, std::string correctName, std::string incorrectName, int totalCount);

    // The buttons in layout order; entry i of the picture list belongs to button i.
    const std::vector<SpriteButtonWithCheckmark*>& Buttons() const { return m_buttons; }

    Platform::Ref<SpriteButtonWithCheckmark> m_spriteButtonSource;
    glm::vec2 m_layoutSpacing{3.2f, 3.2f};
    LayoutArea m_maxColumnRowData{4, 2};
    PLATFORM_FIELDS(SelectDifferentSpriteCoreController, m_spriteButtonSource, m_layoutSpacing, m_maxColumnRowData)

private:
    Platform::Task<> AnswerAsync(int index, SpriteButtonWithCheckmark* button);

    IWorkMixScene* m_scene = nullptr;
    std::shared_ptr<WorkVoicePlayer> m_voicePlayer;
    const ILoadableSprite* m_incorrect = nullptr;
    std::vector<const ILoadableSprite*> m_pictures;
    std::vector<SpriteButtonWithCheckmark*> m_buttons;
};

}  // namespace MyProject
