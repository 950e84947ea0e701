#pragma once
#include <cstdint>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Base/Scripts/Work/Input/SingleTouchEvent.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"

namespace MyProject {
class IWorkMixScene;
}

namespace MyProject::WisdomRotateSprite3 {

// A sample picture at one angle and a copy at another: the child turns the copy with a finger round its
// middle until it matches the sample within a few degrees. Nothing is wrong; the match ends the task.
class WisdomRotateSprite3Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    Platform::Ref<Sorvel::SingleTouchEvent> m_singleTouchEvent;
    Platform::Ref<Platform::SpriteRenderer> m_sampleSpriteRenderer;
    Platform::Ref<Platform::SpriteRenderer> m_controlSpriteRenderer;
    // Its local position is the middle the finger turns the copy round.
    Platform::Ref<Platform::Node> m_controlArea;
    Platform::Ref<TweenSpriteCorrect> m_tweenSpriteCorrect;
    Platform::Ref<TweenCheckmark> m_tweenCheckmark;
    float m_threshold = 5.0f;
    PLATFORM_FIELDS(WisdomRotateSprite3Controller, m_singleTouchEvent, m_sampleSpriteRenderer, m_controlSpriteRenderer, m_controlArea,
                    m_tweenSpriteCorrect, m_tweenCheckmark, m_threshold)

    float CorrectAngle() const { return m_correctAngle; }
    bool IsCorrect() const { return m_isCorrect; }

protected:
    void OnDestroy() override;

private:
    void OnStarted(glm::vec2 screenPoint);
    void OnMoved(glm::vec2 screenPoint);
    bool Ignored() const;
    glm::vec2 FromPivot(glm::vec2 screenPoint) const;
    Platform::Task<> AnswerAsync();

    IWorkMixScene* m_scene = nullptr;
    float m_correctAngle = 0.0f;
    bool m_isCorrect = false;
    glm::vec2 m_startWorldPoint{0.0f};
    float m_startAngle = 0.0f;
    uint64_t m_startedId = 0;
    uint64_t m_movedId = 0;
};

}  // namespace MyProject::WisdomRotateSprite3
