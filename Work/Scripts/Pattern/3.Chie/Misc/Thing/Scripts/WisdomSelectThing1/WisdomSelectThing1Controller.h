#pragma once
#include <memory>
#include <vector>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButtonWithCheckmark.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/Thing/Scripts/Common/ThingTables.h"

namespace MyProject {

class IWorkMixScene;
class WorkVoicePlayer;

namespace WisdomSelectThing1 {

// A kind of thing in the title and pictures to tap: one of that kind among everyday things, more of
// them every ten task ids.
class WisdomSelectThing1Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    using Pictures = std::vector<const CommonSpriteMaster*>;

    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    // How many wrong pictures a task id offers: two, one more every ten task ids.
    static int WrongCount(int taskId);
    // The everyday things that may stand beside a picture of `kind`: not excluded by it and not of it.
    static Pictures WrongPictures(const WisdomSelectThing::Tables& tables, const WorkThingPatternMaster& kind);

    // The task's pictures in button order and the right one.
    const Pictures& Choices() const { return m_choices; }
    const CommonSpriteMaster* Correct() const { return m_correct; }
    const std::vector<SpriteButtonWithCheckmark*>& Buttons() const { return m_buttons; }

    Platform::Ref<SpriteButtonWithCheckmark> m_spriteButtonSource;
    float m_layoutSpacing = 3.3f;
    int m_maxColumn = 4;
    int m_maxRow = 2;
    PLATFORM_FIELDS(WisdomSelectThing1Controller, m_spriteButtonSource, m_layoutSpacing, m_maxColumn, m_maxRow)

private:
    Platform::Task<> AnswerAsync(int index, SpriteButtonWithCheckmark* button);

    Pictures m_choices;
    const CommonSpriteMaster* m_correct = nullptr;
    std::vector<SpriteButtonWithCheckmark*> m_buttons;
    IWorkMixScene* m_scene = nullptr;
    std::shared_ptr<WorkVoicePlayer> m_voicePlayer;
};

}  // namespace WisdomSelectThing1

}  // namespace MyProject
