#pragma once
#include <memory>
#include <span>
#include <string>
#include <vector>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Common/Common/CommonLayout/CorrectIndices.h"
#include "Work/Scripts/Common/Common/CommonLayout/LayoutArea.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButtonWithCheckmark.h"

namespace MyProject {

class CommonSpriteCategoryMaster;
class CommonSpriteMaster;
class IWorkMixScene;
class WorkSelectApple2Master;
class WorkVoicePlayer;

namespace SelectApple2 {

// A board of pictures of one category holding the named thing once or several times; the child taps
// every copy of it. A found copy keeps its checkmark; only the last one ends the task.
class SelectApple2Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    using Pictures = std::vector<const CommonSpriteMaster*>;

    struct Board {
        const CommonSpriteMaster* asked = nullptr;
        Pictures pictures;  // board order
        int answerCount = 0;
    };

    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    // The usable pictures of the category, one per picture group: what may be asked.
    static Pictures AskCandidates(const CommonSpriteCategoryMaster& category);
    // The usable pictures of the category, one per group, none of the asked picture's group.
    static Pictures Distractors(const CommonSpriteCategoryMaster& category, const CommonSpriteMaster& asked);
    // InvalidOperationException naming the table and task of the first row with an empty count list, a
    // copy count below 1 or above a picture count, a board larger than maxBoard, or a category without
    // a picture to ask or, where a board needs them, without others beside every one of them.
    static void Check(const std::string& path, std::span<const WorkSelectApple2Master> rows, int maxBoard);
    // A board for the row: the counts drawn from its lists, the asked picture by the run's picture picker.
    static Board DrawBoard(const WorkSelectApple2Master& row);

    Platform::Ref<SpriteButtonWithCheckmark> m_spriteButtonSource;
    float m_layoutSpacing = 3.0f;
    LayoutArea m_maxColumnRowData{4, 2};
    PLATFORM_FIELDS(SelectApple2Controller, m_spriteButtonSource, m_layoutSpacing, m_maxColumnRowData)

private:
    Platform::Task<> AnswerAsync(int index, SpriteButtonWithCheckmark* button);

    IWorkMixScene* m_scene = nullptr;
    std::shared_ptr<WorkVoicePlayer> m_voicePlayer;
    Board m_board;
    std::vector<SpriteButtonWithCheckmark*> m_buttons;
    CorrectIndices m_correctIndices = CorrectIndices::Create(0);
};

}  // namespace SelectApple2
}  // namespace MyProject
