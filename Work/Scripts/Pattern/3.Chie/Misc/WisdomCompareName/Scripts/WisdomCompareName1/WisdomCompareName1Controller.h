#pragma once
#include <memory>
#include <string>
#include <vector>
#include <glm/vec2.hpp>
#include "Work/Scripts/Common/Common/CommonLayout/LayoutArea.h"
#include "Base/Scripts/Master/CommonSpriteMaster/NamePositionType.h"
#include "Base/Scripts/Master/Framework/MasterTableObject.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButtonWithCheckmark.h"

namespace MyProject {

class CommonSpriteMaster;
class IWorkMixScene;
class TweenSequenceIn;
class WorkVoicePlayer;
class WorkWisdomCompareName1Master;

namespace WisdomCompareName1 {

// The title asks for a kana at the start, middle or end of a name; the child taps the one picture whose
// name has it there. A wrong picture reads its name and is a miss; every picture stays tappable.
class WisdomCompareName1Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    using TaskTable = MasterTableObject<WorkWisdomCompareName1Master>;

    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    // InvalidOperationException naming the table and task of the first row the screen could not play.
    static void Validate(const TaskTable& tasks, const std::string& taskTableName);

    Platform::Ref<SpriteButtonWithCheckmark> m_spriteButtonSource;
    glm::vec2 m_layoutSpacing{3.6f, 3.4f};
    LayoutArea m_maxColumnRowData{3, 2};
    PLATFORM_FIELDS(WisdomCompareName1Controller, m_spriteButtonSource, m_layoutSpacing, m_maxColumnRowData)

private:
    Platform::Task<> AnswerAsync(int index, SpriteButtonWithCheckmark* button);

    IWorkMixScene* m_scene = nullptr;
    std::shared_ptr<WorkVoicePlayer> m_voicePlayer;
    std::vector<const CommonSpriteMaster*> m_choices;
    const CommonSpriteMaster* m_correct = nullptr;
    std::vector<SpriteButtonWithCheckmark*> m_buttons;
    std::shared_ptr<TweenSequenceIn> m_sequenceIn;
};

}  // namespace WisdomCompareName1
}  // namespace MyProject
