/*
 * Runs the task of finding the one picture whose name has the asked character at the asked place.
 * SetupAsync draws the character and position, picks one right picture and fills up with
 * distractors, then loads sprites and layout before it builds the buttons and the title. Each
 * button passes its index to AnswerAsync, which looks the picture up in m_choices, so that list
 * must keep its order once the buttons exist. A wrong tap ends after the miss and leaves the task
 * open; the right one goes on to the scene's Answer.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/WisdomCompareName/Scripts/WisdomCompareName1/WisdomCompareName1Controller.h"

#include <algorithm>
#include <optional>
#include "Base/Master/Generated/Scripts/Runtime/CommonLayoutMaster.h"
#include "Base/Master/WisdomCompareNameMaster/Master/Generated/Scripts/Runtime/WorkWisdomCompareName1Master.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/System/CommonSpriteLoader/CommonSpriteLoader.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/CommonLayout/CommonLayoutLoaderStatic.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CommonLayoutExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/Tween/TweenTextInOut/TweenTextInOut.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedCharacterManager.h"
#include "Work/Scripts/Common/Rows/KanaTaskTable/KanaTaskTable.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/WisdomCompareName/Scripts/Common/CompareNamePictures.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/WisdomCompareName/Scripts/Common/CompareNameTitle.h"

namespace MyProject::WisdomCompareName1 {

PLATFORM_REGISTER_COMPONENT(WisdomCompareName1Controller, WisdomCompareName1Controller);

using namespace WisdomCompareName;

void WisdomCompareName1Controller::Validate(const TaskTable& tasks, const std::string& taskTableName) {
    // Built once and shared by all rows of the table. The loop throws at the first row with a
    // fault, so later rows are not looked at until that one is mended.
    const Pictures pictures = UsablePictures();
    for (const WorkWisdomCompareName1Master& task : tasks)
        if (const std::string fault = Work1Fault(pictures, task.CorrectCharacters(), task.NamePositionTypes(), task.Count(), task.NameLength());
            !fault.empty())
            throw Platform::InvalidOperationException(taskTableName + " task " + std::to_string(task.TaskId()) + ": " + fault);
}

Platform::Task<> WisdomCompareName1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // The caller's record may be gone once the pictures have loaded.
    const WorkMixPatternSetupData data = setupData;
    m_scene = data.WorkMixScene();
    m_voicePlayer = WorkVoicePlayer::Create(this, m_scene);
    const WorkWisdomCompareName1Master& task = KanaTaskTable::FindTaskRow<WorkWisdomCompareName1Master>(data, &Validate);

    const std::string character = UsedCharacterManager::Get(task.CorrectCharacters());
    const NamePositionType position = Sorvel::EnumerableExtensionMethods::ElementAtRandom(task.NamePositionTypes());
    const Pictures pictures = UsablePictures();
    const Pictures candidates = PicturesWith(pictures, character, position, task.NameLength());
    // ElementAtRandom below needs something to choose from, so an empty list is turned into an
    // error that names the table, task and character.
    if (candidates.empty())
        throw Platform::InvalidOperationException(data.Row().TablePath("tasks") + " task " + std::to_string(task.TaskId()) + ": no picture with '" +
                                                  character + "' at the asked place");
    m_correct = Sorvel::EnumerableExtensionMethods::ElementAtRandom(candidates);
    Pictures distractors = Distractors(pictures, character, position, task.NameLength());
    std::erase(distractors, m_correct);
    Sorvel::EnumerableExtensionMethods::Shuffle(distractors);
    // Leaves room for the right picture, which is added afterwards. Count 4 with ten distractors
    // keeps 3 and shows 4 pictures; with only two distractors it shows 3. The max keeps a Count of
    // 0 from becoming -1, which as size_t would be a huge number.
    distractors.resize(std::min(distractors.size(), static_cast<size_t>(std::max(task.Count() - 1, 0))));
    m_choices = distractors;
    m_choices.push_back(m_correct);
    // The right picture was appended last, so without this second shuffle it would stand in the
    // last place every time.
    Sorvel::EnumerableExtensionMethods::Shuffle(m_choices);

    const Platform::Ref<Platform::Component> alive(this);
    Platform::Task<std::vector<SpritePtr>> loading = CommonSpriteLoader::LoadSpritesAndAudioClipsAsync(this, m_choices);
    // Asks for the number of pictures really chosen, which can be lower than the row's Count when
    // distractors are short. Both loads are called before either is awaited, so neither call
    // depends on the other's result.
    Platform::Task<const CommonLayoutMaster*> layouting = CommonLayoutLoaderStatic::LoadAsync(static_cast<int>(m_choices.size()), m_maxColumnRowData.Data());
    const std::vector<SpritePtr> sprites = co_await loading;
    const CommonLayoutMaster* layout = co_await layouting;
    // The component may have been destroyed during the loads. From here on members are used, so
    // this check has to come first; the same holds after the awaits in AnswerAsync.
    if (!alive) co_return;
    if (!layout) throw Platform::InvalidOperationException("no layout of " + std::to_string(m_choices.size()) + " pictures");

    m_buttons = CommonLayoutExtensionMethods::InstantiatesFromSceneObject(m_spriteButtonSource.Get(), static_cast<int>(m_choices.size()),
                                                                          layout->GetLocalPositions(m_layoutSpacing));
    std::vector<std::optional<std::string>> labels;
    // Labels follow the order of m_choices, as buttons and sprites do. Only the right picture gets
    // the form of its name made for the asked position; the others show the plain name.
    for (const CommonSpriteMaster* picture : m_choices) labels.emplace_back(picture == m_correct ? picture->GetEmName(position) : picture->Name());
    SpriteButtonWithCheckmarkExtensionMethods::Setup(m_buttons, labels, sprites,
                                                     SpriteButtonWithCheckmarkExtensionMethods::OnClickAsync(
                                                         [this](int index, SpriteButtonWithCheckmark* button) { return AnswerAsync(index, button); }));
    SpriteButtonWithCheckmarkExtensionMethods::ApplyScale(m_buttons);
    m_sequenceIn = TweenSequenceInExtensionMethods::TweenSequenceIn(TweenSequenceInExtensionMethods::AsComponents(m_buttons));
    // Uses the local copy of the setup data, since the coroutine has been suspended by now.
    SetTitle(data, position, character);
}

Platform::Task<> WisdomCompareName1Controller::AnswerAsync(int index, SpriteButtonWithCheckmark* button) {
    // Released when the routine ends in any way, failure and cancellation included.
    std::shared_ptr<TapBlocker> blocker = TapBlocker::Block("WisdomCompareName1.Answer");
    const Platform::Ref<Platform::Component> alive(this);
    const CommonSpriteMaster* picture = m_choices.at(static_cast<size_t>(index));
    // Comparing pointers is enough: m_correct was itself put into m_choices, and its character was
    // kept out of the distractors.
    const bool isCorrect = picture == m_correct;
    // The name is read out first, for right and wrong pictures alike; sound, tweens and the miss
    // wait until this await is over.
    co_await m_voicePlayer->PlayAsync(picture->VoiceFileName());
    if (!alive) co_return;
    SeTypeExtensionMethods::Play(isCorrect);
    TweenTextInOutExtensionMethods::PlayTweenTextInOut(button, m_buttons);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(button, isCorrect);
    if (!isCorrect) {
        m_scene->Miss();
        // Returning drops the tap blocker, so the child can try another picture.
        co_return;
    }
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(button);
    co_await m_voicePlayer->Task();
    if (!alive) co_return;
    // The blocker is still held through this pause, so no further tap can start a second answer
    // before the scene gets the first.
    co_await WorkMixConst::DelayCorrectSeconds(this);
    if (!alive) co_return;
    co_await m_scene->Answer();
}

}  // namespace MyProject::WisdomCompareName1
