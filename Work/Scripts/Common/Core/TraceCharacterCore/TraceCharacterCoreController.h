#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>
#include "Base/Scripts/System/SplineGroup/Trace/TraceComponent.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButton.h"

namespace MyProject {
class CommonSpriteMaster;
class IWorkMixScene;
class WorkVoicePlayer;
}  // namespace MyProject

namespace MyProject::TraceCharacterCore {

// One kana traced with a finger beside up to a few pictures of words that hold it. Tracing has no
// wrong answer: the last stroke reads the kana, hops the pictures and answers. The caller sets the
// title and picks the pictures; with none it gets a stop action for buttons of its own.
class TraceCharacterCoreController final : public Sorvel::CacheableBehaviour {
public:
    // Layouts that read as two separate groups of pictures, never drawn here.
    static const std::vector<std::string>& ExcludeNames();

    // onSetup (may be null) is called only when pictures is empty, with an action that stops the
    // core's voice; onAnswer (may be null) first of all once the kana is traced. The rows must
    // outlive the task (the master tables live for the run).
    Platform::Task<void> SetupAsync(const WorkMixPatternSetupData& setupData, std::string character,
                                    std::vector<const CommonSpriteMaster*> pictures, std::function<void(std::function<void()>)> onSetup,
                                    std::function<void()> onAnswer);

    // The picture buttons of this task, in display order.
    const std::vector<SpriteButton*>& SpriteButtons() const { return m_spriteButtons; }

    Platform::Ref<TraceComponent> m_traceComponent;
    Platform::Ref<Platform::Node> m_spriteButtonBase;
    Platform::Ref<SpriteButton> m_spriteButtonSource;
    int m_maxColumn = 3;
    int m_maxRow = 1;
    float m_layoutSpacing = 3.3f;

private:
    Platform::Task<void> AnswerAsync();

    IWorkMixScene* m_scene = nullptr;
    std::shared_ptr<WorkVoicePlayer> m_workVoicePlayer;
    std::function<void()> m_onAnswer;
    std::string m_character;
    std::vector<SpriteButton*> m_spriteButtons;

public:
    PLATFORM_FIELDS(TraceCharacterCoreController, m_traceComponent, m_spriteButtonBase, m_spriteButtonSource, m_maxColumn, m_maxRow,
                    m_layoutSpacing)
};

}  // namespace MyProject::TraceCharacterCore
