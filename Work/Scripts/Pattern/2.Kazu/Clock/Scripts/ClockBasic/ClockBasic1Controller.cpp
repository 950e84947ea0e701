/*
 * Runs a task in which one clock has to be tapped among pictures of other things. ChoosePictures
 * picks the rows in screen order, and SetupAsync loads their sprites, places one button per row
 * and ties each button to its index in that order. A tap goes to AnswerAsync, which looks the row
 * up by that index, plays its voice and compares it with the right one. The state of a task lives
 * in a shared AnswerContext that the button callbacks hold.
 */
#include "Work/Scripts/Pattern/2.Kazu/Clock/Scripts/ClockBasic/ClockBasic1Controller.h"

#include <algorithm>
#include <string>
#include <utility>
#include "Base/Scripts/Master/CommonLayoutMaster/ColumnRowData.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteCategoryMasterTable.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterExtensionMethods.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterTable.h"
#include "Base/Scripts/System/CommonSpriteLoader/CommonSpriteLoader.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/CommonLayout/CommonLayoutLoaderStatic.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CommonLayoutExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenTextInOut/TweenTextInOut.h"
#include "Work/Scripts/Common/Common/UsedValues/ExcludeCommonSpriteInChieManager.h"
#include "Work/Scripts/Pattern/2.Kazu/Clock/Scripts/ClockBasic/ClockBasicAnswer.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(ClockBasic1Controller, ClockBasic1Controller);

namespace {
constexpr int kThingsCategoryId = 9;

bool IsClock(const CommonSpriteMaster& row, const std::vector<std::string>& clocks) {
    return std::find(clocks.begin(), clocks.end(), row.Name()) != clocks.end();
}
}  // namespace

// Shared between SetupAsync and the tap callbacks, which outlive it; each callback holds a
// shared_ptr, so the context lasts as long as the buttons can call it. Pictures and buttons have
// the same order, which lets one index serve both.
struct ClockBasic1Controller::AnswerContext {
    IWorkMixScene* scene = nullptr;
    std::shared_ptr<WorkVoicePlayer> voicePlayer;
    Pictures pictures;
    std::vector<SpriteButtonWithCheckmark*> buttons;
};

ClockBasic1Controller::Pictures ClockBasic1Controller::ChoosePictures(int taskId, const std::vector<std::string>& clocks) {
    using namespace CommonSpriteMasterExtensionMethods;
    if (clocks.empty()) throw Platform::InvalidOperationException("clock pictures: no clocks to find");
    const int clockCount = static_cast<int>(clocks.size());
    // Task ids count from 1 and wrap round the list: with 3 clocks, ids 1, 2, 3, 4 give indexes 0,
    // 1, 2, 0. Adding clockCount before the second remainder keeps the index from going negative,
    // so id 0 gives (-1 + 3) % 3 = 2.
    const std::string& clockName = clocks[static_cast<size_t>(((taskId - 1) % clockCount + clockCount) % clockCount)];
    const CommonSpriteMaster* right = FindByName(AsPictures(CommonSpriteMasterTable::All()), clockName);
    if (!right) throw Platform::InvalidOperationException("clock pictures: the catalogue has no " + clockName);
    const CommonSpriteCategoryMaster* things = CommonSpriteCategoryMasterTable::FindBy(kThingsCategoryId);
    if (!things) throw Platform::InvalidOperationException("clock pictures: the catalogue has no category of things");

    std::vector<const CommonSpriteMaster*> others;
    // The clock's group is left out as well as the listed clocks, so that nothing akin to the
    // answer appears as a wrong choice.
    for (const CommonSpriteMaster* row : WhereNotByGroup(WhereByCategory(CommonSpriteMasterTable::DistinctAll(), *things), *right))
        if (!IsClock(*row, clocks) && ExcludeCommonSpriteInChieManager::CanUse(*row)) others.push_back(row);
    // With the clock added, this makes 4 or 6 pictures; 6 just fills the default grid of 3 columns
    // by 2 rows.
    const size_t count = taskId <= 5 ? 3 : 5;
    if (others.size() < count) throw Platform::InvalidOperationException("clock pictures: too few things besides the clocks");
    // Shuffling and then cutting to size draws a random set without taking an entry twice. The
    // second shuffle is needed because the clock has just been appended and would otherwise always
    // come last.
    Sorvel::EnumerableExtensionMethods::Shuffle(others);
    others.resize(count);
    others.push_back(right);
    Sorvel::EnumerableExtensionMethods::Shuffle(others);
    return {std::move(others), right};
}

Platform::Task<> ClockBasic1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    auto context = std::make_shared<AnswerContext>();
    context->scene = setupData.WorkMixScene();
    context->voicePlayer = WorkVoicePlayer::Create(this, context->scene);
    context->pictures = ChoosePictures(setupData.TaskId(), setupData.Row().Strings("clocks"));
    const int count = static_cast<int>(context->pictures.Shown.size());

    // The sprites are requested before the layout is awaited and collected after it, so the two
    // loads need not wait for each other in the code.
    auto sprites = CommonSpriteLoader::LoadSpritesAndAudioClipsAsync(this, context->pictures.Shown);
    const CommonLayoutMaster* layout = co_await CommonLayoutLoaderStatic::LoadAsync(count, ColumnRowData(m_maxColumn, m_maxRow));
    const std::vector<SpritePtr> pictures = co_await std::move(sprites);
    if (!layout) throw Platform::InvalidOperationException("clock pictures: no layout for " + std::to_string(count) + " pictures");

    context->buttons = CommonLayoutExtensionMethods::InstantiatesFromSceneObject(m_spriteButtonSource.Get(), count, layout->GetLocalPositions(m_layoutSpacing));
    // std::in_place makes the names present but empty, so that they can be filled through the
    // arrow. They are added in the order of Shown, as the button index relies on it.
    SpriteButtonWithCheckmarkExtensionMethods::Names names(std::in_place);
    for (const CommonSpriteMaster* row : context->pictures.Shown) names->push_back(row->Name());
    SpriteButtonWithCheckmarkExtensionMethods::Setup(context->buttons, names, pictures,
                                                     SpriteButtonWithCheckmarkExtensionMethods::OnClickAsync(
                                                         [this, context](int index, SpriteButtonWithCheckmark* button) { return AnswerAsync(context, index, button); }));
    TweenSequenceInExtensionMethods::TweenSequenceIn(context->buttons);
    setupData.SetRowTitle({});
}

// The context is taken by value, so the coroutine keeps it alive across its awaits. The tap block
// is a local and is held until the answer is finished, which keeps a second tap from starting
// another answer meanwhile.
Platform::Task<> ClockBasic1Controller::AnswerAsync(std::shared_ptr<AnswerContext> context, int index, SpriteButtonWithCheckmark* button) {
    auto block = TapBlocker::Block("ClockBasic1.Answer");
    const CommonSpriteMaster* tapped = context->pictures.Shown.at(static_cast<size_t>(index));
    co_await context->voicePlayer->PlayAsync(*tapped);
    TweenTextInOutExtensionMethods::PlayTweenTextInOut(button, context->buttons);
    // Named first: a capturing lambda made inside a co_await is destroyed twice by GCC 12.
    std::function<Platform::Task<>()> waitVoice = [context] { return context->voicePlayer->Task(); };
    // Comparing pointers is enough, because Right is the very pointer that ChoosePictures put into
    // Shown.
    co_await ClockBasicAnswer::FinishAsync(this, *context->scene, tapped == context->pictures.Right, button, button, {}, std::move(waitVoice));
}

}  // namespace MyProject
