/*
 * Runs a task in which flying balloons must be tapped in number order. Setup draws the numbers,
 * places, colours, speeds and directions, and leaves the balloons standing until the play-in has
 * ended and they are set flying. Taps come back through the callback given to each balloon and are
 * compared with m_expectedIndex, the count of balloons taken so far. A right tap advances that
 * count and halts the balloon; the last one starts the finish.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberHundred/Scripts/NumberHundred2/NumberHundred2Controller.h"
#include <string>
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/VoiceNumberTypeExtensionMethods.h"
#include "Base/Scripts/Master/Partial/Interface/IHasTaskIdMasterExtensionMethods.h"
#include "Base/Scripts/System/LayoutPositionCalculator/LayoutPositionCalculator.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/Random/RandomUtils.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CommonLayoutExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedValuesStatic.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/Common/NumberOrder/Master/Generated/WorkNumberOrderTaskMasters.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/Common/NumberOrder/NumberOrderFinish.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/Common/NumberOrder/NumberOrderRows.h"
#include "Work/Scripts/Common/Rows/TaskTable.h"

namespace MyProject::NumberHundred2 {

PLATFORM_REGISTER_COMPONENT(NumberHundred2Controller, NumberHundred2Controller);

Platform::Task<> NumberHundred2Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const WorkMixPatternSetupData setup = setupData;
    m_scene = setup.WorkMixScene();
    const std::string& path = setup.Row().TablePath("tasks");
    const auto& table = setup.Tables().Get<WorkNumberHundred2Master>("tasks");
    // Each balloon takes its own cell and its own colour, so the smaller supply limits the count:
    // 18 cells and 12 colours allow at most 12 balloons.
    const int most = std::min(CELL_COUNT, static_cast<int>(m_colors.size()));
    setup.Tables().CheckOnce([&] { NumberOrderRows::Check(path, table.All(), most); });
    const auto* row = &TaskTable::TaskRow(table.All(), setup);
    const int count = row->NumberCount();
    const std::vector<int> numbers = NumberOrderRows::Steps(UsedValuesStatic::Get(row->StartNumbers()), 1, count);
    m_expectedIndex = 0;

    std::vector<glm::vec2> places = LayoutPositionCalculator::GetPositions(CELL_COUNT, 6, 2.5f);
    Sorvel::EnumerableExtensionMethods::Shuffle(places);
    // Cutting the list after the shuffle leaves a random choice of distinct cells, so no two
    // balloons start in the same place.
    places.resize(static_cast<size_t>(count));
    const std::vector<Platform::Color> colors = Sorvel::EnumerableExtensionMethods::ShuffleSafe(m_colors);
    m_numberBalloons = CommonLayoutExtensionMethods::InstantiatesFromSceneObject(m_numberBalloonSource.Get(), count, places);

    // Evenly spread directions from a random start, so the balloons fly apart.
    const float baseAngle = Sorvel::RandomUtils::Range(0.0f, 360.0f);
    // With 8 balloons the directions lie 45 degrees apart; a base of 100 gives 100, 145, 190 and
    // so on.
    const float unitAngle = 360.0f / static_cast<float>(count);
    for (int i = 0; i < count; ++i) {
        NumberBalloon* balloon = m_numberBalloons[static_cast<size_t>(i)];
        const float speed = m_minSpeed + (m_maxSpeed - m_minSpeed) * Sorvel::RandomUtils::Range(0.0f, 1.0f);
        const int number = numbers[static_cast<size_t>(i)];
        // The callback carries i, the balloon's place in the number order, because answers are
        // judged by that index and not by the number itself.
        balloon->Setup(number, colors[static_cast<size_t>(i)], speed, baseAngle + unitAngle * static_cast<float>(i),
                       [this, i, number, balloon] { AnswerAsync(i, number, balloon).Forget(); });
    }
    setup.SetRowTitle({});
    co_return;
}

Platform::Task<> NumberHundred2Controller::OnAfterPlayInAsync() {
    for (NumberBalloon* balloon : m_numberBalloons) balloon->Play();
    co_return;
}

Platform::Task<> NumberHundred2Controller::AnswerAsync(int index, int number, NumberBalloon* balloon) {
    // The block is a local of the coroutine, so it lives until the coroutine returns, which after
    // the last balloon means through the whole finish.
    auto block = TapBlocker::Block("NumberHundred2.Answer");
    IWorkMixSceneExtensionMethods::StopSpeechTitleText(*m_scene);
    VoiceNumberTypeExtensionMethods::Play(this, number);
    // Indices below m_expectedIndex are already taken. With three taken, a tap on index 1 gets the
    // correct sound and effect but is not judged again and does not advance the count.
    if (index < m_expectedIndex) {
        SeTypeExtensionMethods::Play(true);
        TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(balloon);
        co_return;
    }
    // Only the index equal to m_expectedIndex is right; any later one ends here with the count
    // unchanged and the balloon still flying.
    if (!NumberOrderFinish::JudgeTap(*m_scene, balloon, index == m_expectedIndex)) co_return;
    ++m_expectedIndex;
    balloon->Stop();
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(balloon);
    // The count has already been raised, so it equals the number of balloons exactly when the last
    // one has been taken.
    if (m_expectedIndex < static_cast<int>(m_numberBalloons.size())) co_return;
    Platform::Task<> finish = NumberOrderFinish::FinishAsync(this, *m_scene, NumberOrderFinish::Present(m_correctPlayers));
    co_await finish;
}

}  // namespace MyProject::NumberHundred2
