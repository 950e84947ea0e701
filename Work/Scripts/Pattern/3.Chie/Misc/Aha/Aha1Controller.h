#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>
#include "Base/Scripts/Master/Framework/MasterTableObject.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tween/Sequence.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Platform/Physics/BoxCollider2D.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Work/Scripts/Common/Common/Component/CircleLineRenderer/CircleLineRenderer.h"
#include "Work/Scripts/Common/Common/Component/HintController/Scripts/HintController.h"
#include "Work/Scripts/Common/Common/Tween/TweenScaleOneShot0To1/TweenScaleOneShot0To1.h"

namespace MyProject {

class IWorkMixScene;
class WorkSpotTheDifferenceIllustration1PatternMaster;
class WorkTaskPatternMaster;

// One picture in which one thing slowly fades in and out again; the child taps the place that
// changes. A tap elsewhere on the picture is one miss; the right one rings the change and shows the
// two pictures in turn.
class Aha1Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    using Table = MasterTableObject<WorkTaskPatternMaster>;
    using PatternTable = MasterTableObject<WorkSpotTheDifferenceIllustration1PatternMaster>;

    // The touch area over the change is never smaller than this on either side.
    static constexpr float MIN_CORRECT_SIZE = 1.5f;

    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    Platform::Task<> OnAfterPlayInAsync() override;
    // Tables in place of the ones the work row names; the task table is checked against the patterns.
    void SetMasterTables(std::shared_ptr<const Table> table, std::shared_ptr<const PatternTable> patterns);
    // InvalidOperationException naming the table and the first task with no pattern id or with one
    // the pattern table lacks.
    static void Validate(const Table& table, const std::string& tableName, const PatternTable& patterns);

    bool IsChangeRunning() const;

    Platform::Ref<Platform::Node> m_spriteParent;
    Platform::Ref<Platform::SpriteRenderer> m_backSpriteRenderer;
    Platform::Ref<Platform::SpriteRenderer> m_frontSpriteRenderer;
    Platform::Ref<ButtonEvent> m_correctButton;
    Platform::Ref<Platform::BoxCollider2D> m_correctBoxCollider2D;
    Platform::Ref<ButtonEvent> m_incorrectButton;
    std::vector<Platform::Ref<CircleLineRenderer>> m_circleLineRenderers;
    Platform::Ref<TweenScaleOneShot0To1> m_tweenScaleOneShot2;
    Platform::Ref<Work::Machigaisagashi2Controller::HintController> m_hintController;
    float m_circleSizeOffset = 0.2f;
    float m_fadeDuration = 4.0f;  // one fade in and one fade out of the changed picture

private:
    Platform::Task<> AnswerAsync(bool isCorrect);
    void ShowOnly(bool front);

    std::string m_masterTable = "the given task table";  // the row's path, for messages
    std::shared_ptr<const Table> m_table;
    std::shared_ptr<const PatternTable> m_patterns;
    IWorkMixScene* m_scene = nullptr;
    Platform::Sequence m_changeLoop;
    std::function<void()> m_onAfterPlayIn;

public:
    PLATFORM_FIELDS(Aha1Controller, m_spriteParent, m_backSpriteRenderer, m_frontSpriteRenderer, m_correctButton, m_correctBoxCollider2D,
                    m_incorrectButton, m_circleLineRenderers, m_tweenScaleOneShot2, m_hintController,
                    m_circleSizeOffset, m_fadeDuration)
};

}  // namespace MyProject
