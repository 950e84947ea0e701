#pragma once
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Common/Common/Tween/TweenScaleOneShot0To1/TweenScaleOneShot0To1.h"

namespace MyProject {

class IWorkMixScene;
class TweenSequenceIn;
class WorkVerbPatternMaster;
class WorkVoicePlayer;

namespace Work::UgokinokotobaController {

// A picture named by the mission and the task, the start of its sentence with a blank, and three verb
// buttons in a shuffled order; the child taps the verb that fits and it fills the blank. A wrong tap is
// one miss and never blocks taps; the right one blocks them at once, so it answers the scene once.
class UgokinokotobaController final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    // prefix + mission + "_" + task, numbers without leading zeros.
    static std::string PictureFileName(const std::string& prefix, int missionNumber, int taskNumber);
    // The swaps of the button places for a random value from 0 to 5: each value one of the six orders.
    static std::vector<std::pair<int, int>> Swaps(int randomValue);
    // The verb of the picture and its wrong verbs, in that order. InvalidOperationException when no verb
    // or more than one has the picture, or it names fewer than two wrong verbs of the table.
    static std::vector<const WorkVerbPatternMaster*> Choices(std::span<const WorkVerbPatternMaster> verbs, const std::string& pictureFileName);

    // The verbs the next setups look the picture up in instead of the verb table (a test's rows); kept
    // by the caller while the controller lives.
    void UseVerbs(std::span<const WorkVerbPatternMaster> verbs) { m_verbs = verbs; }

    const std::vector<const WorkVerbPatternMaster*>& Choices() const { return m_choices; }
    const std::string& PictureFileName() const { return m_pictureFileName; }
    Platform::SpriteRenderer* Picture() const { return m_spriteRenderer; }

    std::string m_folderName;
    std::string prefix;
    Platform::Ref<ButtonEvent> m_correctButton;
    Platform::Ref<Platform::TextMesh> m_correctButtonText;
    Platform::Ref<ButtonEvent> m_incorrectButton1;
    Platform::Ref<Platform::TextMesh> m_incorrectButtonText1;
    Platform::Ref<ButtonEvent> m_incorrectButton2;
    Platform::Ref<Platform::TextMesh> m_incorrectButtonText2;
    Platform::Ref<Platform::TextMesh> m_sentenceText;
    Platform::Ref<Platform::TextMesh> m_questionText;
    Platform::Ref<Platform::TextMesh> m_verbText;
    Platform::Ref<TweenScaleOneShot0To1> m_tweenScaleOneShot2;
    std::vector<Platform::Ref<Platform::SpriteRenderer>> m_SpriteRenderers;
    std::vector<Platform::Ref<Platform::Node>> m_listObject;

private:
    void ChangeButtonPosition(int randomValue);
    void ChangePosition(int first, int second);
    Platform::Task<> AnswerAsync(bool isCorrect, Platform::TextMesh* label);

    IWorkMixScene* m_scene = nullptr;
    std::shared_ptr<WorkVoicePlayer> m_voicePlayer;
    std::string m_pictureFileName;
    Platform::SpriteRenderer* m_spriteRenderer = nullptr;
    std::vector<const WorkVerbPatternMaster*> m_choices;
    std::shared_ptr<TweenSequenceIn> m_sequenceIn;
    bool m_isAnswered = false;
    std::optional<std::span<const WorkVerbPatternMaster>> m_verbs;

public:
    PLATFORM_FIELDS(UgokinokotobaController, m_folderName, prefix, m_correctButton, m_correctButtonText, m_incorrectButton1, m_incorrectButtonText1,
                    m_incorrectButton2, m_incorrectButtonText2, m_sentenceText, m_questionText, m_verbText, m_tweenScaleOneShot2, m_SpriteRenderers,
                    m_listObject)
};

}  // namespace Work::UgokinokotobaController
}  // namespace MyProject
