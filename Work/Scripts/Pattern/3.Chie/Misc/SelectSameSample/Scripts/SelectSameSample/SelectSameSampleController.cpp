/*
 * Loads a task table through a validating callback, draws a random board from one row, and builds
 * the buttons whose taps are judged against the sample. Checking and drawing go through the same
 * candidate functions, so both follow one rule about which pictures count. Setup keeps the board
 * and the indices still to be found; a right tap removes its index, and the scene is told the
 * answer once none is left. Taps depend on what setup stored, so the buttons are wired only after
 * the board, voice player and sprites are in place.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/SelectSameSample/Scripts/SelectSameSample/SelectSameSampleController.h"

#include <algorithm>
#include <optional>
#include "Base/Master/Generated/Scripts/Runtime/CommonLayoutMaster.h"
#include "Base/Master/SameShadowMaster/Master/Generated/Scripts/Runtime/WorkSelectSameSampleMaster.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteCategoryMasterTable.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterExtensionMethods.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterTable.h"
#include "Base/Scripts/System/CommonSpriteLoader/CommonSpriteLoader.h"
#include "Base/Scripts/System/Const/MyProjectConst.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Work/Scripts/Common/Common/CommonLayout/CommonLayoutLoaderStatic.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CommonLayoutExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/Tween/TweenTextInOut/TweenTextInOut.h"
#include "Work/Scripts/Common/Common/UsedValues/ExcludeCommonSpriteInChieManager.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedCommonSpriteManager.h"
#include "Work/Scripts/Common/Rows/KanaTaskTable/KanaTaskTable.h"

namespace MyProject::SelectSameSample {

PLATFORM_REGISTER_COMPONENT(SelectSameSampleController, SelectSameSampleController);

namespace {
using Pictures = SelectSameSampleController::Pictures;

// Keeps the input's order and passes on the same pointers, so a picture stays comparable by
// address after filtering. The result may be empty; the callers check for that.
Pictures Usable(const Pictures& pictures) {
    Pictures out;
    for (const CommonSpriteMaster* picture : pictures)
        if (ExcludeCommonSpriteInChieManager::CanUse(*picture)) out.push_back(picture);
    return out;
}

// The copy counts a board of choiceCount may hold: at least one copy and one other picture.
std::vector<int> AnswerCountsFor(const WorkSelectSameSampleMaster& task, int choiceCount) {
    // Copy counts 1, 2 and 4 on a board of 4 give 1 and 2, because 4 copies would leave no place
    // for a wrong picture. An empty result means the board size cannot be used with this row.
    std::vector<int> out;
    for (int count : task.AnswerCount())
        if (count >= 1 && count < choiceCount) out.push_back(count);
    return out;
}

// Turns a null lookup into an exception, so callers may dereference the result at once. The text
// in where is put in front of the message to name the task.
const CommonSpriteCategoryMaster* CategoryOf(int id, const std::string& where) {
    const CommonSpriteCategoryMaster* category = CommonSpriteCategoryMasterTable::FindBy(id);
    if (!category) throw Platform::InvalidOperationException(where + "no picture category " + std::to_string(id));
    return category;
}
}  // namespace

// Starts from all rows rather than the distinct ones used for wrong pictures, so each usable
// picture of a group can become the sample.
Pictures SelectSameSampleController::SampleCandidates(const CommonSpriteCategoryMaster& category) {
    using namespace CommonSpriteMasterExtensionMethods;
    return Usable(WhereByCategory(AsPictures(CommonSpriteMasterTable::All()), category));
}

Pictures SelectSameSampleController::WrongCandidates(const CommonSpriteCategoryMaster& category, const CommonSpriteMaster& sample) {
    using namespace CommonSpriteMasterExtensionMethods;
    // The sample's whole group is filtered out, so a picture that belongs with the sample never
    // stands on the board as a wrong answer.
    Pictures out = Usable(WhereNotByGroup(WhereByCategory(CommonSpriteMasterTable::DistinctAll(), category), sample));
    // Compares addresses. A sample left among the wrong pictures would be judged right when tapped
    // and would push the number of copies above answerCount.
    std::erase(out, &sample);
    return out;
}

void SelectSameSampleController::Validate(const TaskTable& tasks, const std::string& taskTableName, int maxBoard) {
    for (const WorkSelectSameSampleMaster& task : tasks) {
        const std::string where = taskTableName + " task " + std::to_string(task.TaskId()) + ": ";
        // Has to come before the loops below: they would pass over an empty list without
        // complaint, and the random draw would then have nothing to pick from.
        if (task.AnswerCount().empty() || task.ChoiceCount().empty() || task.UseCommonSpriteCategoryIds().empty())
            throw Platform::InvalidOperationException(where + "an empty list");
        // A board without a copy could never be finished.
        for (int count : task.AnswerCount())
            if (count < 1) throw Platform::InvalidOperationException(where + "copy count " + std::to_string(count) + " leaves the sample off the board");
        for (int choiceCount : task.ChoiceCount()) {
            if (choiceCount > maxBoard)
                throw Platform::InvalidOperationException(where + "a board of " + std::to_string(choiceCount) + " pictures, more than the screen's " +
                                                          std::to_string(maxBoard));
            // Each size is tested alone because the draw takes the size first and the copy count
            // after it. With copy counts of only 3 and sizes 3 and 6, size 6 works but size 3
            // leaves nothing, so the row is refused.
            if (AnswerCountsFor(task, choiceCount).empty())
                throw Platform::InvalidOperationException(where + "no copy count below the board size " + std::to_string(choiceCount));
        }
        for (int id : task.UseCommonSpriteCategoryIds()) {
            const CommonSpriteCategoryMaster* category = CategoryOf(id, where);
            const Pictures samples = SampleCandidates(*category);
            // Every sample the draw may take needs a wrong picture beside it.
            for (const CommonSpriteMaster* sample : samples)
                if (WrongCandidates(*category, *sample).empty())
                    throw Platform::InvalidOperationException(where + "category " + std::to_string(id) + " has no other picture beside " + sample->Name());
            // Without samples the loop above never runs and finds no fault, so the empty category
            // needs this test of its own.
            if (samples.empty()) throw Platform::InvalidOperationException(where + "category " + std::to_string(id) + " has no picture for works");
        }
    }
}

// The size is drawn first because it limits the copy counts, and the sample before the wrong
// pictures because they depend on its group. Throws when the category is unknown or gives no
// sample or no wrong picture.
SelectSameSampleController::Board SelectSameSampleController::DrawBoard(const WorkSelectSameSampleMaster& task) {
    using namespace Sorvel::EnumerableExtensionMethods;
    Board board;
    const int choiceCount = ElementAtRandom(task.ChoiceCount());
    board.answerCount = ElementAtRandom(AnswerCountsFor(task, choiceCount));
    const std::string where = "task " + std::to_string(task.TaskId()) + ": ";
    board.category = CategoryOf(ElementAtRandom(task.UseCommonSpriteCategoryIds()), where);
    const Pictures samples = SampleCandidates(*board.category);
    board.sample = UsedCommonSpriteManager::UnusedElementAtRandom(samples);
    if (!board.sample) throw Platform::InvalidOperationException(where + "no picture of " + board.category->Name());
    const Pictures wrong = WrongCandidates(*board.category, *board.sample);
    if (wrong.empty()) throw Platform::InvalidOperationException(where + "no other picture beside " + board.sample->Name());
    // Each pick is made from the full list, so a wrong picture can appear more than once and a
    // single candidate is enough for any board. A size of 6 with 2 copies runs i from 2 to 5 and
    // adds four wrong pictures.
    for (int i = board.answerCount; i < choiceCount; ++i) board.pictures.push_back(ElementAtRandom(wrong));
    // Repeats one pointer instead of copying the row, which lets a tapped picture be recognised
    // later by comparing addresses.
    board.pictures.insert(board.pictures.end(), static_cast<size_t>(board.answerCount), board.sample);
    // Until here the copies all stand at the end. Anything that relies on positions has to be
    // worked out after this step.
    Shuffle(board.pictures);
    return board;
}

Platform::Task<> SelectSameSampleController::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // The caller's record may be gone once the pictures have loaded.
    const WorkMixPatternSetupData data = setupData;
    m_scene = data.WorkMixScene();
    m_voicePlayer = WorkVoicePlayer::Create(this, m_scene);
    // The default area of 4 columns and 2 rows gives 8, so a row asking for 9 pictures is refused
    // when the table is checked rather than failing later for want of a layout.
    const int maxBoard = m_maxColumnRowData.column * m_maxColumnRowData.row;
    const WorkSelectSameSampleMaster& task = KanaTaskTable::FindTaskRow<WorkSelectSameSampleMaster>(
        data, [maxBoard](const TaskTable& tasks, const std::string& name) { Validate(tasks, name, maxBoard); });
    // The row is a reference into the table and is read for the last time here, before the first
    // wait.
    m_board = DrawBoard(task);
    // Built from the shuffled order, so its indices are the same ones the buttons hand to
    // AnswerAsync.
    m_correctIndices = CorrectIndices::Create(m_board.pictures, m_board.sample);
    const int count = static_cast<int>(m_board.pictures.size());

    const Platform::Ref<Platform::Component> alive(this);
    Platform::Task<std::vector<CommonSpriteLoader::SpritePtr>> loading = CommonSpriteLoader::LoadSpritesAndAudioClipsAsync(this, m_board.pictures);
    Platform::Task<const CommonLayoutMaster*> layouting = CommonLayoutLoaderStatic::LoadAsync(count, m_maxColumnRowData.Data(), MyProjectConst::ExcludeNames());
    const std::vector<CommonSpriteLoader::SpritePtr> sprites = co_await loading;
    const CommonLayoutMaster* layout = co_await layouting;
    // The component may have been destroyed during the loads; no member may be touched after a
    // wait until this has been tested.
    if (!alive) co_return;
    if (!layout) throw Platform::InvalidOperationException(data.Row().TablePath("tasks") + ": no layout of " + std::to_string(count) + " pictures");

    const auto first = std::find(m_board.pictures.begin(), m_board.pictures.end(), m_board.sample);
    // The sample button borrows the sprite of the first copy on the board: if that copy stands at
    // index 3, it takes sprite 3. The draw puts at least one copy on the board, so the search
    // finds one.
    const CommonSpriteLoader::SpritePtr& sampleSprite = sprites.at(static_cast<size_t>(first - m_board.pictures.begin()));
    m_buttons = CommonLayoutExtensionMethods::InstantiatesFromSceneObject(m_spriteButtonSource.Get(), count, layout->GetLocalPositions(m_layoutSpacing));
    const CommonSpriteMaster* sample = m_board.sample;
    m_spriteButtonSample->Setup(sample->Name(), sampleSprite, [this, sample] {
        TweenTextInOutExtensionMethods::PlayTweenTextInOut(m_spriteButtonSample.Get(), m_buttons);
        m_voicePlayer->Play(sample->VoiceFileName());
    });
    // Creates the optional with an empty list inside; the arrow in the next line needs a value to
    // be there.
    SpriteButtonWithCheckmarkExtensionMethods::Names names(std::in_place);
    for (const CommonSpriteMaster* picture : m_board.pictures) names->push_back(picture->Name());
    // Names, sprites and buttons all follow the order of m_board.pictures, so the index a button
    // reports selects its own picture.
    SpriteButtonWithCheckmarkExtensionMethods::Setup(m_buttons, names, sprites,
                                                     SpriteButtonWithCheckmarkExtensionMethods::OnClickAsync(
                                                         [this](int index, SpriteButtonWithCheckmark* button) { return AnswerAsync(index, button); }));
    TweenSequenceInExtensionMethods::TweenSequenceIn(m_buttons);
    // Three copies choose the "all" title and a single copy the "one" title; the category's name
    // and voice go in under "category".
    data.SetRowTitle(m_board.answerCount > 1 ? "all" : "one", {{"category", m_board.category->Name(), m_board.category->VoiceFileName()}});
}

// Speaks the tapped picture's name to the end, then shows whether it was right. Taps on the board
// reach this routine, while the sample button has its own callback and never counts as an answer.
Platform::Task<> SelectSameSampleController::AnswerAsync(int index, SpriteButtonWithCheckmark* button) {
    // Released when the routine ends in any way, failure and cancellation included.
    std::shared_ptr<TapBlocker> blocker = TapBlocker::Block("SelectSameSample.Answer");
    const Platform::Ref<Platform::Component> alive(this);
    const CommonSpriteMaster* picture = m_board.pictures.at(static_cast<size_t>(index));
    const bool isCorrect = picture == m_board.sample;
    co_await m_voicePlayer->PlayAsync(picture->VoiceFileName());
    if (!alive) co_return;
    SeTypeExtensionMethods::Play(isCorrect);
    TweenTextInOutExtensionMethods::PlayTweenTextInOut(button, m_spriteButtonSample.Get(), m_buttons);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(button, isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(m_spriteButtonSample.Get(), isCorrect);
    if (!isCorrect) {
        // A miss leaves m_correctIndices as it was, so the same board stays in play.
        m_scene->Miss();
        co_return;
    }
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(button);
    m_correctIndices.Remove(index);
    // With three copies, the first two right taps end here and the third goes on to finish the
    // task.
    if (m_correctIndices.IsNotEmpty()) co_return;
    co_await m_voicePlayer->Task();
    if (!alive) co_return;
    co_await WorkMixConst::DelayCorrectSeconds(this);
    if (!alive) co_return;
    // The blocker is a local of this routine, so it is still held while the scene takes the
    // answer.
    co_await m_scene->Answer();
}

}  // namespace MyProject::SelectSameSample
