/*
 * Builds one round from a task row and judges the answer. SetupAsync draws two different counts
 * and a pair of colours, deals shuffled grid squares to m_asked and m_others, centres them and
 * wires the answer buttons. Index 0 of the shuffled pair is the asked colour throughout, so the
 * title's count, the first group and the correct button agree. A tap on a square plays a number
 * from the counter of its own group. A tap on an answer button runs AnswerAsync, which reads both
 * groups and ends in scene.Miss or, after the closing count, in scene.Answer.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSelectObject/Scripts/NumberSelectObject2/NumberSelectObject2Controller.h"
#include <algorithm>
#include <functional>
#include <limits>
#include <set>
#include <glm/common.hpp>
#include "Base/Master/NumberWorkMaster/Master/Generated/Scripts/Runtime/NumberWorkTaskMasters.h"
#include "Base/Master/ThinkingPictureMaster/Master/Generated/Scripts/Runtime/ThinkingPatternMasters.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Audio/Audio/Player/VoicePlayer.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/CommonSpriteColorTypeExtensionMethods.h"
#include "Base/Scripts/System/LayoutPositionCalculator/LayoutPositionCalculator.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CommonLayoutExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenScaleOutOneShot/TweenScaleOutOneShot.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedPatternMasters.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedValuesStatic.h"
#include "Work/Scripts/Common/Common/Utils/TouchNumbers.h"
#include "Work/Scripts/Common/Rows/TaskTable.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSelectObject/Scripts/Common/ReadingOrder.h"

namespace MyProject::NumberSelectObject2 {

PLATFORM_REGISTER_COMPONENT(NumberSelectObject2Controller, NumberSelectObject2Controller);

namespace {
// The pointers lead into the rows of the span, so the table must outlive the result. Rows with
// another number of colours are dropped because SetupAsync reads exactly ColorType1 and
// ColorType2.
std::vector<const WorkWisdomDrawSquare2ColorPatternMaster*> TwoColorPairs(std::span<const WorkWisdomDrawSquare2ColorPatternMaster> colors) {
    std::vector<const WorkWisdomDrawSquare2ColorPatternMaster*> out;
    for (const auto& row : colors)
        if (row.ColorCount() == 2) out.push_back(&row);
    return out;
}
}  // namespace

void CheckRows(const std::string& path, std::span<const WorkNumberBeginnerPatternMaster> rows, int squareCount, const std::string& colorsPath,
               std::span<const WorkWisdomDrawSquare2ColorPatternMaster> colors) {
    if (TwoColorPairs(colors).empty()) throw Platform::InvalidOperationException(colorsPath + ": no row of two colours");
    for (const WorkNumberBeginnerPatternMaster& row : rows) {
        const auto fail = [&](const std::string& what) {
            throw Platform::InvalidOperationException(path + ": task " + std::to_string(row.TaskId()) + " " + what);
        };
        // Sorted from large to small without duplicates: {3, 5, 5} becomes {5, 3}, so begin is the
        // largest count and rbegin the smallest.
        std::set<int, std::greater<>> distinct(row.Numbers().begin(), row.Numbers().end());
        // Has to come first: fail throws, and with fewer than two entries the lines below would
        // read past the end of the set.
        if (distinct.size() < 2) fail("has fewer than two different numbers");
        if (*distinct.rbegin() < 1) fail("has a count below 1");
        // Two different numbers of the row are shown at once, so the two largest are the worst
        // case. {5, 3} needs 8 cells; {13, 12} needs 25 and fails on a grid of 24.
        const int twoLargest = *distinct.begin() + *std::next(distinct.begin());
        if (twoLargest > squareCount)
            fail("may show " + std::to_string(twoLargest) + " squares on a grid of " + std::to_string(squareCount));
    }
}

// Uses the middle of the bounding box, not the mean of the points, so a dense cluster does not
// pull the result. Points (0, 0) and (4, 2) give (-2, -1); no points give no shift.
glm::vec2 NumberSelectObject2Controller::CentreOffset(const std::vector<glm::vec2>& visible) {
    if (visible.empty()) return glm::vec2(0.0f);
    // The start values lie at the far ends of the float range, so the first point replaces both.
    // lowest() is needed because min() is the smallest positive float and would hide negative
    // maxima.
    glm::vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
    for (const glm::vec2& p : visible) low = glm::min(low, p), high = glm::max(high, p);
    return -(low + high) / 2.0f;
}

std::vector<ColorSquare*> NumberSelectObject2Controller::ReadingOrder(std::vector<ColorSquare*> objects) {
    return NumberSelectObject::ReadingOrder(std::move(objects));
}

Platform::Task<> NumberSelectObject2Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const WorkMixPatternSetupData setup = setupData;
    m_scene = setup.WorkMixScene();
    const auto& table = setup.Tables().Get<WorkNumberBeginnerPatternMaster>("tasks");
    const auto& colorTable = setup.Tables().Get<WorkWisdomDrawSquare2ColorPatternMaster>("colors");
    const int squareCount = m_squareCount;
    setup.Tables().CheckOnce([&] {
        CheckRows(TaskTable::Path(setup), table.All(), squareCount, setup.Row().TablePath("colors"), colorTable.All());
    });
    const WorkNumberBeginnerPatternMaster& row = TaskTable::TaskRow(table.All(), setup);
    const int correct = UsedValuesStatic::Get(row.Numbers());
    // The counts must differ, or both colours would fit the title. CheckRows demands two different
    // numbers, so a candidate is left after the filter.
    const int other = Sorvel::EnumerableExtensionMethods::ElementAtRandom(row.Numbers(), [correct](int n) { return n != correct; }, 0);

    std::vector<CommonSpriteColorType> pair{};
    {
        const WorkWisdomDrawSquare2ColorPatternMaster* colors = UsedPatternMasters::Get(TwoColorPairs(colorTable.All()));
        pair = {colors->ColorType1(), colors->ColorType2()};
    }
    // Without this the first colour of the table row would be the asked one every time. The order
    // is fixed from here on: the groups and buttons below rely on pair[0] being asked.
    Sorvel::EnumerableExtensionMethods::Shuffle(pair);
    m_askedColor = pair[0];

    const std::vector<glm::vec2> positions = LayoutPositionCalculator::GetPositions(m_squareCount, m_squareColumn, m_layoutSpacing);
    const std::vector<ColorSquare*> squares = CommonLayoutExtensionMethods::InstantiatesFromSceneObject(m_colorSquareSource.Get(), m_squareCount, positions);
    const std::vector<ColorSquare*> shuffled = Sorvel::EnumerableExtensionMethods::ShuffleSafe(squares);
    // Neighbouring slices of one shuffled list, so no square lands in both groups. With correct 5
    // and other 3 on 24 cells, the first five are asked, the next three are the others and 16 stay
    // hidden. CheckRows keeps the sum within the grid.
    m_asked.assign(shuffled.begin(), shuffled.begin() + correct);
    m_others.assign(shuffled.begin() + correct, shuffled.begin() + correct + other);
    // Everything is hidden first; setupGroup then shows the dealt squares again.
    for (ColorSquare* square : squares) square->GetNode()->SetActive(false);
    IWorkMixScene* scene = m_scene;
    const auto setupGroup = [scene](const std::vector<ColorSquare*>& group, CommonSpriteColorType color) {
        // Each tap callback copies this pointer, so the counter outlives the function and is
        // shared by the squares of one group. The second group gets its own.
        auto touch = std::make_shared<TouchNumbers>(static_cast<int>(group.size()));
        for (size_t i = 0; i < group.size(); ++i) {
            ColorSquare* square = group[i];
            square->GetNode()->SetActive(true);
            const Platform::Ref<ColorSquare> ref(square);
            // The callback can run long after setup, so it looks the square up through the Ref and
            // does nothing if it is gone. The captured i is the square's index within its group,
            // not its cell in the grid.
            square->Setup(CommonSpriteColorTypeExtensionMethods::GetColor(color), [scene, ref, touch, i] {
                IWorkMixSceneExtensionMethods::StopSpeechTitleText(*scene);
                if (auto* s = ref.Get()) s->PlayNumber(touch->Get(static_cast<int>(i)));
            });
        }
    };
    setupGroup(m_asked, pair[0]);
    setupGroup(m_others, pair[1]);
    std::vector<glm::vec2> visible;
    // Squares left out of both groups never went through Setup, so the empty cells do not widen
    // the box to be centred.
    for (ColorSquare* square : squares)
        if (square->IsVisible()) visible.push_back(glm::vec2(square->GetNode()->LocalPosition()));
    const glm::vec2 offset = CentreOffset(visible);
    m_colorSquareParent->SetLocalPosition(glm::vec3(offset, m_colorSquareParent->LocalPosition().z));

    std::vector<AnswerButton*> buttons;
    for (const auto& button : m_answerButtons) buttons.push_back(button.Get());
    // Only the buttons are shuffled, not the colours again: the correct button changes place while
    // k == 0 still marks the asked colour.
    Sorvel::EnumerableExtensionMethods::Shuffle(buttons);
    for (size_t k = 0; k < buttons.size() && k < pair.size(); ++k) {
        AnswerButton* button = buttons[k];
        const CommonSpriteColorType color = pair[k];
        const bool isAsked = k == 0;
        button->Setup(CommonSpriteColorTypeExtensionMethods::GetName(color), CommonSpriteColorTypeExtensionMethods::GetColor(color),
                      [this, isAsked, color, button] { AnswerAsync(isAsked, color, button).Forget(); });
    }
    // The shuffle left the list in random order, so it is sorted by x to hand the buttons to the
    // entrance tween from left to right.
    std::stable_sort(buttons.begin(), buttons.end(), [](AnswerButton* a, AnswerButton* b) { return a->GetNode()->LocalPosition().x < b->GetNode()->LocalPosition().x; });
    TweenSequenceInExtensionMethods::TweenSequenceIn(buttons);
    setup.SetRowTitle({{"count", std::to_string(correct), VoiceUtils::GetVoiceFileName(correct)}});
    co_return;
}

Platform::Task<> NumberSelectObject2Controller::AnswerAsync(bool isCorrect, CommonSpriteColorType color, AnswerButton* button) {
    // Held in the coroutine frame, so it lasts through the waits and ends on each way out, early
    // returns included.
    auto block = TapBlocker::Block("NumberSelectObject2.Answer");
    // The component may be destroyed during a wait, so this is tested before the code goes on to
    // use members again.
    const Platform::Ref<NumberSelectObject2Controller> self(this);
    IWorkMixScene& scene = *m_scene;
    IWorkMixSceneExtensionMethods::StopSpeechTitleText(scene);
    SeTypeExtensionMethods::Play(isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(button, isCorrect);
    {
        auto voice = VoicePlayer::PlayAsync(this, CommonSpriteColorTypeExtensionMethods::GetVoiceFileName(color));
        // The sound and the button's reaction above start at once; the miss or the closing
        // sequence waits for the colour's voice.
        co_await voice;
    }
    if (!self.Get()) co_return;
    if (!isCorrect) {
        // With two colours a wrong tap means the other one, so these are the squares of the tapped
        // button's colour.
        for (ColorSquare* square : m_others) TweenSpriteCorrectExtensionMethods::PlaySpriteIncorrect(square);
        scene.Miss();
        co_return;
    }
    std::vector<ColorSquare*> all = m_asked;
    all.insert(all.end(), m_others.begin(), m_others.end());
    // An earlier wrong answer may have left a reaction on m_others, so both groups are stopped
    // before the asked squares start theirs.
    for (ColorSquare* square : all) TweenSpriteCorrectExtensionMethods::StopSpriteCorrectIncorrect(square);
    for (ColorSquare* square : m_asked) TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(square);
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(button);
    co_await WorkMixConst::DelayCorrectSeconds(this);
    if (!self.Get()) co_return;
    TweenScaleOutOneShotExtensionMethods::PlayScaleOut(m_others);
    co_await WorkMixConst::DelayCorrectSeconds(this);
    if (!self.Get()) co_return;
    std::vector<CorrectNumberEffect*> effects;
    // The child may have tapped squares of either colour, so the effects of both groups are
    // readied before the closing count uses them.
    for (ColorSquare* square : all) square->NumberEffect()->Ready();
    // m_asked is still in the order of the shuffle; sorting it makes the count run across the grid
    // in a way the eye can follow.
    const std::vector<ColorSquare*> order = ReadingOrder(m_asked);
    for (ColorSquare* square : order) effects.push_back(square->NumberEffect());
    CorrectNumberEffectExtensionMethods::SequenceOptions options;
    options.isForce = true;
    co_await CorrectNumberEffectExtensionMethods::PlaySequenceAsync(effects, this, m_tweenJumpSetting, options);
    if (!self.Get()) co_return;
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(button);
    co_await WorkMixConst::DelayCorrectSeconds(this);
    if (!self.Get()) co_return;
    // Nothing of this object is used after this wait, so no further test of self is needed.
    co_await scene.Answer();
}

}  // namespace MyProject::NumberSelectObject2
