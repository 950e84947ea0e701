#pragma once
#include <memory>
#include <string>
#include <vector>
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Common/Common/Tween/TweenScaleOneShot0To1/TweenScaleOneShot0To1.h"
#include "Work/Scripts/Common/DrawCharacterComponent/DrawCharacterComponent.h"

namespace MyProject {
class WorkMixPatternSetupData;
}

namespace MyProject::SelectPairHiragana5 {

// A sample kana of the task row, drawn without repeats, and the kana of the same reading in the
// other script written by hand on the canvas, told apart from every kana of the row in that script.
// The captions name the two scripts (the row's "hiragana_name" and "katakana_name"); the title is the
// row's, by the answer's script.
class SelectPairHiragana5Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    const std::string& Sample() const { return m_beforeCharacter; }
    const std::string& Answer() const { return m_afterCharacter; }
    const std::vector<std::string>& Candidates() const { return m_candidates; }

    Platform::Ref<DrawCharacterComponent> m_drawCharacterComponent;
    Platform::Ref<TweenScaleOneShot0To1> m_tweenScaleOneShot2;
    Platform::Ref<ButtonEvent> m_characterButton;
    Platform::Ref<Platform::TextMesh> m_beforeHeaderText;
    Platform::Ref<Platform::TextMesh> m_beforeCharacterText;
    Platform::Ref<Platform::TextMesh> m_afterHeaderText;
    Platform::Ref<Platform::TextMesh> m_afterCharacterText;
    Platform::Ref<Platform::TextMesh> m_sampleText;
    Platform::Ref<Platform::TextMesh> m_questionText;

private:
    Platform::Task<> PlayCorrectAsync();

    // Kept for the voices' stop target: the feedback outlives the setup call.
    std::shared_ptr<WorkMixPatternSetupData> m_setupData;
    std::string m_beforeCharacter;
    std::string m_afterCharacter;
    std::vector<std::string> m_candidates;

public:
    PLATFORM_FIELDS(SelectPairHiragana5Controller, m_drawCharacterComponent, m_tweenScaleOneShot2, m_characterButton, m_beforeHeaderText,
                    m_beforeCharacterText, m_afterHeaderText, m_afterCharacterText, m_sampleText, m_questionText)
};

}  // namespace MyProject::SelectPairHiragana5
