#pragma once
#include <memory>
#include <span>
#include <string>
#include <vector>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Text/TextMesh.h"
#include "Platform/Tween/Sequence.h"
#include "Work/Scripts/Common/Common/Component/ClickableCharacterText/ClickableCharacterText.h"
#include "Work/Scripts/Common/Common/Tween/TweenScaleOneShot0To1/TweenScaleOneShot0To1.h"
#include "Work/Scripts/Common/Common/Utils/TextAssetsSetting.h"
#include "Work/Scripts/Pattern/2.Kazu/BlockCount/Scripts/BlockCount1/BlockCount1TweenCorrect.h"
#include "Work/Scripts/Common/Core/BlockCount/Blocks.h"

namespace MyProject {
class IWorkMixScene;
class WorkNumberBlockCount1Master;
}  // namespace MyProject

namespace MyProject::BlockCount1 {

// A heap of blocks falls in; the child taps the number button that says how many blocks there are.
// A right answer lays the heap out in counted rows. The kind of its work row: the row's "tasks" table
// gives the stage files a task draws from and the largest number a button may show.
class BlockCount1Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    Platform::Task<> OnAfterPlayInAsync() override;

    // The wrong numbers a task may show beside the count c with n buttons: c - n to c + n without c,
    // above 0 and at most maxCount.
    static std::vector<int> Candidates(int count, int buttonCount, int maxCount);
    // The load check, naming the table and the task: a file number without a stage, a stage that does
    // not read (or holds no block, or is too deep for the draw order), a count above the largest
    // number or with more digits than the answer labels, too few wrong numbers for the buttons.
    static void Check(const std::string& path, std::span<const WorkNumberBlockCount1Master> rows, const TextAssetsSetting& stages,
                      int buttonCount, int labelCount);

private:
    struct Context;
    Platform::Task<> AnswerAsync(std::shared_ptr<Context> context, int index, ClickableCharacterText* button);

    TextAssetsSetting m_textAssetsSetting;
    Platform::Ref<Blocks> m_blocks;
    std::vector<Platform::Ref<ClickableCharacterText>> m_numberButtons;
    Platform::Ref<TweenCorrect> m_tweenCorrect;
    std::vector<Platform::Ref<Platform::TextMesh>> m_correctNumberTexts;
    std::vector<Platform::Ref<TweenScaleOneShot0To1>> m_tweenScaleOneShot2s;
    Platform::Sequence m_sequence;
    PLATFORM_FIELDS(BlockCount1Controller, m_textAssetsSetting, m_blocks, m_numberButtons, m_tweenCorrect, m_correctNumberTexts,
                    m_tweenScaleOneShot2s)
};

}  // namespace MyProject::BlockCount1
