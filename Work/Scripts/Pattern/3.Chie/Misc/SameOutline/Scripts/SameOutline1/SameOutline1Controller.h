#pragma once
#include <vector>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/LineRenderer.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Work/Scripts/Common/Common/Component/CommonButton/DifferentButton.h"
#include "Work/Scripts/Common/Common/Component/CommonButton/SameButton.h"
#include "Work/Scripts/Common/Common/Tween/TweenFadeInOneShot/TweenFadeInOneShot.h"
#include "Work/Scripts/Common/Common/Tween/TweenFadeOutOneShot/TweenFadeOutOneShot.h"

namespace MyProject {
class IWorkMixScene;
enum class VoiceType : int;
}  // namespace MyProject

namespace MyProject::SameOutline::SameOutline1 {

// A catalogue picture on the left and a frame on the right, the picture's own outline or another
// group's; the child answers with the same (it fits) or the different button. No task table: the
// picture comes from the whole catalogue, never one of a group already drawn in the run.
class SameOutline1Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

private:
    Platform::Task<> AnswerAsync(bool isCorrect, const Platform::Component* button, VoiceType voiceType);

    IWorkMixScene* m_scene = nullptr;
    bool m_fits = false;

    Platform::Ref<Platform::LineRenderer> m_outlineLineRenderer;
    Platform::Ref<Platform::SpriteRenderer> m_spriteRenderer;
    Platform::Ref<TweenFadeInOneShot> m_tweenFadeInOneShot;
    std::vector<Platform::Ref<TweenFadeOutOneShot>> m_tweenFadeOutOneShots;
    Platform::Ref<SameButton> m_sameButton;
    Platform::Ref<DifferentButton> m_differentButton;

public:
    PLATFORM_FIELDS(SameOutline1Controller, m_outlineLineRenderer, m_spriteRenderer, m_tweenFadeInOneShot, m_tweenFadeOutOneShots, m_sameButton,
                    m_differentButton)
};

}  // namespace MyProject::SameOutline::SameOutline1
