/*
 * Builds one shape puzzle on screen and follows it until it is answered. SetupAsync draws a
 * pattern id for the task, loads and checks that template, clones one card per shape source and
 * gives each card closures for the judge, the start of a drag and a correct drop. Those closures
 * share one Screen record, which outlives SetupAsync. Each correct drop starts AnswerAsync, which
 * counts it and, on the last one, plays the hops and reports the answer to the scene.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/ShapePuzzle/Scripts/ShapePuzzle/ShapePuzzleController.h"
#include <algorithm>
#include <cstdio>
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkTaskPatternMaster.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/System/AssetLoader/AssetLoader.h"
#include "Base/Scripts/System/LayoutRule/LeftHandedComponent.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/ObjectInstantiateExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/Instantiate.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Platform/Resources/TemplateAsset.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedPatternIds.h"
#include "Work/Scripts/Common/Rows/KanaTaskTable/KanaTaskTable.h"

namespace MyProject::ShapePuzzle {

PLATFORM_REGISTER_COMPONENT(ShapePuzzleController, ShapePuzzleController);

namespace {
// The held shape is drawn over the others.
constexpr int CARD_SORTING_ORDER = 5;
}  // namespace

// State of one task, held through shared_ptr by the drag closures and by each running AnswerAsync.
// The raw pointers own nothing.
struct ShapePuzzleController::Screen {
    IWorkMixScene* scene = nullptr;
    std::vector<ShapeCard*> cards;
    std::vector<TweenSpriteCorrect*> corrects;
    int shapeCount = 0;
    // Correct drops so far; only AnswerAsync raises it, and reaching shapeCount ends the task.
    int currentCount = 0;
};

// Handed to FindTaskRow by SetupAsync, which goes on to draw a pattern id from the task it gets.
// It stops at the first task with an empty list.
void ShapePuzzleController::Validate(const TaskTable& tasks, const std::string& path) {
    for (const WorkTaskPatternMaster& task : tasks)
        if (task.PatternIds().empty())
            throw Platform::InvalidOperationException(path + " task " + std::to_string(task.TaskId()) + ": no puzzle to draw");
}

std::string ShapePuzzleController::PuzzlePath(const std::string& folder, int patternId) {
    // Pads to three digits and lets longer ids through: 7 gives "/007", 1234 gives "/1234".
    // Sixteen chars hold any 32-bit int with its sign and terminator.
    char number[16];
    std::snprintf(number, sizeof number, "%03d", patternId);
    return folder + "/" + number;
}

Platform::Task<> ShapePuzzleController::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // Kept: the caller's record need not outlive the first suspension.
    const WorkMixPatternSetupData setup = setupData;
    const WorkTaskPatternMaster& task = KanaTaskTable::FindTaskRow<WorkTaskPatternMaster>(setup, &Validate);
    // Copied out before the load suspends, as the tutorial at the end still needs it; task itself
    // is not touched after the suspension.
    const int taskId = task.TaskId();
    const std::string path = PuzzlePath(setup.Row().String("puzzles"), UsedPatternIds::GetUnusedPatternId(task));
    const bool tinted = setup.Row().Bool("tinted");

    // Bound to this node: the load is cancelled, and the asset let go, with the task.
    auto handle = AssetLoader::LoadFromResourcesAsync<Platform::TemplateAsset>(this, path);
    auto load = handle->Task();
    const std::shared_ptr<Platform::TemplateAsset> loaded = co_await load;
    if (!loaded) throw Platform::InvalidOperationException("shape puzzle " + path + ": no such template");
    Platform::Node* root = Platform::Instantiate(loaded->Get(), transform());
    ShapePuzzle* puzzle = root->GetComponent<ShapePuzzle>();
    if (!puzzle) throw Platform::InvalidOperationException("shape puzzle " + path + ": no ShapePuzzle at its root");

    const std::vector<ShapePanel*> panels = puzzle->ShapePanels();
    const std::vector<ShapeCardSource*> sources = puzzle->ShapeCardSources();
    std::vector<int> sourceNumbers, panelNumbers;
    for (ShapeCardSource* source : sources) sourceNumbers.push_back(source->Number());
    for (ShapePanel* panel : panels) {
        panel->Initialize();
        panelNumbers.push_back(panel->Number());
    }
    // Must come before the cards are made: the code below relies on there being a first source, on
    // a shadow for each shape's number and, when tinted, on enough colours. The -1 leaves the
    // colour count out of the check.
    ShapePuzzle::Check(path, sourceNumbers, panelNumbers, tinted ? static_cast<int>(m_colors.size()) : -1);

    auto screen = std::make_shared<Screen>();
    screen->scene = setup.WorkMixScene();
    screen->corrects = puzzle->TweenSpriteCorrects();
    screen->shapeCount = static_cast<int>(sources.size());
    // One clone per source, in source order, so that cards[i], sources[i] and colors[i] belong
    // together in the loop below.
    screen->cards = Sorvel::ObjectInstantiateExtensionMethods::InstantiatesFromSceneObject(m_shapeCardSource.Get(), screen->shapeCount,
                                                                                          sources.front()->GetNode()->Parent());
    // Both branches yield one entry per card; untinted cards get white.
    const std::vector<Platform::Color> colors =
        tinted ? Sorvel::EnumerableExtensionMethods::RandomElements(m_colors, screen->shapeCount)
               : std::vector<Platform::Color>(static_cast<size_t>(screen->shapeCount), Platform::Color(1.0f, 1.0f, 1.0f, 1.0f));
    for (LeftHandedMarkComponent* mark : root->GetComponentsInChildren<LeftHandedMarkComponent>(true)) mark->Setup();

    // The drags hold the task's state once SetupAsync has returned.
    for (size_t i = 0; i < screen->cards.size(); ++i) {
        ShapeCard* card = screen->cards[i];
        // Matches by number, not by a fixed pair: with two shapes and two shadows of number 2,
        // either shape suits either shadow. A null target, or one with no ShapePanel on it or
        // above it, does not fit.
        auto fits = [card](DropComponent* target) {
            const ShapePanel* panel = target ? target->GetNode()->GetComponentInParent<ShapePanel>(true) : nullptr;
            return panel && panel->Number() == card->Number();
        };
        // Ends a shake still running from an earlier miss before the drag moves the card, then
        // raises the card above the rest.
        auto begin = [screen, card] {
            TweenSpriteCorrectExtensionMethods::StopSpriteCorrectIncorrect(card);
            IHasSortingOrderExtensionMethods::SetSortingOrders(screen->cards, card, CARD_SORTING_ORDER);
        };
        // Forget lets the coroutine run on its own, as the drop callback cannot await it; the
        // shared screen goes with it.
        auto correct = [this, screen](DropComponent*) { AnswerAsync(screen).Forget(); };
        card->Setup(*sources[i], colors[i], std::move(fits), std::move(begin), std::move(correct));
    }
    // Only after every card has been set up from its source; left on, the source pictures would
    // show along with the cards.
    for (ShapeCardSource* source : sources) source->GetNode()->SetActive(false);

    // Sorts a copy, highest first, so the cards come in from top to bottom. screen->cards keeps
    // source order, and stable_sort keeps that order among cards of equal height.
    std::vector<ShapeCard*> byHeight = screen->cards;
    std::stable_sort(byHeight.begin(), byHeight.end(), [](ShapeCard* a, ShapeCard* b) { return a->localPosition().y > b->localPosition().y; });
    TweenSequenceInExtensionMethods::TweenSequenceIn(byHeight);
    setup.SetRowTitle({});

    if (DragTutorial* tutorial = m_dragTutorial.Get()) {
        ShapeCard* first = screen->cards.front();
        // Dereferenced below without a test against end(), which holds because ShapePuzzle::Check
        // has refused shapes without a matching shadow.
        const auto panel = std::find_if(panels.begin(), panels.end(), [first](ShapePanel* p) { return p->Number() == first->Number(); });
        tutorial->Setup(taskId == 1, first, *panel);
    }
}

// Runs once per correct drop. Taking the shared_ptr by value keeps the state alive across the
// awaits.
Platform::Task<> ShapePuzzleController::AnswerAsync(std::shared_ptr<Screen> screen) {
    // Lives as long as the coroutine: briefly for an early shape, and through the hops and the
    // scene's answer for the last one.
    auto block = TapBlocker::Block("ShapePuzzle.Answer");
    IWorkMixSceneExtensionMethods::StopSpeechTitleText(*screen->scene);
    SeTypeExtensionMethods::Play(SeType::CORRECT);
    // With three shapes, the first two drops return here and the third goes on.
    if (++screen->currentCount < screen->shapeCount) co_return;
    co_await WorkMixConst::DelayCorrectSecondsShort(this);
    for (TweenSpriteCorrect* correct : screen->corrects) correct->Play();
    co_await WorkMixConst::DelayCorrectSeconds(this);
    co_await screen->scene->Answer();
}

}  // namespace MyProject::ShapePuzzle
