/*
 * Builds and runs a board on which the child taps every copy of a named picture. SetupAsync has
 * the task rows checked, draws a board, loads its pictures and layout and then makes one button
 * per picture, in board order. That shared order lets the index of a tap select both the picture
 * in m_board and the entry to strike from m_correctIndices. AnswerAsync handles one tap and tells
 * the scene of a miss or, once no correct index is left, of the answer. Check and DrawBoard use
 * the same candidate and distractor filters, so a row is judged by the pools it is drawn from.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/SelectApple/Scripts/SelectApple2/SelectApple2Controller.h"

#include <algorithm>
#include "Base/Master/Generated/Scripts/Runtime/CommonLayoutMaster.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteCategoryMasterTable.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterExtensionMethods.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterTable.h"
#include "Base/Scripts/System/CommonSpriteLoader/CommonSpriteLoader.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/CommonLayout/CommonLayoutLoaderStatic.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CommonLayoutExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/Tween/TweenTextInOut/TweenTextInOut.h"
#include "Work/Scripts/Common/Common/UsedValues/ExcludeCommonSpriteInChieManager.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedCommonSpriteManager.h"
#include "Work/Scripts/Common/Rows/TaskTable.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/SelectApple/Master/Generated/Scripts/Runtime/WorkSelectApple2Master.h"

namespace MyProject::SelectApple2 {

PLATFORM_REGISTER_COMPONENT(SelectApple2Controller, SelectApple2Controller);

namespace {
using Pictures = SelectApple2Controller::Pictures;

// Takes the list by value, so erasing from it leaves the caller's vector as it was.
Pictures Usable(Pictures pictures) {
    std::erase_if(pictures, [](const CommonSpriteMaster* p) { return !ExcludeCommonSpriteInChieManager::CanUse(*p); });
    return pictures;
}

// Turns a missing category into an exception, so callers use the reference without a null test.
// The where text is a ready message prefix that ends in a colon and a space.
const CommonSpriteCategoryMaster& CategoryOf(const WorkSelectApple2Master& row, const std::string& where) {
    const CommonSpriteCategoryMaster* category = CommonSpriteCategoryMasterTable::FindBy(row.UseCommonSpriteCategoryId());
    if (!category) throw Platform::InvalidOperationException(where + "no picture category " + std::to_string(row.UseCommonSpriteCategoryId()));
    return *category;
}
}  // namespace

// The list may come out empty: Check then refuses the row, and DrawBoard throws when it gets no
// picture to ask.
Pictures SelectApple2Controller::AskCandidates(const CommonSpriteCategoryMaster& category) {
    return Usable(CommonSpriteMasterExtensionMethods::WhereByCategory(CommonSpriteMasterTable::DistinctAll(), category));
}

// The last erase compares addresses and drops the asked picture even if the group filter let it
// through. Left in the pool, it could be drawn as a distractor and would count as one more copy to
// find.
Pictures SelectApple2Controller::Distractors(const CommonSpriteCategoryMaster& category, const CommonSpriteMaster& asked) {
    Pictures out = CommonSpriteMasterExtensionMethods::WhereNotByGroup(AskCandidates(category), asked);
    std::erase(out, &asked);
    return out;
}

// Tests the extremes of both lists rather than one draw, so it covers every pair of counts
// DrawBoard can draw. With copies {1, 2} and boards {4, 6}, it holds 2 copies against a board of
// 4, and 6 pictures against maxBoard.
void SelectApple2Controller::Check(const std::string& path, std::span<const WorkSelectApple2Master> rows, int maxBoard) {
    for (const WorkSelectApple2Master& row : rows) {
        const std::string where = path + " task " + std::to_string(row.TaskId()) + ": ";
        // This always throws, so the code after a failed test may rely on what was tested.
        const auto fail = [&](const std::string& why) { throw Platform::InvalidOperationException(where + why); };
        // Must come before the minmax calls: on an empty list they return the end iterator, which
        // may not be dereferenced.
        if (row.AsnwerCount().empty() || row.ChoiceCount().empty()) fail("an empty count list");
        const auto [fewestCopies, mostCopies] = std::minmax_element(row.AsnwerCount().begin(), row.AsnwerCount().end());
        const auto [fewestShown, mostShown] = std::minmax_element(row.ChoiceCount().begin(), row.ChoiceCount().end());
        if (*fewestCopies < 1) fail("copy count " + std::to_string(*fewestCopies) + " leaves the named thing off the board");
        // Both counts are drawn apart, so every copy count must fit every board.
        if (*mostCopies > *fewestShown) fail(std::to_string(*mostCopies) + " copies do not fit a board of " + std::to_string(*fewestShown));
        if (*mostShown > maxBoard) fail("a board of " + std::to_string(*mostShown) + " pictures, more than the screen's " + std::to_string(maxBoard));
        const CommonSpriteCategoryMaster& category = CategoryOf(row, where);
        const Pictures candidates = AskCandidates(category);
        if (candidates.empty()) fail("category " + std::to_string(row.UseCommonSpriteCategoryId()) + " has no picture to ask");
        // Other pictures are needed as soon as one draw can leave a place free. Copies {2, 3} on a
        // board of 3 leave one place when 2 is drawn, while 3 copies on a board of 3 leave none,
        // so a category with a single picture passes there. Each candidate is tried because any of
        // them may be asked.
        if (*mostShown > *fewestCopies)
            for (const CommonSpriteMaster* asked : candidates)
                if (Distractors(category, *asked).empty())
                    fail("category " + std::to_string(row.UseCommonSpriteCategoryId()) + " has no other picture beside " + asked->Name());
    }
}

// Draws the two counts, then the asked picture, then fills the board. A board of 6 with 2 copies
// gets four distractors first and the two copies last, and the shuffle then mixes them. Counts
// that do not fit and missing pictures throw here too, so the function does not depend on Check
// having run.
SelectApple2Controller::Board SelectApple2Controller::DrawBoard(const WorkSelectApple2Master& row) {
    using namespace Sorvel::EnumerableExtensionMethods;
    const std::string where = "named-thing board task " + std::to_string(row.TaskId()) + ": ";
    Board board;
    board.answerCount = ElementAtRandom(row.AsnwerCount());
    const int choiceCount = ElementAtRandom(row.ChoiceCount());
    if (choiceCount < board.answerCount) throw Platform::InvalidOperationException(where + "more copies than pictures");
    const CommonSpriteCategoryMaster& category = CategoryOf(row, where);
    board.asked = UsedCommonSpriteManager::UnusedElementAtRandom(AskCandidates(category));
    if (!board.asked) throw Platform::InvalidOperationException(where + "no picture of " + category.Name());
    const Pictures pool = Distractors(category, *board.asked);
    if (choiceCount > board.answerCount && pool.empty()) throw Platform::InvalidOperationException(where + "no other picture beside " + board.asked->Name());
    // A distractor may stand on several buttons.
    for (int i = board.answerCount; i < choiceCount; ++i) board.pictures.push_back(ElementAtRandom(pool));
    // The same pointer goes in once per copy. Being that pointer is what makes a place correct,
    // both for m_correctIndices and in AnswerAsync.
    board.pictures.insert(board.pictures.end(), static_cast<size_t>(board.answerCount), board.asked);
    Shuffle(board.pictures);
    return board;
}

// The board and its correct places are settled before the first await; the buttons are made after
// it, when pictures and layout have both arrived.
Platform::Task<> SelectApple2Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // The caller's record may be gone once the pictures have loaded.
    const WorkMixPatternSetupData data = setupData;
    m_scene = data.WorkMixScene();
    m_voicePlayer = WorkVoicePlayer::Create(this, m_scene);
    // The field's default of 4 by 2 gives 8 places. The value comes from a serialized field, so
    // the limit is worked out here and handed to Check.
    const int maxBoard = m_maxColumnRowData.column * m_maxColumnRowData.row;
    const auto check = [maxBoard](const std::string& path, std::span<const WorkSelectApple2Master> rows) { Check(path, rows, maxBoard); };
    const auto& table = TaskTable::Load<WorkSelectApple2Master>(data, check);
    m_board = DrawBoard(TaskTable::TaskRow(table.All(), data));
    // Must follow the shuffle in DrawBoard, since it records final places: for the order b, a, a
    // with a asked, places 1 and 2 are to be found.
    m_correctIndices = CorrectIndices::Create(m_board.pictures, m_board.asked);
    const int count = static_cast<int>(m_board.pictures.size());

    const Platform::Ref<Platform::Component> alive(this);
    // Both tasks are created before the first await, so the layout request does not wait for the
    // pictures.
    Platform::Task<std::vector<CommonSpriteLoader::SpritePtr>> loading = CommonSpriteLoader::LoadSpritesAndAudioClipsAsync(this, m_board.pictures);
    Platform::Task<const CommonLayoutMaster*> layouting = CommonLayoutLoaderStatic::LoadAsync(count, m_maxColumnRowData.Data(), {});
    const std::vector<CommonSpriteLoader::SpritePtr> sprites = co_await loading;
    const CommonLayoutMaster* layout = co_await layouting;
    // One test after both awaits is enough, because nothing between them touches this object.
    if (!alive) co_return;
    if (!layout) throw Platform::InvalidOperationException(data.Row().TablePath("tasks") + ": no layout of " + std::to_string(count) + " pictures");

    m_buttons = CommonLayoutExtensionMethods::InstantiatesFromSceneObject(m_spriteButtonSource.Get(), count, layout->GetLocalPositions(m_layoutSpacing));
    // The in_place argument makes the wrapper hold an empty list from the start, so push_back has
    // something to add to.
    SpriteButtonWithCheckmarkExtensionMethods::Names names(std::in_place);
    for (const CommonSpriteMaster* picture : m_board.pictures) names->push_back(picture->Name());
    const auto answer = [this](int index, SpriteButtonWithCheckmark* button) { return AnswerAsync(index, button); };
    SpriteButtonWithCheckmarkExtensionMethods::Setup(m_buttons, names, sprites, SpriteButtonWithCheckmarkExtensionMethods::OnClickAsync(answer));
    TweenSequenceInExtensionMethods::TweenSequenceIn(m_buttons);
    // The title variant follows the number of copies: "all" for two or more, "one" for a single
    // copy.
    data.SetRowTitle(m_board.answerCount > 1 ? "all" : "one", {{"name", m_board.asked->Name(), m_board.asked->VoiceFileName()}});
}

// A tap ends in one of three ways: a wrong picture is a miss, a right one with copies left only
// gets its checkmark, and the last copy goes on to the scene's answer.
Platform::Task<> SelectApple2Controller::AnswerAsync(int index, SpriteButtonWithCheckmark* button) {
    // Released when the routine ends in any way, failure and cancellation included.
    std::shared_ptr<TapBlocker> blocker = TapBlocker::Block("SelectApple2.Answer");
    const Platform::Ref<Platform::Component> alive(this);
    const CommonSpriteMaster* picture = m_board.pictures.at(static_cast<size_t>(index));
    const bool isCorrect = picture == m_board.asked;
    // The tapped picture's voice comes before the right or wrong sound, and the blocker is held
    // meanwhile.
    co_await m_voicePlayer->PlayAsync(picture->VoiceFileName());
    if (!alive) co_return;
    SeTypeExtensionMethods::Play(isCorrect);
    TweenTextInOutExtensionMethods::PlayTweenTextInOut(button, m_buttons);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(button, isCorrect);
    // Nothing is struck from m_correctIndices on a miss, so copies already found stay found.
    if (!isCorrect) {
        m_scene->Miss();
        co_return;
    }
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(button);
    m_correctIndices.Remove(index);
    if (m_correctIndices.IsNotEmpty()) co_return;
    // Lets the voice player's current task end before the closing pause. The screen may be gone
    // after each await here, so the test is repeated before members are used again.
    co_await m_voicePlayer->Task();
    if (!alive) co_return;
    co_await WorkMixConst::DelayCorrectSeconds(this);
    if (!alive) co_return;
    co_await m_scene->Answer();
}

}  // namespace MyProject::SelectApple2
