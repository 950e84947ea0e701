/*
 * Holds one same-or-different round: the counts drawn, the verdict m_isSame taken from them, and
 * the references to the boards and the two buttons. SetupAsync fills the round's values and
 * connects the buttons, and a tap comes back through AnswerAsync. Boards and IsSame let other code
 * read what setup produced.
 */
#pragma once
#include <array>
#include <vector>
#include "Base/Scripts/Master/CommonSpriteColorMaster/CommonSpriteColorTypeExtensionMethods.h"
#include "Base/Scripts/Master/VoiceMaster/VoiceType.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Common/Common/Component/CommonButton/DifferentButton.h"
#include "Work/Scripts/Common/Common/Component/CommonButton/SameButton.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/Utils/TextAssetsSetting.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberTriangle/Scripts/Common/Board.h"

namespace MyProject {
class IWorkMixScene;
}

namespace MyProject::NumberTriangle::NumberTriangleCompare2 {

// Two triangle-tile shapes: have they the same number of triangles? A coin decides whether the counts are
// drawn alike; the answer follows the counts drawn. The row's tables "tasks" and "patterns", as the other
// compare work's.
class NumberTriangleCompare2Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    const std::vector<Platform::Ref<Board>>& Boards() const { return m_boards; }
    bool IsSame() const { return m_isSame; }

private:
    // The caller decides isCorrect, so no counts are compared here; voiceType is the answer
    // tapped, and button is the one that shows the result.
    Platform::Task<> AnswerAsync(bool isCorrect, VoiceType voiceType, const Platform::Component* button);

    std::vector<Platform::Ref<Board>> m_boards;
    Platform::Ref<SameButton> m_sameButton;
    Platform::Ref<DifferentButton> m_differentButton;
    std::vector<Platform::Ref<TweenSpriteCorrect>> m_tweenSpriteCorrects;
    TextAssetsSetting m_textAssetsSetting;
    std::vector<CommonSpriteColorType> m_colorTypes;

    // Borrowed from the setup data, not owned, and null until SetupAsync has run; AnswerAsync
    // needs it set.
    IWorkMixScene* m_scene = nullptr;
    std::array<int, 2> m_counts{};
    // What TriangleCompare::Draw returned for m_counts, kept to be passed to the right-answer
    // animation.
    int m_larger = 0;
    bool m_isSame = false;

public:
    PLATFORM_FIELDS(NumberTriangleCompare2Controller, m_boards, m_sameButton, m_differentButton, m_tweenSpriteCorrects, m_textAssetsSetting,
                    m_colorTypes)
};

}  // namespace MyProject::NumberTriangle::NumberTriangleCompare2
