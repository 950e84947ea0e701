#pragma once
#include <functional>
#include <memory>
#include <vector>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Work/Scripts/Common/Common/Component/CommonButton/DifferentButton.h"
#include "Work/Scripts/Common/Common/Component/CommonButton/SameButton.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/SameMove/Scripts/Common/MoveHandle.h"

namespace MyProject {
class IWorkMixScene;
enum class VoiceType : int;
}  // namespace MyProject

namespace MyProject::SameMove::SameMove2 {

// One picture on the left and on the right, moving the same way or not; the child answers with the
// same or the different button. Tables "tasks", "motions" and "pictures". A wrong answer is a miss.
class SameMove2Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    Platform::Task<> OnAfterPlayInAsync() override;

private:
    Platform::Task<> AnswerAsync(bool isCorrect, const Platform::Component* button, VoiceType voiceType);

    IWorkMixScene* m_scene = nullptr;
    std::vector<std::unique_ptr<IMoveHandle>> m_handles;
    std::function<void()> m_onAfterPlayInAsync;

    std::vector<Platform::Ref<Platform::SpriteRenderer>> m_spriteRenderers;
    Platform::Ref<SameButton> m_sameButton;
    Platform::Ref<DifferentButton> m_differentButton;

public:
    PLATFORM_FIELDS(SameMove2Controller, m_spriteRenderers, m_sameButton, m_differentButton)
};

}  // namespace MyProject::SameMove::SameMove2
