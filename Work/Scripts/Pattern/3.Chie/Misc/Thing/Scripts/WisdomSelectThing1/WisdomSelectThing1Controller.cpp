/*
 * Builds a task that names a kind of thing in the title and offers one picture of that kind among
 * wrong ones. Setup draws the thing, picks the wrong pictures, shuffles them together and makes
 * one button per picture. The index of a button in m_choices is what ties it to its picture, and a
 * tap hands that index to the answer coroutine. A wrong tap reports a miss and ends there, while a
 * right one waits for the voice before it reports the answer to the scene.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/Thing/Scripts/WisdomSelectThing1/WisdomSelectThing1Controller.h"

#include <algorithm>
#include "Base/Master/Generated/Scripts/Runtime/CommonLayoutMaster.h"
#include "Base/Master/WordPatternMaster/Master/Generated/Scripts/Runtime/WorkThingPatternMasters.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Master/CommonLayoutMaster/ColumnRowData.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterTable.h"
#include "Base/Scripts/System/CommonSpriteLoader/CommonSpriteLoader.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMiss.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringParseExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/CommonLayout/CommonLayoutLoaderStatic.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CommonLayoutExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/Tween/TweenTextInOut/TweenTextInOut.h"

namespace MyProject::WisdomSelectThing1 {

PLATFORM_REGISTER_COMPONENT(WisdomSelectThing1Controller, WisdomSelectThing1Controller);

namespace {
// The everyday things of the catalogue, and the first pictures of it the wrong choices come from.
constexpr int kEverydayCategory = 9;
// Exclusive bound: id 264 can still be a wrong choice, 265 cannot.
constexpr int kWrongIdLimit = 265;
constexpr int kTaskIdsPerLevel = 10;
constexpr int kLevels = 5;
constexpr int kFewestWrong = 2;
}  // namespace

int WisdomSelectThing1Controller::WrongCount(int taskId) {
    // Task ids 1 to 10 give level 0 and two wrong pictures, 11 gives three, and 50 gives 49 / 10 =
    // 4 and so six. Integer division turns id 0 into level 0 as well, so the check below has to
    // test for ids under 1 separately.
    const int level = (taskId - 1) / kTaskIdsPerLevel;
    if (taskId < 1 || level >= kLevels) throw Platform::InvalidOperationException("task id " + std::to_string(taskId) + " outside 1 to 50");
    return level + kFewestWrong;
}

WisdomSelectThing1Controller::Pictures WisdomSelectThing1Controller::WrongPictures(const WisdomSelectThing::Tables& tables,
                                                                                 const WorkThingPatternMaster& kind) {
    const auto& excluded = kind.ExcludeCommonSpriteIds();
    Pictures out;
    for (const CommonSpriteMaster* picture : CommonSpriteMasterTable::DistinctAll()) {
        if (!picture->IsUseWorkNumber() || picture->SpriteCategoryId() != kEverydayCategory) continue;
        if (std::find(excluded.begin(), excluded.end(), picture->CommonSpriteId()) != excluded.end()) continue;
        // A picture without a kind of its own stays eligible. One whose kind is the asked one is
        // dropped, as it would be a second right answer.
        const WorkThingPatternMaster* own = WisdomSelectThing::KindOfCatalogueId(tables, picture->CommonSpriteId());
        if (own && own->ThingPatternId() == kind.ThingPatternId()) continue;
        // Ids are text, so they are converted first: compared as strings, "99" would sort after
        // "265".
        if (Sorvel::StringParseExtensionMethods::ToIntOrDefault(picture->CommonSpriteId()) >= kWrongIdLimit) continue;
        out.push_back(picture);
    }
    return out;
}

Platform::Task<> WisdomSelectThing1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    m_scene = setupData.WorkMixScene();
    m_voicePlayer = WorkVoicePlayer::Create(this, m_scene);
    const WisdomSelectThing::Tables tables = WisdomSelectThing::Load(setupData, false);
    const WorkThingCommonSpriteMaster& thing = WisdomSelectThing::Draw(tables, setupData.TaskId());
    const WorkThingPatternMaster& kind = *WisdomSelectThing::FindKind(*tables.kinds, thing.ThingPatternId());
    m_correct = CommonSpriteMasterTable::FindByCommonSpriteId(thing.CommonSpriteId());

    Pictures wrong = WrongPictures(tables, kind);
    Sorvel::EnumerableExtensionMethods::Shuffle(wrong);
    // The list was shuffled first, so cutting its tail leaves a random selection. The minimum
    // matters when there are too few candidates, because a larger size would fill the vector with
    // null pointers. Task id 25 asks for four wrong pictures, which makes five buttons with the
    // right one.
    wrong.resize(std::min(wrong.size(), static_cast<size_t>(WrongCount(setupData.TaskId()))));
    m_choices = wrong;
    m_choices.push_back(m_correct);
    Sorvel::EnumerableExtensionMethods::Shuffle(m_choices);

    const ColumnRowData maxGrid(m_maxColumn, m_maxRow);
    const int count = static_cast<int>(m_choices.size());
    // The sprites are matched to m_choices by index further down, so the order of m_choices must
    // be final before this call.
    Platform::Task<std::vector<CommonSpriteLoader::SpritePtr>> load = CommonSpriteLoader::LoadSpritesAndAudioClipsAsync(this, m_choices);
    const CommonLayoutMaster* layout = co_await CommonLayoutLoaderStatic::LoadAsync(count, maxGrid);
    const std::vector<CommonSpriteLoader::SpritePtr> sprites = co_await load;

    m_buttons = CommonLayoutExtensionMethods::InstantiatesFromSceneObject(m_spriteButtonSource.Get(), count, layout->GetLocalPositions(m_layoutSpacing));
    for (size_t i = 0; i < m_buttons.size(); ++i) {
        SpriteButtonWithCheckmark* button = m_buttons[i];
        // The index and the button pointer are captured by value because the handler runs long
        // after this loop has ended.
        button->Setup(m_choices[i]->Name(), sprites[i], [this, i, button] { AnswerAsync(static_cast<int>(i), button).Forget(); });
    }
    TweenSequenceInExtensionMethods::TweenSequenceIn(m_buttons);
    setupData.SetRowTitle({{"thing", kind.HeaderText(), kind.VoiceFileName()}});
}

Platform::Task<> WisdomSelectThing1Controller::AnswerAsync(int index, SpriteButtonWithCheckmark* button) {
    // Held in the coroutine's frame, so it lasts across the waits below and is given up on every
    // return, the early one after a wrong tap included.
    auto block = TapBlocker::Block("WisdomSelectThing1.Answer");
    // Comparing pointers is enough, since setup put m_correct itself into m_choices.
    const bool isCorrect = m_choices[static_cast<size_t>(index)] == m_correct;
    Platform::Task<float> started = m_voicePlayer->PlayAsync(m_choices[static_cast<size_t>(index)]->VoiceFileName());
    // The judging sound waits until the tapped picture's voice has started. The length this yields
    // is not needed here.
    co_await started;
    SeTypeExtensionMethods::Play(isCorrect);
    TweenTextInOutExtensionMethods::PlayTweenTextInOut(button, m_buttons);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(button, isCorrect);
    if (!isCorrect) {
        m_scene->Miss();
        co_return;
    }
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(button);
    Platform::Task<bool> heard = WorkMiss::StandsAfterAsync(this, m_voicePlayer->Task(), {button});
    // On false the coroutine ends without reporting an answer to the scene.
    if (!co_await std::move(heard)) co_return;
    co_await WorkMixConst::DelayCorrectSeconds(this);
    co_await m_scene->Answer();
}

}  // namespace MyProject::WisdomSelectThing1
