#pragma once
#include <memory>
#include <string>
#include <vector>
#include "Base/Scripts/MyProject.MojiDevTool/StrokeOrder/StrokeOrderSpriteRenderer.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/DrawCharacterComponent/DrawCharacterComponent.h"

namespace MyProject {

class WorkMixPatternSetupData;

// One character written by hand beside its stroke-order model. The canvas judges the drawing and
// ends the task; this core gives the model's hop and the character's voice as the right answer.
class DrawCharacterCoreController final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    // A kana work's row: the task writes the kana of the row's "script" whose number is the task id
    // (1 is あ or ア).
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    // rivals: the characters the drawing is told apart from; without them the recogniser's wide
    // threshold decides alone.
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData, std::string character, bool isKanji, bool isForceSuccess,
                                std::vector<std::string> rivals = {});
    // The task of a work that writes one kana with its model: the row's title ({kana}), then the kana
    // told apart from every other plain kana of its script.
    Platform::Task<> SetupKanaTaskAsync(const WorkMixPatternSetupData& setupData, std::string kana);

    Platform::Ref<DrawCharacterComponent> m_drawCharacterComponent;
    Platform::Ref<ButtonEvent> m_sampleButton;
    Platform::Ref<StrokeOrderSpriteRenderer> m_strokeOrderSpriteRenderer;
    Platform::Ref<Platform::TextMesh> m_sampleText;
    Platform::Ref<TweenSpriteCorrect> m_tweenSpriteCorrect;

private:
    // A kanji has no voice of its own here.
    void PlayVoice();
    Platform::Task<> PlayCorrectAsync();

    std::shared_ptr<WorkMixPatternSetupData> m_setupData;
    std::string m_character;
    bool m_isKanji = false;

public:
    PLATFORM_FIELDS(DrawCharacterCoreController, m_drawCharacterComponent, m_sampleButton, m_strokeOrderSpriteRenderer, m_sampleText,
                    m_tweenSpriteCorrect)
};

}  // namespace MyProject
