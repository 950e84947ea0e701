/*
 * Runs a board on which the player touches the stars held between stones. Setup draws one of the
 * task's stages, may turn it, then places the squares, stones and stars and gives each star a
 * click handler that knows whether it is right. The stars still to be found are kept in m_toFind,
 * filled in setup and emptied by AnswerAsync one right touch at a time; the touch that empties it
 * ends the task. Validate reads stages through the same ReadStage as setup, so it checks what is
 * played.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/WisdomReversi/Scripts/WisdomReversi1/WisdomReversi1Controller.h"

#include <algorithm>
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkTaskPatternMaster.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/CommonSpriteColorTypeExtensionMethods.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/Random/RandomUtils.h"
#include "Platform/Resources/TextAsset.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Instantiate.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedValuesStatic.h"
#include "Work/Scripts/Common/Rows/KanaTaskTable/KanaTaskTable.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/WisdomReversi/Scripts/WisdomReversi1/Stage.h"

namespace MyProject::WisdomReversi1 {

PLATFORM_REGISTER_COMPONENT(WisdomReversi1Controller, WisdomReversi1Controller);

namespace {

// Pattern ids count from 1, so with five files 1 to 5 are accepted and 0 or 6 throws. The Stage
// keeps no view of the file's text, only the numbers it read.
Stage ReadStage(const TextAssetsSetting& stages, int patternId) {
    if (patternId < 1 || patternId > stages.Count()) throw Platform::InvalidOperationException("no stage file " + std::to_string(patternId));
    return Stage(stages.GetByNumber(patternId)->text());
}

// Puts the copy beside its source and switches it on, so a source kept inactive still gives a
// visible piece.
template <class T>
T* Place(T* source, glm::vec2 position) {
    T* copy = Platform::Instantiate(source, source->GetNode()->Parent());
    copy->GetNode()->SetActive(true);
    copy->GetNode()->SetLocalPosition({position.x, position.y, 0.0f});
    return copy;
}

}  // namespace

void WisdomReversi1Controller::Validate(const TaskTable& tasks, const std::string& tableName, const TextAssetsSetting& stages, size_t scaleCount) {
    for (const WorkTaskPatternMaster& task : tasks) {
        const std::string where = tableName + " task " + std::to_string(task.TaskId());
        if (task.PatternIds().empty()) throw Platform::InvalidOperationException(where + ": no pattern to draw");
        for (int patternId : task.PatternIds()) {
            const std::string at = where + ", pattern " + std::to_string(patternId) + ": ";
            try {
                const Stage stage = ReadStage(stages, patternId);
                if (const std::string fault = stage.Fault(); !fault.empty()) throw Platform::InvalidOperationException(fault);
                // Scale 0 is for three rows, the fewest Fault lets through, so the subtraction
                // can't go below zero here. With four scales, six rows pass (index 3) and seven
                // throw.
                if (static_cast<size_t>(stage.Height() - 3) >= scaleCount)
                    throw Platform::InvalidOperationException("no board scale for " + std::to_string(stage.Height()) + " rows");
            } catch (const Platform::Exception& e) {
                // The reasons thrown above don't say which stage they mean; table, task and
                // pattern are put in front here.
                throw Platform::InvalidOperationException(at + e.what());
            }
        }
    }
}

Platform::Task<> WisdomReversi1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    m_scene = setupData.WorkMixScene();
    const WorkTaskPatternMaster& task = KanaTaskTable::FindTaskRow<WorkTaskPatternMaster>(
        setupData, [this](const TaskTable& table, const std::string& path) { Validate(table, path, m_textAssetsSetting, m_scales.size()); });
    Stage stage = ReadStage(m_textAssetsSetting, UsedValuesStatic::Get(task.PatternIds()));
    // Turned before the list is read below. A board with the flag that passed Validate is square,
    // so its sizes, positions and scale stay right after any number of turns.
    if (stage.IsRotate()) stage.Rotate(Sorvel::RandomUtils::Range(0, 4));

    const std::vector<glm::vec2> positions = CloneExtensionMethods::GetCenterPositions(stage.Count(), stage.Width(), glm::vec2(m_layoutSpacing));
    const Platform::Color boardColor =
        CommonSpriteColorTypeExtensionMethods::GetColor(Sorvel::EnumerableExtensionMethods::ElementAtRandom(m_colorTypes));
    const Platform::Color correctColor = CommonSpriteColorTypeExtensionMethods::GetColor(m_correctColorType);
    const float scale = m_scales.at(static_cast<size_t>(stage.Height() - 3));
    m_boardParent->SetLocalScale({scale, scale, 1.0f});

    for (const glm::vec2& position : positions) Place(m_boardUnitSource.Get(), position);
    m_toFind.clear();
    std::vector<const Platform::Component*> pieces;
    // Goes column by column, so pieces needs the sort below to be in reading order. The index is
    // row-major: on a board four wide, column 1 of row 2 is 9.
    for (int x = 0; x < stage.Width(); ++x) {
        for (int y = 0; y < stage.Height(); ++y) {
            const size_t index = static_cast<size_t>(x + y * stage.Width());
            const int value = stage.List()[index];
            if (value == Stage::STONE) {
                BlackStone* stone = Place(m_blackStoneSource.Get(), positions[index]);
                stone->Setup(boardColor);
                pieces.push_back(stone);
            } else if (value == Stage::RIGHT_STAR || value == Stage::WRONG_STAR) {
                WhiteStone* star = Place(m_whiteStoneSource.Get(), positions[index]);
                const bool isCorrect = value == Stage::RIGHT_STAR;
                star->Setup(boardColor, correctColor, [this, isCorrect, star] { AnswerAsync(isCorrect, star).Forget(); });
                if (isCorrect) m_toFind.push_back(star);
                pieces.push_back(star);
            }
        }
    }
    // Top to bottom, then left to right.
    std::stable_sort(pieces.begin(), pieces.end(), [](const Platform::Component* a, const Platform::Component* b) {
        const glm::vec3 p = a->GetNode()->LocalPosition(), q = b->GetNode()->LocalPosition();
        return p.y != q.y ? p.y > q.y : p.x < q.x;
    });
    TweenSequenceInExtensionMethods::TweenSequenceIn(pieces);
    // Fault refuses a board without a right star, so a count that isn't above one means exactly
    // one.
    setupData.SetRowTitle(m_toFind.size() > 1 ? "all" : "one", {});
    co_return;
}

// A right star leaves m_toFind when found, and a wrong one is never in it, so only right stars are
// tested for a second touch; a wrong star can be touched again and is a miss each time.
Platform::Task<> WisdomReversi1Controller::AnswerAsync(bool isCorrect, WhiteStone* star) {
    const auto found = std::find(m_toFind.begin(), m_toFind.end(), star);
    // A star already turned over takes no more touches.
    if (isCorrect && found == m_toFind.end()) co_return;
    auto block = TapBlocker::Block("WisdomReversi1.Answer");
    // Made before the wait and tested after it: the component may be destroyed during the delay,
    // and m_scene is a member that must not be read then.
    const Platform::Ref<Platform::Component> alive(this);
    SeTypeExtensionMethods::Play(isCorrect);
    IWorkMixSceneExtensionMethods::StopSpeechTitleText(*m_scene);
    if (!isCorrect) {
        TweenSpriteCorrectExtensionMethods::PlaySpriteIncorrect(star);
        m_scene->Miss();
        co_return;
    }
    m_toFind.erase(found);
    star->PlayCorrect();
    if (!m_toFind.empty()) co_return;
    for (const Platform::Ref<TweenSpriteCorrect>& tween : m_tweenSpriteCorrects)
        if (TweenSpriteCorrect* t = tween.Get()) t->Play();
    co_await WorkMixConst::DelayCorrectSeconds(this);
    if (!alive) co_return;
    co_await m_scene->Answer();
}

}  // namespace MyProject::WisdomReversi1
