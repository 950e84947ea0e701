#pragma once
#include <memory>
#include <string>
#include <vector>
#include <glm/vec2.hpp>
#include "Base/Scripts/Master/Framework/MasterTableObject.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Common/Common/CommonLayout/LayoutArea.h"
#include "Work/Scripts/Common/Common/CommonLayout/CorrectIndices.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButton.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButtonWithCheckmark.h"

namespace MyProject {

class CommonSpriteCategoryMaster;
class CommonSpriteMaster;
class IWorkMixScene;
class WorkVoicePlayer;
class WorkSelectSameSampleMaster;

namespace SelectSameSample {

// A sample picture beside a board of pictures of its category holding one or more copies of it; the
// child taps every copy. The sample only speaks its name; a found copy keeps its checkmark.
class SelectSameSampleController final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    using TaskTable = MasterTableObject<WorkSelectSameSampleMaster>;
    using Pictures = std::vector<const CommonSpriteMaster*>;

    struct Board {
        const CommonSpriteCategoryMaster* category = nullptr;
        const CommonSpriteMaster* sample = nullptr;
        // Board order: the sample's copies among pictures of the category from other groups.
        Pictures pictures;
        int answerCount = 0;
    };

    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    // InvalidOperationException naming the table and task of the first row with an empty list, a copy
    // count below 1, a board size without a copy count below it or larger than maxBoard, or a category
    // without a usable picture and one of another group.
    static void Validate(const TaskTable& tasks, const std::string& taskTableName, int maxBoard);
    // The usable pictures of a category (one per group for the wrong ones, as the draw takes them).
    static Pictures SampleCandidates(const CommonSpriteCategoryMaster& category);
    static Pictures WrongCandidates(const CommonSpriteCategoryMaster& category, const CommonSpriteMaster& sample);
    // A board for the row: its size, copy count and category drawn from the row's lists.
    static Board DrawBoard(const WorkSelectSameSampleMaster& task);

    Platform::Ref<SpriteButton> m_spriteButtonSample;
    Platform::Ref<SpriteButtonWithCheckmark> m_spriteButtonSource;
    glm::vec2 m_layoutSpacing{2.9f, 3.0f};
    LayoutArea m_maxColumnRowData{4, 2};
    PLATFORM_FIELDS(SelectSameSampleController, m_spriteButtonSample, m_spriteButtonSource, m_layoutSpacing, m_maxColumnRowData)

private:
    Platform::Task<> AnswerAsync(int index, SpriteButtonWithCheckmark* button);

    IWorkMixScene* m_scene = nullptr;
    std::shared_ptr<WorkVoicePlayer> m_voicePlayer;
    Board m_board;
    std::vector<SpriteButtonWithCheckmark*> m_buttons;
    CorrectIndices m_correctIndices = CorrectIndices::Create(0);
};

}  // namespace SelectSameSample
}  // namespace MyProject
