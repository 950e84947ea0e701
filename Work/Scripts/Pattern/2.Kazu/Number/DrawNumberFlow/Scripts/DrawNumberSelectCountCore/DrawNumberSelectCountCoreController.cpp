/*
 * Shows a number of copies of one random picture and has the child write how many there are. The
 * first SetupAsync only settles the number; the second stores it, picks and loads the picture,
 * lays out the copies and starts the canvas with that number as the numeral to match.
 * PlayCorrectAsync is handed to the canvas as its success callback and reads the stored number and
 * setup data. Zero is a valid number and has its own path in both the layout and the feedback.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/DrawNumberFlow/Scripts/DrawNumberSelectCountCore/DrawNumberSelectCountCoreController.h"
#include <string>
#include <utility>
#include <vector>
#include "Base/Master/Generated/Scripts/Runtime/CommonLayoutMaster.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterTable.h"
#include "Base/Scripts/System/CommonSpriteLoader/CommonSpriteLoader.h"
#include "Base/Scripts/System/Const/MyProjectConst.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/CommonLayout/CommonLayoutLoaderStatic.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedValuesStatic.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/DrawNumberFlow/Master/Generated/WorkNumberDrawNumberMasters.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/DrawNumberFlow/Scripts/Common/DrawNumberRows.h"

namespace MyProject::DrawNumberSelectCountCore {

PLATFORM_REGISTER_COMPONENT(DrawNumberSelectCountCoreController, DrawNumberSelectCountCoreController);

// The task id is itself the number, so id 7 shows 7 pictures, unless the row sets "count" to
// "table". Only then is the "tasks" table read and checked, and the number taken from the task's
// counts.
Platform::Task<> DrawNumberSelectCountCoreController::SetupAsync(const WorkMixPatternSetupData& setupData) {
    int number = setupData.TaskId();
    if (setupData.Row().Is("count", "table")) number = UsedValuesStatic::Get(DrawNumberFlow::TaskRow<WorkNumberDrawNumberSelectCountMaster>(setupData).Counts());
    Platform::Task<> setup = SetupAsync(setupData, number);
    co_await setup;
}

Platform::Task<> DrawNumberSelectCountCoreController::SetupAsync(const WorkMixPatternSetupData& setupData, int number) {
    m_setupData = std::make_shared<WorkMixPatternSetupData>(setupData);
    m_number = number;
    // Holds pointers to the catalogue's rows, not copies.
    std::vector<const CommonSpriteMaster*> countable;
    for (const CommonSpriteMaster& row : CommonSpriteMasterTable::All())
        if (row.IsUseWorkNumber()) countable.push_back(&row);
    // Tested before the random pick, which needs at least one element.
    if (countable.empty()) throw Platform::InvalidOperationException("no catalogue picture is used for counting");
    const CommonSpriteMaster* picture = Sorvel::EnumerableExtensionMethods::ElementAtRandom(countable);

    const bool is5To9 = Is5To9(number);
    std::shared_ptr<Platform::Sprite> sprite = co_await CommonSpriteLoader::LoadAsyncFromMaster(this, picture);
    // Zero pictures need no layout, so null is expected for 0 and an error for larger numbers,
    // which the next test tells apart.
    const CommonLayoutMaster* layout =
        number == 0 ? nullptr : CommonLayoutLoaderStatic::Load(number, is5To9 ? m_maxColumnRowData5To9 : m_maxColumnRowData0To4, MyProjectConst::ExcludeNames2());
    if (number > 0 && !layout) throw Platform::InvalidOperationException("no layout places " + std::to_string(number) + " pictures");
    m_spriteButtonLayout->Setup(number, sprite, layout, m_layoutSpacing, setupData.WorkMixScene());
    // The field named for 0 to 4 serves the counts 5 to 9, and the other every other count.
    const float scale = is5To9 ? m_scale0To4 : m_scale5To9;
    // Scaling the shared base resizes the whole group of pictures at once; z keeps its value.
    m_spriteButtonBase->SetLocalScale({scale, scale, m_spriteButtonBase->LocalScale().z});

    // The title names the picture and not the number, which is the answer.
    m_setupData->SetRowTitle({{"name", picture->Name(), picture->VoiceFileName()}});
    DrawCharacterComponent::OnPlayCorrectAsync onPlayCorrect = [this] { return PlayCorrectAsync(); };
    Platform::Task<> canvas = m_drawCharacterComponent->SetupAsync(*m_setupData, m_number, true, std::move(onPlayCorrect), false);
    co_await canvas;
}

// With 3 pictures the order is voice and picture effects together, a pause, the layout's own
// animation, then a second pause. With 0 there is nothing to animate, so a single pause follows
// the voice.
Platform::Task<> DrawNumberSelectCountCoreController::PlayCorrectAsync() {
    VoiceUtils::Play(this, m_number, m_setupData->WorkMixScene(), false);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectAll(m_spriteButtonLayout.Get());
    if (m_number >= 1) {
        co_await WorkMixConst::DelayCorrectSeconds(this);
        co_await m_spriteButtonLayout->PlayCorrectAsync();
    }
    co_await WorkMixConst::DelayCorrectSeconds(this);
}

}  // namespace MyProject::DrawNumberSelectCountCore
