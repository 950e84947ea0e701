/*
 * Runs one box-carrying task, from drawing its boxes to judging the tray. SetupAsync checks the
 * table, copies a template for each box onto a randomly drawn place and hands it the drag and tray
 * callbacks. From then on those callbacks drive the task: a box entering or leaving edits m_onTray
 * and refreshes the display, while a release starts AnswerAsync, which waits for the physics, sums
 * the tray and then returns, counts a miss or finishes. The total is read from m_onTray, and
 * m_currentValue holds only the total judged at the previous release.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberBoxAdditional/Scripts/NumberBoxAdditional1/NumberBoxAdditional1Controller.h"
#include <algorithm>
#include <string>
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/VoiceNumberTypeExtensionMethods.h"
#include "Base/Scripts/Master/Partial/Interface/IHasTaskIdMasterExtensionMethods.h"
#include "Base/Scripts/System/LayoutPositionCalculator/LayoutPositionCalculator.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/UI/OneShotTween/ITweenOneShot.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Instantiate.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Tasks/Waits.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberBoxAdditional/Master/Generated/WorkNumberBoxAdditionalTaskMasters.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberBoxAdditional/Scripts/NumberBoxAdditional1/NumberBoxAdditionalRows.h"
#include "Work/Scripts/Common/Rows/TaskTable.h"

namespace MyProject::NumberBoxAdditional {

PLATFORM_REGISTER_COMPONENT(NumberBoxAdditional1Controller, NumberBoxAdditional1Controller);

namespace {
// Equal to MAX_BOXES, so a row that passed Check has a place for each of its boxes; raising one
// limit needs the other raised too.
constexpr int kPlaces = 6;
constexpr int kPlacesPerRow = 2;
constexpr int kTraySteps = 2;
}  // namespace

// The cases cover MIN_CUBES to MAX_CUBES, so a number from a checked row does not reach the
// default. The list returned may still be empty, which the caller has to test.
const std::vector<Platform::Ref<NumberCubes>>& NumberBoxAdditional1Controller::SourcesFor(int number) const {
    switch (number) {
        case 1: return m_numberCubesSources1;
        case 2: return m_numberCubesSources2;
        case 3: return m_numberCubesSources3;
        case 4: return m_numberCubesSources4;
        case 5: return m_numberCubesSources5;
        case 6: return m_numberCubesSources6;
        default: throw Platform::ArgumentOutOfRangeException("number " + std::to_string(number));
    }
}

Platform::Task<> NumberBoxAdditional1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // Kept: the caller's record need not outlive this call.
    const WorkMixPatternSetupData setup = setupData;
    m_scene = setup.WorkMixScene();
    const std::string& path = setup.Row().TablePath("tasks");
    const auto& table = setup.Tables().Get<WorkNumberBoxAdditional1Master>("tasks");
    // The whole table is checked before the row is picked, so a bad row of another task also stops
    // the setup here.
    setup.Tables().CheckOnce([&] { Check(path, table.All()); });
    const WorkNumberBoxAdditional1Master* row = &TaskTable::TaskRow(table.All(), setup);

    // BoxNumbers puts the target's boxes first, and the shuffle breaks that order. The target is
    // taken from the row and not from this list, so extra boxes do not raise it: numbers 2 and 3
    // with an extra 4 give three boxes and the target 5.
    std::vector<int> numbers = BoxNumbers(*row);
    Sorvel::EnumerableExtensionMethods::Shuffle(numbers);
    m_target = NumberBoxAdditional::Target(*row);
    // Emptied before the boxes get their callbacks, which append to m_onTray and compare with
    // m_currentValue.
    m_currentValue = 0;
    m_onTray.clear();

    const std::vector<glm::vec2> places =
        Sorvel::EnumerableExtensionMethods::RandomElements(LayoutPositionCalculator::GetPositions(kPlaces, kPlacesPerRow, m_layoutSpacing),
                                                           static_cast<int>(numbers.size()));
    // Guards places[k] in the loop below, which would read past the end of a shorter list.
    if (places.size() < numbers.size()) throw Platform::InvalidOperationException(path + ": more boxes than places");
    std::vector<NumberCubes*> boxes;
    for (size_t k = 0; k < numbers.size(); ++k) {
        const std::vector<Platform::Ref<NumberCubes>>& sources = SourcesFor(numbers[k]);
        if (sources.empty()) throw Platform::InvalidOperationException("box carrying: no box of " + std::to_string(numbers[k]) + " cubes");
        NumberCubes* source = Sorvel::EnumerableExtensionMethods::ElementAtRandom(sources).Get();
        Platform::Node* copy = Platform::Instantiate(source->GetNode(), m_dragCoinParent.Get());
        // Switched on explicitly, so a template kept inactive still gives a visible box.
        copy->SetActive(true);
        copy->SetLocalPosition({places[k], 0.0f});
        boxes.push_back(copy->GetComponent<NumberCubes>());
    }

    // The callbacks hold this Ref and test it at each call, so one that fires after the controller
    // is gone does nothing.
    const Platform::Ref<NumberBoxAdditional1Controller> self(this);
    for (size_t k = 0; k < boxes.size(); ++k) {
        NumberCubes* box = boxes[k];
        box->Setup(
            numbers[k], [self] { if (auto* c = self.Get()) c->m_dragTutorial->Stop(); },
            [self] { if (auto* c = self.Get()) c->AnswerAsync().Forget(); },
            [self, box] {
                if (auto* c = self.Get()) {
                    // TrayTotal counts a box once for each entry, so this relies on enter and exit
                    // taking turns for a box.
                    c->m_onTray.emplace_back(box);
                    c->OnTrayChanged();
                }
            },
            [self, box] {
                if (auto* c = self.Get()) {
                    // Entries whose box no longer exists are dropped along with the one that
                    // leaves.
                    std::erase_if(c->m_onTray, [box](const Platform::Ref<NumberCubes>& b) { return !b || b.Get() == box; });
                    c->OnTrayChanged();
                }
            });
        if (auto* core = box->Core()) core->SetWorkArea(m_scene->WorkArea());
    }

    m_circleCountText->Setup(0, m_target, false);
    // Blank until the first tray change; once boxes have been on the tray, an emptied tray reads
    // 0.
    m_totalValueText->SetText("");
    m_correctValueText->SetText(std::to_string(m_target));

    std::vector<NumberCubes*> order = boxes;
    // Reading order for the entrance: higher y first, then smaller x, so (-2, 2.6) comes before
    // (2, 2.6) and both before (-2, 0). The y values are compared exactly, so boxes of one row
    // must share the same y.
    std::stable_sort(order.begin(), order.end(), [](NumberCubes* a, NumberCubes* b) {
        const glm::vec3 p = a->GetNode()->LocalPosition(), q = b->GetNode()->LocalPosition();
        return p.y != q.y ? p.y > q.y : p.x < q.x;
    });
    TweenSequenceInExtensionMethods::TweenSequenceIn(TweenSequenceInExtensionMethods::AsComponents(order));

    setup.SetRowTitle({{"target", std::to_string(m_target), VoiceNumberTypeExtensionMethods::GetPieceVoiceFileName(m_target)}});

    if (!boxes.empty()) {
        NumberCubes* leftmost = *std::min_element(boxes.begin(), boxes.end(), [](NumberCubes* a, NumberCubes* b) {
            return a->GetNode()->LocalPosition().x < b->GetNode()->LocalPosition().x;
        });
        // The tutorial gets the box with the smallest x, and its flag is true only for task id 1.
        m_dragTutorial->Setup(setup.TaskId() == 1, leftmost, m_tray.Get());
    }
    co_return;
}

// Summed afresh at each call, so there is no running count to keep in step; a box that no longer
// exists adds nothing.
int NumberBoxAdditional1Controller::TrayTotal() const {
    int total = 0;
    for (const Platform::Ref<NumberCubes>& box : m_onTray)
        if (const NumberCubes* b = box.Get()) total += b->Number();
    return total;
}

// Only shows the new total. Judging waits for a release, so a box dragged across the tray causes
// no miss.
void NumberBoxAdditional1Controller::OnTrayChanged() {
    const int total = TrayTotal();
    if (auto* text = m_totalValueText.Get()) text->SetText(std::to_string(total));
    if (auto* pulse = m_totalValueTween.Get()) ITweenOneShotExtensionMethods::Play(pulse);
    // The circles stop at the target while the text does not: 7 cubes for a target of 5 show 7 in
    // the text and 5 circles of 5.
    if (auto* circles = m_circleCountText.Get()) circles->Setup(std::min(total, m_target), m_target, true);
}

// With the target 5 and boxes 2, 3 and 4: releasing 2 returns quietly, adding 4 makes 6 and is a
// miss, taking 4 off gives 2 without a miss, and adding 3 makes 5 and finishes the task.
Platform::Task<> NumberBoxAdditional1Controller::AnswerAsync() {
    // A local of the coroutine, so the block lasts across the waits until a co_return or the end.
    auto block = TapBlocker::Block("NumberBoxAdditional1.Answer");
    const Platform::Ref<NumberBoxAdditional1Controller> self(this);
    // The tray tells of a box let go on it on the physics steps after the release: judge after them.
    co_await Platform::DelayFrame(kTraySteps, Platform::PlayerLoopTiming::FixedUpdate);
    // The controller may have gone during the wait, so no member is read before this test.
    if (!self.Get()) co_return;
    const int previous = m_currentValue;
    const int total = TrayTotal();
    // Stored before the early return below, so the next release is compared with this one. A box
    // let go off the tray leaves the total unchanged and is neither spoken nor counted as a second
    // miss.
    m_currentValue = total;
    if (total != previous) {
        IWorkMixSceneExtensionMethods::StopSpeechTitleText(*m_scene);
        VoiceNumberTypeExtensionMethods::Play(this, total);
    }
    if (total != m_target) {
        // Carrying box by box passes smaller totals: only going past the target is a mistake.
        if (total > m_target && total > previous) m_scene->Miss();
        co_return;
    }
    std::vector<CorrectPlayerBase*> players;
    for (const auto& player : m_correctPlayers)
        if (player) players.push_back(player.Get());
    CorrectPlayerBaseExtensionMethods::Play(players);
    SeTypeExtensionMethods::Play(SeType::CORRECT);
    co_await WorkMixConst::DelayCorrectSeconds(this);
    co_await m_scene->Answer();
}

}  // namespace MyProject::NumberBoxAdditional
