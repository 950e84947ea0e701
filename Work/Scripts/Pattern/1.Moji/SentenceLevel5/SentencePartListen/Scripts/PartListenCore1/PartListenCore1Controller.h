#pragma once
#include <memory>
#include <string>
#include <vector>
#include <glm/vec2.hpp>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayerComponent.h"
#include "Platform/Physics/BoxCollider2D.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Common/Common/Component/CircleLineRenderer/CircleLineRenderer.h"
#include "Work/Scripts/Common/Common/Component/ListenButton/ListenButton.h"
#include "Work/Scripts/Common/Common/Tween/TweenScaleOneShot0To1/TweenScaleOneShot0To1.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"

namespace MyProject {
class IWorkMixScene;
class TweenSequenceIn;
}  // namespace MyProject

namespace MyProject::PartListenCore::PartListenCore1 {

// What one task shows: the word or sentence, the right part of the picture and the voice.
struct PartListenTask {
    std::string sentence;
    glm::vec2 offset{};
    glm::vec2 size{};
    std::string spritePath;
    std::string voiceFileName;
};

// A listen button over a large picture that stays hidden until the word or sentence has been heard
// to its end; the child then taps the part it names. A tap elsewhere on the picture is a miss with no
// more than the sound; the right one rings the part, shows the sentence and reads it.
// Its rows say where a task comes from ("source"): the select-the-part rows (a word) or the
// sentence-part rows (a sentence).
class PartListenCore1Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    // Builds the screen of one task; completes when it is built.
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData, PartListenTask task);

    // A word longer than maxLength characters breaks at each double space; a shorter one stays on one line.
    static std::string WordLines(const std::string& name, int maxLength);

    const PartListenTask& Task() const { return m_task; }
    // The picture is in and takes taps: the word has been heard to its end.
    bool IsRevealed() const { return m_correctBoxCollider2D->Enabled(); }

    Platform::Ref<Platform::SpriteRenderer> m_spriteRenderer;
    Platform::Ref<ButtonEvent> m_correctButton;
    Platform::Ref<Platform::BoxCollider2D> m_correctBoxCollider2D;
    Platform::Ref<ButtonEvent> m_incorrectButton;
    std::vector<Platform::Ref<CircleLineRenderer>> m_circleLineRenderers;
    Platform::Ref<TweenScaleOneShot0To1> m_tweenScaleOneShot2;
    Platform::Ref<Platform::TextMesh> m_sentenceText;
    Platform::Ref<ListenButton> m_listenButton;
    Platform::Ref<TweenSpriteCorrect> m_tweenSpriteCorrect;
    Platform::Ref<WorkVoicePlayerComponent> m_workVoicePlayer;
    float m_circleSizeOffset = 0.25f;

private:
    Platform::Task<> AnswerAsync(bool isCorrect);
    void SetButtonsEnabled(bool enabled);
    void Reveal();

    IWorkMixScene* m_scene = nullptr;
    PartListenTask m_task;
    std::shared_ptr<TweenSequenceIn> m_listenEntrance;

public:
    PLATFORM_FIELDS(PartListenCore1Controller, m_spriteRenderer, m_correctButton, m_correctBoxCollider2D, m_incorrectButton, m_circleLineRenderers,
                    m_tweenScaleOneShot2, m_sentenceText, m_listenButton, m_tweenSpriteCorrect, m_workVoicePlayer, m_circleSizeOffset)
};

}  // namespace MyProject::PartListenCore::PartListenCore1
