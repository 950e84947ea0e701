/*
 * Builds a grid of hiragana buttons in which a random number show the target, and ends the round
 * when the last of these is tapped. Setup checks the row, turns the task id into the target, mixes
 * target copies with distractors, and places and binds the buttons on a loaded layout. m_texts and
 * m_toFind share the button index, so the texts must be in their final order before either is
 * used. AnswerAsync judges a tap by that index and calls the scene's Answer once nothing is left
 * to find.
 */
#include "Work/Scripts/Pattern/1.Moji/Hiragana/SelectHiragana/SelectHiraganaController.h"

#include "Base/Master/Generated/Scripts/Enum/CommonSpriteColorType/CommonSpriteColorType.h"
#include "Base/Master/Generated/Scripts/Runtime/CommonLayoutMaster.h"
#include "Base/Master/Generated/Scripts/Runtime/CommonLayoutMasterArgs.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/System/Kana/HiraganaUtils.h"
#include "Base/Scripts/System/Setup/ISetup.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/Random/EngineRandom.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/CommonLayout/CommonLayoutLoader.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CommonLayoutExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"

namespace MyProject::SelectHiragana {

PLATFORM_REGISTER_COMPONENT(SelectHiraganaController, SelectHiraganaController);

// Not static, because the limit on buttons comes from this component's own grid fields. With the
// default 4 columns and 2 rows, 8 buttons pass and 9 throw.
void SelectHiraganaController::Validate(const WorkRow& row) const {
    const std::string where = row.Id() + ": ";
    const int buttons = row.Int("buttons"), minTargets = row.Int("min_targets"), maxTargets = row.Int("max_targets");
    // Equal bounds are allowed and simply fix the number of targets.
    if (minTargets > maxTargets) throw Platform::InvalidOperationException(where + "an empty range of targets");
    // Some button must show another hiragana, else there is nothing to tell the target from.
    if (maxTargets >= buttons) throw Platform::InvalidOperationException(where + "as many targets as buttons leave no other hiragana");
    if (buttons > m_maxColumn * m_maxRow)
        throw Platform::InvalidOperationException(where + std::to_string(buttons) + " buttons do not fit the layout of " + std::to_string(m_maxColumn) +
                                                  " by " + std::to_string(m_maxRow));
}

// With a target from the table, 45 candidates remain. Leaving the target out matters because
// AnswerAsync compares texts, so a distractor equal to it would count as right.
std::vector<std::string> SelectHiraganaController::Distractors(const std::string& target, int count) {
    std::vector<std::string> others;
    for (const std::string& hiragana : HiraganaUtils::Hiraganas())
        if (hiragana != target) others.push_back(hiragana);
    return Sorvel::EnumerableExtensionMethods::RandomElements(others, count);
}

Platform::Task<> SelectHiraganaController::SetupAsync(const WorkMixPatternSetupData& given) {
    // The record outlives the awaited layout here.
    const WorkMixPatternSetupData setupData = given;
    // Taken from the local copy because the row is read again after the await, in the message for
    // a missing layout.
    const WorkRow& row = setupData.Row();
    // Runs before any member is changed, so a rejected row leaves the component as it was.
    setupData.Tables().CheckOnce([&] { Validate(row); });
    m_scene = setupData.WorkMixScene();
    const int taskId = setupData.TaskId();
    // Task ids count from 1, so 1 and 46 are the outer valid values, while 0 and 47 throw before
    // the lookup.
    if (taskId < 1 || taskId > static_cast<int>(HiraganaUtils::Hiraganas().size()))
        throw Platform::InvalidOperationException(row.Id() + ": task " + std::to_string(taskId) + " numbers no hiragana (1 to 46)");
    m_target = HiraganaUtils::GetHiraganaByNumber(taskId);

    const int buttons = row.Int("buttons");
    // The upper bound is passed as one above max_targets so that max_targets itself can be drawn:
    // for 2 to 3 targets the call gets 2 and 4.
    const int targetCount = Sorvel::EngineRandom::Range(row.Int("min_targets"), row.Int("max_targets") + 1);
    // Replaces the texts of any earlier setup. With 6 buttons and 2 targets, two copies go in here
    // and four distractors follow.
    m_texts.assign(static_cast<size_t>(targetCount), m_target);
    for (std::string& other : Distractors(m_target, buttons - targetCount)) m_texts.push_back(std::move(other));
    Sorvel::EnumerableExtensionMethods::Shuffle(m_texts);
    // Has to follow the shuffle, since it records positions. For the texts い, あ, う, あ and the
    // target あ, the indices to find are 1 and 3.
    m_toFind = CorrectIndices::Create(m_texts, m_target);

    // Temporaries in an awaited call are destroyed twice by this compiler: the arguments are locals.
    const CommonLayoutMasterArgs args(buttons, m_maxColumn, m_maxRow);
    Platform::Task<const CommonLayoutMaster*> load = CommonLayoutLoader::LoadAsync(args);
    const CommonLayoutMaster* layout = co_await load;
    // Checked before the buttons are created, as the layout supplies their positions.
    if (!layout) throw Platform::InvalidOperationException(row.Id() + ": no layout for " + std::to_string(buttons) + " buttons");
    m_buttons = CommonLayoutExtensionMethods::InstantiatesFromSceneObject(m_hiraganaButtonSource.Get(), buttons,
                                                                          layout->GetLocalPositions(glm::vec2(m_layoutSpacingX, m_layoutSpacingY)));
    // Binds m_texts[i] to button i, and the same index comes back to AnswerAsync on a tap.
    // Reordering m_texts after this would make the check disagree with what the buttons show.
    ISetupWithButtonExtensionMethods::Setup(m_buttons, m_texts, [this](int index, ClickableCharacterText* button) { return AnswerAsync(index, button); });
    TweenSequenceInExtensionMethods::TweenSequenceIn(m_buttons);

    setupData.SetRowTitle(TitleCase(targetCount), {{"kana", m_target, VoiceUtils::GetVoiceFileName(m_target).value_or("")}});
}

// Runs once per tap, and several runs may overlap because only the last find blocks input.
Platform::Task<> SelectHiraganaController::AnswerAsync(int index, ClickableCharacterText* button) {
    const bool isCorrect = m_texts[static_cast<size_t>(index)] == m_target;
    // The scene is passed along with the verdict, as this method makes no Miss call of its own.
    ClickableCharacterTextExtensionMethods::PlayTapped(this, button, m_texts[static_cast<size_t>(index)], isCorrect, m_scene);
    if (!isCorrect) co_return;
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(button);
    SetColorComponentExtensionMethods::SetColor2(button, CommonSpriteColorType::RED);
    // A button found before only repeats its feedback: removing it again changes nothing.
    if (m_toFind.Remove(index)) co_return;

    // Reached only when no target is left. Held in the coroutine frame until the method ends, it
    // covers the delay and the scene's Answer.
    auto block = TapBlocker::Block("SelectHiragana.Answer");
    // Tells after the delay whether the component still exists; without that check m_scene could
    // be read from a destroyed object.
    const Platform::Ref<Platform::Component> alive(this);
    co_await WorkMixConst::DelayCorrectSeconds(this);
    if (!alive) co_return;
    co_await m_scene->Answer();
}

}  // namespace MyProject::SelectHiragana
