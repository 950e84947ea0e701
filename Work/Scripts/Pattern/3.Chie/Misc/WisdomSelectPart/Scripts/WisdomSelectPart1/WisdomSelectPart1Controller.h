#pragma once
#include <string>
#include <string_view>
#include <vector>
#include "Base/Scripts/Master/Framework/MasterTableObject.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Physics/BoxCollider2D.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Work/Scripts/Common/Common/Component/CircleLineRenderer/CircleLineRenderer.h"
#include "Work/Scripts/Common/Common/Tween/TweenScaleOneShot0To1/TweenScaleOneShot0To1.h"

namespace MyProject {
class IWorkMixScene;
class WorkTaskPatternMaster;
class WorkWisdomSelectPart1PatternMaster;
}  // namespace MyProject

namespace MyProject::WisdomSelectPart1 {

// One large picture; the title names a thing in it and asks which or where it is, and the child taps
// it. A tap inside the thing's box is right, anywhere else on the picture one miss; the red circles pop
// onto the thing after the right tap. Tables "tasks" (the pattern ids of each task) and "patterns".
class WisdomSelectPart1Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    using Pattern = WorkWisdomSelectPart1PatternMaster;

    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    // InvalidOperationException naming the table and the first task without patterns or with one the
    // pattern table lacks, or naming the first pattern whose box has no size.
    static void Check(const MasterTableObject<WorkTaskPatternMaster>& tasks, const std::string& tasksName,
                      const MasterTableObject<Pattern>& patterns, const std::string& patternsName);
    // The row title's case: "which" for a pattern asking どれ, "where" otherwise.
    static std::string_view TitleCase(const Pattern& pattern);

    const Pattern* CurrentPattern() const { return m_pattern; }

    Platform::Ref<Platform::Node> m_spriteParent;
    Platform::Ref<Platform::SpriteRenderer> m_spriteRenderer;
    Platform::Ref<ButtonEvent> m_correctButton;
    Platform::Ref<Platform::BoxCollider2D> m_correctBoxCollider2D;
    Platform::Ref<ButtonEvent> m_incorrectButton;
    std::vector<Platform::Ref<CircleLineRenderer>> m_circleLineRenderers;
    Platform::Ref<TweenScaleOneShot0To1> m_tweenScaleOneShot2;
    float m_circleSizeOffset = 0.25f;

private:
    Platform::Task<> AnswerAsync(bool isCorrect);

    IWorkMixScene* m_scene = nullptr;
    const Pattern* m_pattern = nullptr;

public:
    PLATFORM_FIELDS(WisdomSelectPart1Controller, m_spriteParent, m_spriteRenderer, m_correctButton, m_correctBoxCollider2D, m_incorrectButton,
                    m_circleLineRenderers, m_tweenScaleOneShot2, m_circleSizeOffset)
};

}  // namespace MyProject::WisdomSelectPart1
