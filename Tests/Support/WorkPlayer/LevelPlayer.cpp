/*
 * Drives a level from its start to its stored result by stepping the engine until a condition on
 * the live scene holds. Open or Attach resets the per-level state and waits for the first
 * question, PlayQuestion answers it and waits for the next, and Finish gathers the answers, the
 * result cells and the stored count. Scenes are looked up by name at each query, because they come
 * and go while the engine steps. A failure text left by one step makes Finish skip its wait for
 * the result screen.
 */
#include "Tests/Support/WorkPlayer/LevelPlayer.h"
#include <utility>
#include "Base/Master/ComprehensionTestMaster/Master/Generated/Scripts/Runtime/ComprehensionTestFolderMaster.h"
#include "Base/Master/ComprehensionTestMaster/Master/Generated/Scripts/Runtime/ComprehensionTestMaster.h"
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestAnswerResultIcon.h"
#include "Base/Scenes/ComprehensionTest/Common/IComprehensionTestResultCell.h"
#include "Base/Scenes/ComprehensionTest/Common/MoveToComprehensionTestWorkSceneAction.h"
#include "Base/Scenes/ComprehensionTest/Scenes/ComprehensionTestResultScene/ComprehensionTestResultScene.h"
#include "Base/Scenes/ComprehensionTest/Scenes/ComprehensionTestWorkScene/ComprehensionTestWorkScene.h"
#include "Base/Scripts/Scene/Common/SceneInitializer/SceneInitializer.h"
#include "Base/Scripts/System/Data/ComprehensionTestData/ComprehensionTestData.h"
#include "Base/Scripts/System/Data/PlayerData.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/System/UserDataManagerWrapper/UserDataManagerWrapper.h"
#include "Base/Scripts/Work/Common/WorkSignals.h"
#include "Packages/Sorvel.Library/Runtime/Disposable/IDisposable.h"
#include "Packages/Sorvel.Library/Runtime/MessageBroker/MessageBroker.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Serialization/SceneFile.h"
#include "Platform/Resources/Resources.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/UITestInput.h"
#include "Tests/Base/Scripts/System/UserDataManagerWrapper/AccountLayerTestSupport.h"

namespace MyProject::WorkPlayerSupport {

namespace {

// As the work player's bound: templates are read by a worker on the wall clock.
constexpr int kQuestionFrames = 200000;

// Each name serves three times: to register the scene, to pick its file under Scenes/ and to find
// its root node.
constexpr const char* kWorkScene = "ComprehensionTestWorkScene";
constexpr const char* kResultScene = "ComprehensionTestResultScene";

// The owner of the player's own waits on the account layer.
class LevelOpener final : public Platform::Component {};

// The component on the node called name. A node already queued for destruction counts as gone, so
// a wait does not read a scene that is on its way out.
template <class T>
T* SceneAs(const char* name) {
    Platform::Node* node = Platform::UITestInput::Find(name);
    return node && !node->IsDestroyQueued() ? node->GetComponent<T>() : nullptr;
}

// The current child, made as the test scene makes it when none is chosen.
Platform::Task<std::shared_ptr<PlayerData>> CurrentChildAsync(const Platform::Component* owner) {
    // Awaited first, so that the lookup below runs once a child is there to be found.
    co_await SceneInitializer::InitializeAndCreateDummyPlayerAsync(owner);
    std::shared_ptr<PlayerData> child = co_await UserDataManagerWrapper::GetCurrentPlayer(owner, true);
    co_return child;
}

// What a result cell's mark shows, read off its picture.
ComprehensionTestAnswerResultType ShownResult(const IComprehensionTestResultCell* cell) {
    // A cross-cast from the cell's interface to the component behind it; a cell that is no
    // component ends up as NONE.
    const auto* component = dynamic_cast<const Platform::Component*>(cell);
    auto* icon = component ? component->GetNode()->GetComponentInChildren<ComprehensionTestAnswerResultIcon>(true) : nullptr;
    auto* image = icon ? icon->GetNode()->GetComponent<Platform::UI::Image>() : nullptr;
    // A switched-off picture, or one without a sprite, shows the child no mark.
    if (!image || !image->Enabled() || !image->sprite()) return ComprehensionTestAnswerResultType::NONE;
    // Goes backwards from the sprite on screen to the type the icon's setting keeps it for; a
    // sprite that matches none of the three reads as NONE.
    for (auto type : {ComprehensionTestAnswerResultType::CORRECT, ComprehensionTestAnswerResultType::INCORRECT,
                      ComprehensionTestAnswerResultType::PARTIALLY_CORRECT})
        if (icon->Setting().GetSprite(type) == image->sprite()) return type;
    return ComprehensionTestAnswerResultType::NONE;
}

}  // namespace

// Held through a pointer so that its address stays put: the signal handler and the action's
// callback both keep a raw pointer to it.
struct LevelPlayer::State {
    ~State() {
        // The handler counts into this State, so it has to be taken off the broker before the
        // State is gone.
        if (playedInSubscription) playedInSubscription->Dispose();
        // The engine is still there at this point: m_state is declared after m_player and is
        // therefore destroyed before it.
        if (Platform::Node* node = owner.Get()) Platform::Destroy(node);
    }
    std::string levelId;
    std::shared_ptr<PlayerData> child;
    Platform::Ref<Platform::Node> owner;
    // Questions the scene has played in so far (AfterPlayInSignal).
    int playedIn = 0;
    std::shared_ptr<Sorvel::IDisposable> playedInSubscription;
    // One entry for each question PlayQuestion saw reported, in the order played.
    std::vector<ComprehensionTestAnswerResultType> answered;
    int backs = 0;
};

LevelPlayer::LevelPlayer(const std::vector<TestWorkContent>& contents) : LevelPlayer(contents, std::filesystem::path()) {}

LevelPlayer::LevelPlayer(const std::vector<TestWorkContent>& contents, const std::filesystem::path& storeFolder)
    : m_player(contents, storeFolder), m_state(std::make_unique<State>()) {
    // The catalogue as this player's resources hold it (the test levels among it), not as an earlier
    // test of the process read it.
    ComprehensionTestMasterTable::ResetForTests();
    ComprehensionTestFolderMasterTable::ResetForTests();
    State* state = m_state.get();
    // Subscribed before a level can start, so the first question's signal is counted as well.
    state->playedInSubscription = Sorvel::MessageBroker::Add<AfterPlayInSignal>([state](const AfterPlayInSignal&) { ++state->playedIn; });
    // The scenes a level goes through, from their shipped files, as the app registers them.
    for (const char* scene : {kWorkScene, kResultScene})
        Engine().Scenes().Register(scene, Platform::SceneFileBuilder(Platform::Resources::Templates(), std::string("Scenes/") + scene));
}

LevelPlayer::~LevelPlayer() {
    // The next test reads the catalogue under its own resources.
    ComprehensionTestMasterTable::ResetForTests();
    ComprehensionTestFolderMasterTable::ResetForTests();
}

// Steps the engine until done holds, for at most kQuestionFrames frames. On a timeout an earlier
// failure text is kept, as it is nearer to the cause; otherwise what is stored, with the player's
// last error behind it if there is one.
bool LevelPlayer::StepUntil(const std::function<bool()>& done, const std::string& what) {
    if (Engine().RunUntil(done, kQuestionFrames)) return true;
    // A scene's start that threw is only logged.
    const std::string& error = m_player.LastError();
    if (m_failure.empty()) m_failure = what + (error.empty() ? "" : " (last error: " + error + ")");
    return false;
}

int LevelPlayer::QuestionCount() const {
    const auto* scene = SceneAs<ComprehensionTestWorkScene>(kWorkScene);
    return scene ? scene->QuestionCount() : 0;
}

// Gives -1 without a work scene, which PlayQuestion takes as no question on screen.
int LevelPlayer::QuestionIndex() const {
    const auto* scene = SceneAs<ComprehensionTestWorkScene>(kWorkScene);
    return scene ? scene->TaskIndex() : -1;
}

Platform::Node* LevelPlayer::QuestionRoot() const {
    const auto* scene = SceneAs<ComprehensionTestWorkScene>(kWorkScene);
    Platform::Node* node = scene ? scene->ControllerNode() : nullptr;
    // Between two questions the old node may still be there but queued for destruction; it is not
    // offered as a root then.
    return node && !node->IsDestroyQueued() ? node : nullptr;
}

bool LevelPlayer::IsQuestionReady(int index) const {
    const auto* scene = SceneAs<ComprehensionTestWorkScene>(kWorkScene);
    // The count of played-in questions has to be past the index: question 0 needs one signal,
    // question 2 needs three. Without this a question could pass before its play-in is over.
    if (!scene || !scene->IsInitialized() || scene->IsCleared() || scene->TaskIndex() != index || m_state->playedIn <= index) return false;
    Platform::Node* root = QuestionRoot();
    // Built out of sight, the question is moved on screen once set up.
    return root && root->LocalPosition() == glm::vec3(0.0f) && !TapBlocker::IsBlock();
}

// The counter and the answers are cleared before the action runs. A count left from an earlier
// level would pass the played-in test of IsQuestionReady at once.
bool LevelPlayer::Open(const std::string& levelId) {
    State& s = *m_state;
    s.levelId = levelId;
    s.playedIn = 0;
    s.answered.clear();
    Platform::Node* ownerNode = Platform::Node::Create("LevelPlayer");
    // The node carries the action that changes the scene, so it must outlive the change.
    Platform::DontDestroyOnLoad(ownerNode);
    s.owner = Platform::Ref<Platform::Node>(ownerNode);
    const auto* owner = ownerNode->AddComponent<LevelOpener>();
    Platform::Task<std::shared_ptr<PlayerData>> current = CurrentChildAsync(owner);
    if (!StepUntil([&] { return current.IsCompleted(); }, "no child to play the level")) return false;
    s.child = current.GetResult();
    // A missing child and an unknown level both end in the failure below.
    const ComprehensionTestData* level =
        s.child ? ComprehensionTestDataExtensionMethods::FindByComprehensionTestId(s.child->ComprehensionTestDatas(), levelId) : nullptr;
    if (!level) {
        m_failure = "no level " + levelId + " in the child's catalogue";
        return false;
    }
    // The level select's own way in.
    auto* action = ownerNode->AddComponent<MoveToComprehensionTestWorkSceneAction>();
    // The level is started with all of its task numbers, so QuestionCount covers the whole level.
    action->Run(*s.child, *level, level->TaskNumbers(), false, {}, [state = m_state.get()] { ++state->backs; });
    return StepUntil([this] { return IsQuestionReady(0); }, "the first question of " + levelId + " did not come");
}

// Starts nothing itself and only waits for the level the menu is opening. The counter is set to 0
// here, so a play-in signal that came earlier would be lost and the first question would not be
// seen as ready; hence the call straight after the tap.
bool LevelPlayer::Attach(const std::string& levelId) {
    State& s = *m_state;
    s.levelId = levelId;
    s.playedIn = 0;
    s.answered.clear();
    // An owner that is still there from an earlier call is used again.
    if (!s.owner) {
        Platform::Node* ownerNode = Platform::Node::Create("LevelPlayer");
        Platform::DontDestroyOnLoad(ownerNode);
        s.owner = Platform::Ref<Platform::Node>(ownerNode);
        ownerNode->AddComponent<LevelOpener>();
    }
    Platform::Task<std::shared_ptr<PlayerData>> current = CurrentChildAsync(s.owner.Get()->GetComponent<LevelOpener>());
    if (!StepUntil([&] { return current.IsCompleted(); }, "no child to play the level")) return false;
    s.child = current.GetResult();
    return StepUntil([this] { return IsQuestionReady(0); }, "the first question of " + levelId + " did not come");
}

bool LevelPlayer::PlayQuestion(const AnswerFinder& finder, bool isRight) {
    // Index, count and root are taken before the answer, because the scene may move on or go away
    // while the answer is carried out.
    const int index = QuestionIndex();
    const int count = QuestionCount();
    const std::string which = "question " + std::to_string(index + 1) + " of " + m_state->levelId;
    Platform::Node* root = QuestionRoot();
    if (!root || index < 0) {
        m_failure = "no question on screen at " + which;
        return false;
    }
    // A finder with its own answer routine performs the whole gesture; otherwise a single tap on
    // the right or wrong target is the answer. A finder without a wrong target fails the question
    // when a wrong answer is asked for.
    if (finder.answer) {
        if (!finder.answer(m_player, root, isRight)) {
            m_failure = std::string(isRight ? "no right answer at " : "no wrong answer at ") + which;
            return false;
        }
    } else {
        Platform::Node* target = isRight ? finder.right(root) : (finder.wrong ? finder.wrong(root) : nullptr);
        if (!target) {
            m_failure = std::string(isRight ? "no right target at " : "no wrong target at ") + which;
            return false;
        }
        Platform::UITestInput::Tap(target);
    }
    // The scene keeps each result as the question reports it; the last one takes the scene away.
    auto reported = [&]() -> const ComprehensionTestResultPtr* {
        // Looked up afresh at each check. The result list may still be too short for this index,
        // or its slot may be empty, and both mean not reported yet.
        const auto* scene = SceneAs<ComprehensionTestWorkScene>(kWorkScene);
        if (!scene || index >= static_cast<int>(scene->ResultDatas().size())) return nullptr;
        const ComprehensionTestResultPtr& result = scene->ResultDatas()[static_cast<size_t>(index)];
        return result ? &result : nullptr;
    };
    if (!StepUntil([&] { return reported() != nullptr; }, "the answer to " + which + " was not reported")) return false;
    // Read before the engine steps again, while the scene that holds the result is still up.
    m_state->answered.push_back((*reported())->AnswerResultType());
    // Of 3 questions the last has index 2, and 2 + 1 >= 3 returns here; waiting for the result
    // screen is left to Finish.
    if (index + 1 >= count) return true;
    // The root has to be a new node too, so that the next finder is not handed the nodes of the
    // question just answered.
    return StepUntil([&] { return IsQuestionReady(index + 1) && QuestionRoot() != root; },
                     "question " + std::to_string(index + 2) + " of " + m_state->levelId + " did not come");
}

// Also works after a play that stopped early: it returns the answers so far and the stored count
// along with the failure.
LevelResult LevelPlayer::Finish() {
    LevelResult result;
    ComprehensionTestResultScene* shown = nullptr;
    // A play that stopped early has no result screen to wait for.
    if (m_failure.empty())
        StepUntil(
        [&] {
            shown = SceneAs<ComprehensionTestResultScene>(kResultScene);
            return shown && shown->IsInitialized();
        },
        "the result screen of " + m_state->levelId + " did not come");
    result.answered = m_state->answered;
    // After a timeout the scene may have been found but not initialized, so its cells are read
    // only if it is.
    if (shown && shown->IsInitialized())
        for (const IComprehensionTestResultCell* cell : shown->Cells()) {
            result.cellResults.push_back(ShownResult(cell));
            // A cell that is no component adds a result but no node, so the two lists can differ
            // in length.
            if (const auto* component = dynamic_cast<const Platform::Component*>(cell)) result.cellNodes.push_back(component->GetNode());
        }
    // Read back as the level select reads it: a child's record made afresh from the store.
    if (m_state->child) {
        const std::shared_ptr<PlayerData> again = PlayerData::Create(m_player.Layer().Child(m_state->child->PlayerId()));
        // If the fresh record lacks the level, the count stays at -1.
        if (const ComprehensionTestData* level =
                ComprehensionTestDataExtensionMethods::FindByComprehensionTestId(again->ComprehensionTestDatas(), m_state->levelId))
            result.storedCorrectCount = level->CorrectAnswerCount();
    }
    result.failure = m_failure;
    return result;
}

// With rights {true, false} and 4 questions the answers are right, wrong, right, right. The first
// question that fails ends the loop, and Finish still runs to report why.
LevelResult LevelPlayer::Play(const std::string& levelId, const AnswerFinder& finder, const std::vector<bool>& rights) {
    if (Open(levelId)) {
        // Read once up front: the scene leaves after the last answer, and QuestionCount would then
        // give 0.
        const int count = QuestionCount();
        for (int k = 0; k < count; ++k)
            if (!PlayQuestion(finder, k >= static_cast<int>(rights.size()) || rights[static_cast<size_t>(k)])) break;
    }
    return Finish();
}

}  // namespace MyProject::WorkPlayerSupport
