/*
 * Builds a screen where a picture stands on a board, a column of arrows lists its moves, and the
 * player taps the square where it would end. SetupAsync checks the tasks, picks picture and start,
 * loads the sprite, draws a route and lays out panels, squares and roads; each square's tap
 * handler already knows whether it is the end. AnswerAsync then counts a miss, or celebrates,
 * walks the stored route and reports the answer. Grid data is held row by row, while start squares
 * are picked in column order, so the two indexes must not be mixed.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/WisdomArrowOrder/Scripts/WisdomArrowOrder1/WisdomArrowOrder1Controller.h"
#include <string>
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterTable.h"
#include "Base/Scripts/Master/Partial/Interface/IHasTaskIdMasterExtensionMethods.h"
#include "Base/Scripts/System/CommonSpriteLoader/LoadableExtensionMethods.h"
#include "Base/Scripts/System/LayoutPositionCalculator/LayoutPositionCalculator.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/Random/RandomUtils.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/TaskDelaySecondsExtensionMethods.h"
#include "Platform/Core/Instantiate.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/CorrectPlayer/CorrectPlayerBase.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedCommonSpriteManager.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedObjects.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/WisdomArrowOrder/Master/Generated/Scripts/Runtime/WorkWisdomArrowOrder1Master.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/WisdomArrowOrder/Scripts/WisdomArrowOrder1/ArrowRoute.h"

namespace MyProject::WisdomArrowOrder1 {

PLATFORM_REGISTER_COMPONENT(WisdomArrowOrder1Controller, WisdomArrowOrder1Controller);

namespace {

// Start squares do not come again in the app's run until every square offered has been; a square is
// held as its index in column order plus one, since the picker never hands out 0.
UsedObjects<int>& UsedStartPoint() {
    static UsedObjects<int> used("WisdomArrowOrder1.StartPoint");
    return used;
}

}  // namespace

Platform::Task<> WisdomArrowOrder1Controller::SetupAsync(const WorkMixPatternSetupData& given) {
    // Kept in the frame: the picture loads before the title is set.
    const WorkMixPatternSetupData setupData = given;
    const WorkRow& row = setupData.Row();
    WorkRowTables& tables = setupData.Tables();
    const auto& tasks = tables.Get<WorkWisdomArrowOrder1Master>("tasks").All();
    // This has to run before the task is used: the scale lookup by height and the drawing of a
    // route below both rely on the limits it enforces.
    tables.CheckOnce([&] { CheckTasks(row.TablePath("tasks"), tasks, static_cast<int>(m_scales.size())); });
    const WorkWisdomArrowOrder1Master* task = IHasTaskIdMasterExtensionMethods::FindByTaskId(tasks, setupData.TaskId());
    if (!task) throw Platform::InvalidOperationException(row.TablePath("tasks") + ": no row for task id " + std::to_string(setupData.TaskId()));
    m_scene = setupData.WorkMixScene();
    const int width = task->Width(), height = task->Height(), count = task->ArrowCount();

    // The first task of all shows the row's first picture from the board's fifth square in column order.
    const bool first = setupData.TaskId() == 1;
    const std::vector<const CommonSpriteMaster*> pool =
        CommonSpriteMasterTable::FindAllByCommonSpriteId(first ? std::vector<std::string>{row.String("firstPicture")} : row.Strings("pictures"));
    const CommonSpriteMaster* picture = UsedCommonSpriteManager::UnusedElementAtRandom(pool);
    if (!picture) throw Platform::InvalidOperationException(row.Id() + ": no picture to walk");
    std::vector<int> cells;
    for (int i = 1; i <= width * height; ++i) cells.push_back(i);
    // The fixed 4 is the fifth square counted from 0. The first task does not ask the picker, so
    // it uses up no start square; other tasks take off the one that was added to avoid 0.
    const int column = first ? 4 : UsedStartPoint().Get(cells) - 1;
    // Column order runs down the height first: on a 3 x 3 board a picked 6 becomes 5, which is x =
    // 5 / 3 = 1 and y = 5 % 3 = 2.
    const glm::ivec2 start{column / height, column % height};

    std::vector<glm::vec2> positions = LayoutPositionCalculator::GetPositions(width * height, width, glm::vec2(m_boardSquareLayoutSpacing));
    // The layout starts at its top row; negating y puts row 0 at the bottom, so that y grows
    // upwards on the screen as in the grid.
    for (glm::vec2& p : positions) p.y = -p.y;
    // Loading suspends this coroutine, and the screen may be destroyed meanwhile. The reference
    // then tests false, and no member may be touched.
    const Platform::Ref<Platform::Component> alive(this);
    const std::shared_ptr<Platform::Sprite> sprite = co_await LoadableExtensionMethods::LoadSpriteAndAudioClipAsync(*picture, this);
    if (!alive) co_return;
    // The first scale is for a board of two rows, the lowest height that the task check lets
    // through.
    const float scale = m_scales[static_cast<size_t>(height - 2)];
    m_boardParent->SetLocalScale({scale, scale, 1.0f});
    m_targetSprite->m_spriteRenderer->SetSprite(sprite);
    // Positions go row by row, unlike the picker's order: (1, 2) on a board 3 wide is place 7.
    const glm::vec2 at = positions[static_cast<size_t>(start.x + width * start.y)];
    Platform::Node* target = m_targetSprite->GetNode();
    target->SetLocalPosition(glm::vec3(at, target->LocalPosition().z));

    // The range's upper end is exclusive, as an index below n requires.
    const auto route = DrawRoute(width, height, start, count, [](int n) { return Sorvel::RandomUtils::Range(0, n); });
    if (!route) throw Platform::InvalidOperationException(row.TablePath("tasks") + ": task " + std::to_string(task->TaskId()) + " has no route");
    // Kept for the walk after a right answer, which must repeat the very moves shown in the
    // panels.
    m_moves = route->moves;

    m_arrowPanels.clear();
    // The source serves only as a template: it is switched off, and each copy is switched on once
    // it is in place.
    m_arrowPanelSource->GetNode()->SetActive(false);
    const std::vector<glm::vec2> panelAt = LayoutPositionCalculator::GetPositions(count, 1, glm::vec2(m_arrowPanelLayoutSpacing));
    for (int i = 0; i < count; ++i) {
        ArrowPanel* panel = Platform::Instantiate(m_arrowPanelSource.Get(), m_arrowPanelSource->GetNode()->Parent());
        // The layout's first place is its top: the first move.
        panel->GetNode()->SetLocalPosition(glm::vec3(panelAt[static_cast<size_t>(i)], 0.0f));
        panel->GetNode()->SetActive(true);
        panel->Setup(i + 1, m_moves[static_cast<size_t>(i)]);
        m_arrowPanels.push_back(panel);
    }

    m_squares.clear();
    m_boardSquareSource->GetNode()->SetActive(false);
    const glm::ivec2 end = route->cells.back();
    for (int j = 0; j < width * height; ++j) {
        BoardSquare* square = Platform::Instantiate(m_boardSquareSource.Get(), m_boardSquareSource->GetNode()->Parent());
        square->GetNode()->SetLocalPosition(glm::vec3(positions[static_cast<size_t>(j)], 0.0f));
        square->GetNode()->SetActive(true);
        // Undoes x + width * y: with width 3, place 7 is column 1, row 2. Just one square matches,
        // since a route has one last cell.
        const bool isCorrect = glm::ivec2(j % width, j / width) == end;
        // A tap handler cannot wait, so the answer runs on as a task of its own.
        square->Setup([this, square, isCorrect] { AnswerAsync(square, isCorrect).Forget(); });
        m_squares.push_back(square);
    }
    m_routeSquares.clear();
    // Start first and in walking order, which makes this list one longer than the panels, as
    // PlayAsync expects.
    for (const glm::ivec2 c : route->cells) m_routeSquares.push_back(m_squares[static_cast<size_t>(c.x + width * c.y)]);

    // Halfway points between neighbouring squares are the odd places of the doubled grid.
    m_roadSpriteRendererSource->GetNode()->SetActive(false);
    const std::vector<Platform::SpriteRenderer*> roads =
        CloneExtensionMethods::Clone(m_roadSpriteRendererSource.Get(), (2 * width - 1) * (2 * height - 1), 2 * width - 1, m_boardSquareLayoutSpacing / 2);
    // The doubled grid has an odd width, so an odd k has exactly one odd coordinate and lies
    // between two neighbours. Even places are the squares themselves or the gaps amid four. A 3 x
    // 3 board gives 25 places, of which 12 stay on as roads.
    for (size_t k = 0; k < roads.size(); ++k) roads[k]->GetNode()->SetActive(k % 2 == 1);

    setupData.SetRowTitle({{"name", picture->Name(), picture->VoiceFileName()}});
}

// Runs once per tap. A wrong square costs a miss and changes nothing on the board, so the player
// can try again; the right one goes through the celebration and the walk before the scene hears of
// it.
Platform::Task<> WisdomArrowOrder1Controller::AnswerAsync(BoardSquare* square, bool isCorrect) {
    // Held in the coroutine's frame, so the block lasts through every wait below until this task
    // ends.
    auto block = TapBlocker::Block("WisdomArrowOrder1.Answer");
    const Platform::Ref<Platform::Component> alive(this);
    SeTypeExtensionMethods::Play(isCorrect);
    IWorkMixSceneExtensionMethods::StopSpeechTitleText(*m_scene);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(m_targetSprite.Get(), isCorrect);
    if (!isCorrect) {
        m_scene->Miss();
        co_return;
    }
    // Entries left unset are skipped.
    for (const auto& tween : m_tweenSpriteCorrects)
        if (tween) TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(tween.Get());
    square->PlayStar();
    CorrectPlayerBaseExtensionMethods::PlayCorrectPlayers(m_arrowPanels);
    co_await WorkMixConst::DelayCorrectSeconds(this);
    // The screen can go away during any wait, so this is tested again after each one before
    // members are used.
    if (!alive) co_return;
    co_await m_tweenCorrect->PlayAsync(m_routeSquares, m_arrowPanels, m_moves);
    if (!alive) co_return;
    co_await Sorvel::TaskDelaySecondsExtensionMethods::DelaySeconds(this, 1.0);
    if (!alive) co_return;
    // Comes last, so that the scene does not move on before the walk and the one-second pause are
    // over.
    co_await m_scene->Answer();
}

}  // namespace MyProject::WisdomArrowOrder1
