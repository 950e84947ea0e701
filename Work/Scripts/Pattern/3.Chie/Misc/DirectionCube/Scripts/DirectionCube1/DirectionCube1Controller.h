#pragma once
#include <vector>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/DirectionCube/Scripts/Common/CubeStack.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/DirectionCube/Scripts/DirectionCube1/DirectionCube1AnswerButton.h"

namespace MyProject {
class IWorkMixScene;
}

namespace MyProject::DirectionCube::DirectionCube1 {

// Which picture shows the stack as seen from the arrow? One answer button holds the true view, the
// others the stack's wrong views, each unlike the rest. A wrong pick is a miss; a right one turns the
// camera to look from the arrow's side and answers. Table "tasks": WorkDirectionCube1Master.
class DirectionCube1Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    // The wrong views each stack must give: one per answer button but the right one.
    StackNeeds Needs() const { return {static_cast<int>(m_answerButtons.size()) - 1, false}; }

private:
    Platform::Task<> AnswerAsync(int index);

    Platform::Ref<CubeStack> m_cubeStack;
    std::vector<Platform::Ref<AnswerButton>> m_answerButtons;
    Platform::Ref<TweenSpriteCorrect> m_tweenSpriteCorrect;

    IWorkMixScene* m_scene = nullptr;
    DirectionType m_direction = DirectionType::FRONT;
    int m_correctIndex = -1;
    bool m_isAnswered = false;

public:
    PLATFORM_FIELDS(DirectionCube1Controller, m_cubeStack, m_answerButtons, m_tweenSpriteCorrect)
};

}  // namespace MyProject::DirectionCube::DirectionCube1
