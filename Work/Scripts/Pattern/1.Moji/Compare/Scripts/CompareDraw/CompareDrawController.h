#pragma once
#include <memory>
#include <string>
#include <vector>
#include "Base/Scripts/Master/Framework/MasterTableObject.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Common/Common/Tween/CharTweenerJump/CharTweenerJump.h"
#include "Work/Scripts/Common/Common/Tween/CharTweenerScale/CharTweenerScale.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/DrawCharacterComponent/DrawCharacterComponent.h"
#include "Work/Scripts/Pattern/1.Moji/Compare/Scripts/CompareDraw/TextSprite.h"

namespace MyProject {

class CompareSpriteMaster;
class WorkCompareSelectMaster;
class WorkMixPatternSetupData;
class WorkVoicePlayer;

namespace CompareDraw {

// The opposite word with one kana as an aqua circle, written by hand: the handwriting canvas tells it
// apart from two other plain hiragana and answers the host itself after this screen's feedback.
class CompareDrawController final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    // In place of the row's "tasks"; checked as the row's are.
    void SetMasterTable(std::shared_ptr<const MasterTableObject<WorkCompareSelectMaster>> table);

    // The circle's place in the answer word: the first place of its kana, where the pop plays too.
    int HiddenIndex() const { return m_hiddenIndex; }
    const std::string& CorrectCharacter() const { return m_correctCharacter; }

    Platform::Ref<DrawCharacterComponent> m_drawCharacterComponent;
    Platform::Ref<CharTweenerScale> m_charTweenerScale;
    Platform::Ref<CharTweenerJump> m_charTweenerJump;
    Platform::Ref<TweenSpriteCorrect> m_tweenSpriteCorrect;
    Platform::Ref<CompareDraw::TextSprite> m_firstTextSprite;
    Platform::Ref<CompareDraw::TextSprite> m_secondTextSprite;
    Platform::Ref<Platform::TextMesh> m_sampleText;

private:
    Platform::Task<> PlayCorrectAsync();

    // Kept for the voices' stop target: the feedback outlives the setup call.
    std::shared_ptr<WorkMixPatternSetupData> m_setupData;
    std::shared_ptr<WorkVoicePlayer> m_workVoicePlayer;
    std::shared_ptr<const MasterTableObject<WorkCompareSelectMaster>> m_masterTable;
    // Entry 0 the given word, entry 1 the answer word.
    std::vector<const CompareSpriteMaster*> m_pair;
    int m_hiddenIndex = 0;
    std::string m_correctCharacter;

public:
    PLATFORM_FIELDS(CompareDrawController, m_drawCharacterComponent, m_charTweenerScale, m_charTweenerJump, m_tweenSpriteCorrect, m_firstTextSprite,
                    m_secondTextSprite, m_sampleText)
};

}  // namespace CompareDraw

}  // namespace MyProject
