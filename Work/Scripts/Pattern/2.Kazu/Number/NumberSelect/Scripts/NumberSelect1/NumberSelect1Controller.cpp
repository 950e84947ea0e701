/*
 * Sets up and judges a task in which a group of one picture is counted and its numeral tapped.
 * SetupAsync draws the number from the checked row, lays out that many picture copies and gives
 * the number buttons the shuffled choices. It stores the scene, the correct number and the copies,
 * which AnswerAsync reads on each tap. A wrong tap leaves the task open; a right one counts the
 * pictures and then reports to the scene.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSelect/Scripts/NumberSelect1/NumberSelect1Controller.h"
#include <algorithm>
#include "Base/Master/Generated/Scripts/Runtime/CommonLayoutMaster.h"
#include "Base/Master/NumberWorkMaster/Master/Generated/Scripts/Runtime/NumberWorkTaskMasters.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterTable.h"
#include "Base/Scripts/Master/Partial/Interface/IHasTaskIdMasterExtensionMethods.h"
#include "Base/Scripts/System/CommonSpriteLoader/CommonSpriteLoader.h"
#include "Base/Scripts/System/LayoutPositionCalculator/LayoutPositionCalculator.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/System/Utils/MyProjectUtils.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/CommonLayout/CommonLayoutLoaderStatic.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CommonLayoutExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedCommonSpriteManager.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedValuesStatic.h"
#include "Work/Scripts/Common/Common/Utils/TouchNumbers.h"
#include "Work/Scripts/Common/Rows/TaskTable.h"

namespace MyProject::NumberSelect1 {

PLATFORM_REGISTER_COMPONENT(NumberSelect1Controller, NumberSelect1Controller);

namespace Sprites = SpriteButtonWithNumberSimpleExtensionMethods;
namespace Seq = Sorvel::EnumerableExtensionMethods;

using NumberCountRows::SizeIndex;

// Handed to the table load in SetupAsync, together with the template's own grids, so rows are
// tested against the space this template really has.
void NumberSelect1Controller::Check(const std::string& path, std::span<const WorkNumberBeginnerPatternMaster> rows,
                                    std::span<const MyProject::Number::NumberLayoutArea> grids) {
    NumberCountRows::CheckCountRows(path, rows, grids);
}

// For {1, 2, 3} and correct 2 the others are {1, 3}; one is drawn, giving two choices. For {1, 2,
// 3, 4, 5} three of the four others are drawn, giving four. The limit looks at the listed entries,
// while the wrong numbers come from the distinct ones, so no value shows twice.
std::vector<int> NumberSelect1Controller::Choices(std::span<const int> numbers, int correct) {
    std::vector<int> others;
    for (int n : NumberCountRows::Distinct(numbers))
        if (n != correct) others.push_back(n);
    std::vector<int> choices = Seq::RandomElements(others, numbers.size() > 3 ? 3 : 1);
    choices.push_back(correct);
    Seq::Shuffle(choices);
    return choices;
}

Platform::Task<> NumberSelect1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // Copied into the coroutine frame, because the row title is set from it after the awaits.
    const WorkMixPatternSetupData setup = setupData;
    m_scene = setup.WorkMixScene();
    // The size class indexes the three pair fields with 0 or 1, and up to four choices need a
    // button each; the button step also reads the first two buttons.
    if (m_spriteScales.size() < 2 || m_spriteLayoutSpacings.size() < 2 || m_maxColumnRowDatas.size() < 2 || m_numberButtons.size() < 4)
        throw Platform::InvalidOperationException("select the number: the template needs two size classes and four number buttons");
    // A copy for the check to capture; the chosen grid is read from it again after the first
    // await.
    const std::vector<MyProject::Number::NumberLayoutArea> grids = m_maxColumnRowDatas;
    const auto& table = TaskTable::Load<WorkNumberBeginnerPatternMaster>(
        setup, [grids](const std::string& path, std::span<const WorkNumberBeginnerPatternMaster> rows) { Check(path, rows, grids); });
    const WorkNumberBeginnerPatternMaster& row = TaskTable::TaskRow(table.All(), setup);

    m_correctNumber = UsedValuesStatic::Get(row.Numbers());
    const std::vector<int> choices = Choices(row.Numbers(), m_correctNumber);
    const CommonSpriteMaster* picture = UsedCommonSpriteManager::UnusedElementAtRandom(
        CommonSpriteMasterTable::DistinctAll(), [](const CommonSpriteMaster& m) { return m.IsUseWorkNumber(); });
    if (!picture) throw Platform::InvalidOperationException("select the number: no picture for number works");
    // Shared with the touch handler, which outlives this coroutine and needs the counter for as
    // long as the pictures can be touched.
    auto touches = std::make_shared<TouchNumbers>(m_correctNumber);

    // One index picks grid, spacing and scale together. With the default fields 7 pictures give
    // index 0, so a {4, 3} grid, spacing 1.6 and scale 0.8; 4 pictures give index 1 with {3, 2},
    // 2.0 and 1.0.
    const size_t index = SizeIndex(m_correctNumber);
    const auto sprite = co_await CommonSpriteLoader::LoadAsyncFromMaster(this, picture);
    const CommonLayoutMaster* layout = co_await CommonLayoutLoaderStatic::LoadAsync(m_correctNumber, grids[index].Data());

    m_spriteButtons = CommonLayoutExtensionMethods::InstantiatesFromSceneObject(m_spriteButtonSource.Get(),
                                                                               layout->GetLocalPositions(m_spriteLayoutSpacings[index]));
    IWorkMixScene* scene = m_scene;
    // The number played comes from the shared counter and not from the position i, so the pictures
    // can be touched in any order.
    Sprites::Setup(m_spriteButtons, sprite, [touches, scene](int i, SpriteButtonWithNumberSimple* button) {
        IWorkMixSceneExtensionMethods::StopSpeechTitleText(*scene);
        button->PlayNumber(touches->Get(i));
    });
    // On the holder: the entrance brings the copies' own scale to 1.
    for (SpriteButtonWithNumberSimple* button : m_spriteButtons) button->SetSpriteLocalScale(m_spriteScales[index]);

    // Collects only the buttons in use, so that the colours below are given to these alone.
    std::vector<const Platform::Component*> shown;
    // Two choices stand centred under the picture as four do, a step of the template's row apart.
    const float step = m_numberButtons[1]->localPosition().x - m_numberButtons[0]->localPosition().x;
    const int count = static_cast<int>(choices.size());
    for (size_t i = 0; i < m_numberButtons.size(); ++i) {
        NumberButton* button = m_numberButtons[i].Get();
        // Set both ways: a button with a choice is switched on, a surplus one off and then
        // skipped.
        button->GetNode()->SetActive(i < choices.size());
        if (i >= choices.size()) continue;
        const glm::vec3 at = button->localPosition();
        // Moves only x and keeps the template's y and z. With a step of 2, two choices go to -1
        // and 1. The step was read before this loop, since the loop moves the very buttons it is
        // measured from.
        button->SetLocalPosition({LayoutPositionCalculator::GetPosition(static_cast<int>(i), count, step), at.y, at.z});
        const int number = choices[i];
        // The number is captured by value, as the list of choices ends with this coroutine.
        button->Setup(number, [this, number, button] { AnswerAsync(number, button).Forget(); });
        shown.push_back(button);
    }
    NumberButtonExtensionMethods::SetColorAtRandom(shown);
    TweenSequenceInExtensionMethods::TweenSequenceIn(m_spriteButtons);
    // The title names the picture drawn for this task, by its text and its voice file.
    setup.SetRowTitle({{"picture", picture->Name(), picture->VoiceFileName()}});
}

// Runs once a tap, started without being awaited by the button's handler.
Platform::Task<> NumberSelect1Controller::AnswerAsync(int number, NumberButton* button) {
    // Lives in the coroutine frame until the wrong tap returns, or until the whole count has
    // played and the scene has its answer.
    auto block = TapBlocker::Block("NumberSelect1.Answer");
    const bool isCorrect = number == m_correctNumber;
    SeTypeExtensionMethods::Play(isCorrect);
    // Speaks the tapped number, right or wrong, so a wrong tap also tells which numeral it was.
    VoiceUtils::Play(this, number, m_scene);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(m_spriteButtons, isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(button, isCorrect);
    if (!isCorrect) {
        m_scene->Miss();
        co_return;
    }
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(button);
    co_await WorkMixConst::DelayCorrectSeconds(this);
    // Puts the copies in reading order, so the count runs from the top left to the bottom right
    // whatever order the layout lists its positions in.
    const auto ordered = MyProjectUtils::OrderByTopLeftToBottomRight(m_spriteButtons);
    const Sprites::Items items(ordered.begin(), ordered.end());
    // Readies the same ordered items that the next line counts, and must come first.
    Sprites::ReadySequence(items);
    co_await Sprites::PlaySequenceAsync(items, this);
    // Marks the numeral again at the end of the count, tying the last number counted to the tapped
    // button.
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(button);
    co_await WorkMixConst::DelayCorrectSeconds(this);
    co_await m_scene->Answer();
}

}  // namespace MyProject::NumberSelect1
