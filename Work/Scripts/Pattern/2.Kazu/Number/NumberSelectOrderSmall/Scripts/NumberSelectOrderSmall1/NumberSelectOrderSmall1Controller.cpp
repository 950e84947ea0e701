/*
 * Runs a two-row choice task: the numbers are sorted in the asked direction, a second copy is
 * shuffled, and each row becomes a coloured panel to tap. Setup draws the shuffled row and the
 * colours together, picks at random which panel is the ordered one, then labels the ends and
 * scales the rows in. Each tap handler carries whether its row is the ordered one, so answering
 * compares no numbers. A wrong tap ends at once as a miss, while a right one plays its effects,
 * waits and then reports to the scene.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSelectOrderSmall/Scripts/NumberSelectOrderSmall1/NumberSelectOrderSmall1Controller.h"

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/CommonSpriteColorTypeExtensionMethods.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Base/Scripts/Work/Rows/WorkTexts.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/Utf8Characters.h"
#include "Packages/Sorvel.Library/Runtime/Random/RandomUtils.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/UsedValues/AskedInScene.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedColorTypes.h"
#include "Work/Scripts/Common/Rows/TaskTable.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSelectOrderSmall/Scripts/Common/NumberSelectOrderSmallRows.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSelectOrderSmall/Master/Generated/WorkNumberSelectOrderSmallTaskMasters.h"

namespace MyProject::NumberSelectOrderSmall1 {

PLATFORM_REGISTER_COMPONENT(NumberSelectOrderSmall1Controller, NumberSelectOrderSmall1Controller);

const std::vector<CommonSpriteColorType> NumberSelectOrderSmall1Controller::ALL_COLOR_TYPES{
    CommonSpriteColorType::ORANGE, CommonSpriteColorType::YELLOW_GREEN, CommonSpriteColorType::AQUA, CommonSpriteColorType::PINK};

// Task ids count from 1, so one is taken off before the remainder and put back after: task 7 gives
// 6 % 5 + 1 = 2, which is even and so descending. Tasks 5 and 6 give 5 and 1, so two ascending
// tasks meet where the groups join.
bool IsDescending(int taskId) { return ((taskId - 1) % 5 + 1) % 2 == 0; }

std::vector<int> Ordered(std::vector<int> numbers, bool isDescending) {
    if (isDescending) std::sort(numbers.begin(), numbers.end(), std::greater<>());
    else std::sort(numbers.begin(), numbers.end());
    return numbers;
}

std::vector<int> Mixed(const std::vector<int>& ordered) {
    // The set drops duplicates: {3, 3, 3} leaves one value and is refused, since no arrangement of
    // it differs from the ordered row, while {3, 3, 5} leaves two and passes.
    if (std::set<int>(ordered.begin(), ordered.end()).size() < 2)
        throw Platform::InvalidDataException("the row needs two different numbers to be mixed");
    return Sorvel::EnumerableExtensionMethods::GuaranteedShuffleSafe(ordered);
}

namespace {

// One character a line: the end labels stand upright beside the rows.
std::string Upright(const std::string& text) {
    std::string out;
    // Splitting goes by whole UTF-8 characters, since a line break between the bytes of one
    // character would garble it. The break is put before each character but the first, so the
    // label has no empty line at either end.
    for (std::string_view character : Sorvel::Utf8Characters::Split(text)) {
        if (!out.empty()) out += "\n";
        out += character;
    }
    return out;
}

}  // namespace

Platform::Task<> NumberSelectOrderSmall1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    m_scene = setupData.WorkMixScene();
    const auto& table = TaskTable::Load<WorkNumberSelectOrderSmall1Master>(
        setupData, [](const std::string& path, std::span<const WorkNumberSelectOrderSmall1Master> rows) { NumberSelectOrderSmallRows::Check(path, rows); });
    const WorkNumberSelectOrderSmall1Master& row = TaskTable::TaskRow(table.All(), setupData);
    const bool isDescending = IsDescending(setupData.TaskId());
    const std::vector<int> ordered = Ordered(row.Numbers(), isDescending);
    // A mission's rows give the same numbers, so two rows of the same colours in the same direction read as
    // a task asked again whatever the mixed row: draw both again while the direction and colours were asked.
    using Drawn = std::pair<std::vector<int>, std::vector<CommonSpriteColorType>>;
    const auto [mixed, colors] = AskedInScene::DrawNew(
        [&] { return Drawn(Mixed(ordered), UsedColorTypes::UnusedElementsAtRandom(ALL_COLOR_TYPES, 2)); },
        [isDescending](const Drawn& drawn) {
            // The key leaves the mixed row out and ignores the order of the colours, so pink over
            // orange counts the same as orange over pink. Four colours taken two at a time make 6
            // pairs, so each direction has 6 different keys.
            const std::string question = isDescending ? "small1:large:" : "small1:small:";
            std::vector<std::string> colours;
            for (const CommonSpriteColorType colour : drawn.second) colours.push_back(std::to_string(static_cast<int>(colour)));
            return question + AskedInScene::Unordered(std::move(colours));
        });

    m_orderedIndex = Sorvel::RandomUtils::FalseOrTrue() ? 0 : 1;
    // One column of two, row 0 on top.
    m_panels = CloneExtensionMethods::Clone(m_numberPanelSource.Get(), 2, 1, glm::vec2(0, m_layoutSpacings));
    for (int i = 0; i < 2; ++i) {
        NumberPanel* panel = m_panels[static_cast<size_t>(i)];
        const bool isOrdered = i == m_orderedIndex;
        // Colours go by panel position and the ordered row by m_orderedIndex, so a colour gives no
        // hint of the answer.
        panel->Setup(isOrdered ? ordered : mixed, CommonSpriteColorTypeExtensionMethods::GetStrongColor(colors.at(static_cast<size_t>(i))),
                     [this, panel, isOrdered] { AnswerAsync(panel, isOrdered).Forget(); });
    }

    const std::string large = Upright(WorkTexts::Shipped("order.large").text);
    const std::string small = Upright(WorkTexts::Shipped("order.small").text);
    // The row reads from the left: the large end is on the left when descending.
    m_leftText->SetText(isDescending ? large : small);
    m_rightText->SetText(isDescending ? small : large);
    // The scale follows the word, not the side: when descending, the large scale moves to the left
    // together with its label. at() throws when the list holds fewer than two scales.
    const float largeScale = m_textScales.at(1);
    const float smallScale = m_textScales.at(0);
    m_leftTextBase->SetLocalScale({isDescending ? largeScale : smallScale, isDescending ? largeScale : smallScale, 1});
    m_rightTextBase->SetLocalScale({isDescending ? smallScale : largeScale, isDescending ? smallScale : largeScale, 1});

    std::vector<SetLocalScaleComponent*> parents;
    for (NumberPanel* panel : m_panels) parents.push_back(panel->Parent());
    TweenSequenceInExtensionMethods::TweenSequenceIn(parents);
    setupData.SetRowTitle(isDescending ? "large" : "small", {});
    co_return;
}

Platform::Task<> NumberSelectOrderSmall1Controller::AnswerAsync(NumberPanel* panel, bool isOrdered) {
    // The block lives in the coroutine's frame and ends with it: straight away after a miss, so
    // the child can try again, but only after the scene's Answer has finished on a right tap, so
    // that the task is not answered twice.
    auto block = TapBlocker::Block("NumberSelectOrderSmall1.Answer");
    const Platform::Ref<Platform::Component> alive(this);
    IWorkMixSceneExtensionMethods::StopSpeechTitleText(*m_scene);
    SeTypeExtensionMethods::Play(isOrdered);
    panel->PlayAnswer(isOrdered);
    if (!isOrdered) {
        m_scene->Miss();
        co_return;
    }
    for (const auto& player : m_correctPlayers) player->Play();
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(panel);
    co_await WorkMixConst::DelayCorrectSeconds(this);
    // The screen may be destroyed during the delay, so the reference taken before it is tested
    // before m_scene is read from this object.
    if (!alive) co_return;
    co_await m_scene->Answer();
}

}  // namespace MyProject::NumberSelectOrderSmall1
