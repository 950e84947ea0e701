/*
 * Declares the drag exercise and the state its two coroutines share. The public references and
 * spacings are supplied from outside before SetupAsync runs; SetupAsync then fills the private
 * members, and AnswerAsync relies on them being set.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/FindSameCategory/SameCategoryTable.h"
#include "Base/Scripts/UI/TweenExtensions/TweenTextInOut.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Common/Common/Component/Draggable/DraggableSpriteCard.h"
#include "Work/Scripts/Common/Common/Tween/CharTweenerJump/CharTweenerJump.h"
#include "Work/Scripts/Common/Common/Tween/CorrectPlayer/CorrectPlayerBase.h"

namespace MyProject {

// Forward declarations are enough, as the class holds only a raw pointer and a shared_ptr to these
// types.
class IWorkMixScene;
class WorkVoicePlayer;

// Three pictures of one group on one side, up to four picture cards on the other, one of them of the
// samples' group; the child drags that card onto the samples. A wrong card is one miss and goes back.
class FindSameCategory2Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    static constexpr int SAMPLE_COLUMNS = 2;
    // Four cards make a block of two by two.
    static constexpr int CARD_COLUMNS = 2;

    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    Platform::Ref<Platform::TextMesh> m_messageText;
    Platform::Ref<CharTweenerJump> m_charTweenerJump;
    Platform::Ref<TweenTextInOut> m_tweenTextInOut;
    Platform::Ref<Platform::SpriteRenderer> m_sampleSpritePanelSource;
    Platform::Ref<DraggableSpriteCard> m_spriteCardSource;
    // Entries may be empty; AnswerAsync skips those.
    std::vector<Platform::Ref<CorrectPlayerBase>> m_correctPlayers;
    // Used for both axes: glm::vec2(2.6f) gives 2.6 across and 2.6 down.
    float m_sampleSpritePanelLayoutSpacing = 2.6f;
    float m_spriteCardLayoutSpacing = 2.6f;
    // Lists the public fields by name; the private members are run-time state and stay out of it.
    PLATFORM_FIELDS(FindSameCategory2Controller, m_messageText, m_charTweenerJump, m_tweenTextInOut, m_sampleSpritePanelSource, m_spriteCardSource,
                    m_correctPlayers, m_sampleSpritePanelLayoutSpacing, m_spriteCardLayoutSpacing)

private:
    Platform::Task<> AnswerAsync(DraggableSpriteCard* card);

    FindSameCategory::Tables m_tables;
    // Null until SetupAsync has drawn a group; AnswerAsync dereferences it without a test.
    const CommonSpriteSubCategoryMaster* m_group = nullptr;
    // choices[i] belongs to m_cards[i] and samples[i] to m_samplePanels[i].
    FindSameCategory::Problem m_problem;
    std::vector<Platform::SpriteRenderer*> m_samplePanels;
    std::vector<DraggableSpriteCard*> m_cards;
    IWorkMixScene* m_scene = nullptr;
    std::shared_ptr<WorkVoicePlayer> m_voicePlayer;
};

}  // namespace MyProject
