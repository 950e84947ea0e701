/*
 * Runs a question with three pictures: SetupAsync draws a pattern, shows its title, deals the
 * buttons into a random order and loads the sprites, then AnswerAsync judges each tap. Buttons and
 * pictures go by the numbers 1 to 3, and number 1 is the right answer wherever its button was
 * dealt. Validate is handed to the row lookup, and the later code leans on its guarantee of
 * exactly three pictures. m_scene is stored during setup because the answers report to it.
 */
#include "Work/Scripts/Pattern/4.Outsourcing/Iiroironahikaku/IiroironahikakuController.h"
#include <algorithm>
#include "Base/Master/ThinkingPictureMaster/Master/Generated/Scripts/Runtime/ThinkingPatternMasters.h"
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkTaskPatternMaster.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/Random/RandomUtils.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Platform/Render/Sprite.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceInComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/UsedValues/AskedInScene.h"
#include "Work/Scripts/Common/Rows/KanaTaskTable/KanaTaskTable.h"
#include "Work/Scripts/Common/Rows/TaskPatternRows.h"

namespace MyProject::Work::IiroironahikakuController {

PLATFORM_REGISTER_COMPONENT(IiroironahikakuController, IiroironahikakuController);

namespace {
constexpr int kPictures = 3;
constexpr int kScratch = 3;
const glm::vec3 kScratchRest{0.0f, -8.0f, 0.0f};
}  // namespace

// The shared check runs first because the loop dereferences what Find returns, so each pattern id
// must already be known to exist. The first bad row throws, with a text such as "T task 5, pattern
// 12: no question" for a table named T.
void IiroironahikakuController::Validate(const TaskTable& tasks, const std::string& tableName, const PatternTable& patterns) {
    TaskPatternRows::Validate(tasks, tableName, patterns);
    for (const WorkTaskPatternMaster& task : tasks)
        for (int id : task.PatternIds()) {
            const WorkIroironahikakuPatternMaster& pattern = *TaskPatternRows::Find(patterns, id);
            const std::string where = tableName + " task " + std::to_string(task.TaskId()) + ", pattern " + std::to_string(id) + ": ";
            if (pattern.Title().empty()) throw Platform::InvalidOperationException(where + "no question");
            // SetupAsync indexes the paths with 0 to 2 on the strength of this check.
            if (pattern.SpritePaths().size() != kPictures) throw Platform::InvalidOperationException(where + "not three pictures");
        }
}

void IiroironahikakuController::ChangeButtonPosition() { ChangeButtonPosition(Sorvel::RandomUtils::Range(6)); }

// With the nodes starting in places A, B, C, case 3 leaves them in C, A, B and case 4 in B, C, A;
// the single swaps and the untouched 0 give the other four orders. The swaps start from the
// current places, so a second deal shuffles the result of the first.
void IiroironahikakuController::ChangeButtonPosition(int r) {
    switch (r) {
        case 1: ChangePosition(1, 2); break;
        case 2: ChangePosition(0, 1); break;
        case 3: ChangePosition(0, 2), ChangePosition(1, 2); break;
        case 4: ChangePosition(0, 1), ChangePosition(1, 2); break;
        case 5: ChangePosition(0, 2); break;
        default: break;
    }
}

// The scratch node sits at index 3, after the three that are dealt, and at() throws
// std::out_of_range if the list is shorter. It must take a's position before a is overwritten, or
// both nodes would end up in b's place.
void IiroironahikakuController::ChangePosition(int i, int j) {
    Platform::Node* a = m_listObject.at(static_cast<size_t>(i)).Get();
    Platform::Node* b = m_listObject.at(static_cast<size_t>(j)).Get();
    Platform::Node* scratch = m_listObject.at(kScratch).Get();
    scratch->SetPosition(a->Position());
    a->SetPosition(b->Position());
    b->SetPosition(scratch->Position());
    scratch->SetPosition(kScratchRest);
}

// Number n shows sprite n - 1 of the pattern, so the first path of a row has to be the picture of
// the right answer.
Platform::SpriteRenderer* IiroironahikakuController::PictureOf(int number) const {
    switch (number) {
        case 1: return m_correctSpriteRenderer.Get();
        case 2: return m_incorrectSpriteRenderer1.Get();
        default: return m_incorrectSpriteRenderer2.Get();
    }
}

Platform::Task<> IiroironahikakuController::SetupAsync(const WorkMixPatternSetupData& setupData) {
    m_scene = setupData.WorkMixScene();
    const auto& patterns = setupData.Tables().Get<WorkIroironahikakuPatternMaster>("patterns");
    const WorkTaskPatternMaster& task = KanaTaskTable::FindTaskRow<WorkTaskPatternMaster>(
        setupData, [&](const TaskTable& tasks, const std::string& path) { Validate(tasks, path, patterns); });
    // A pattern this scene has asked is drawn again, so a mission asks each question once.
    const std::vector<int>& ids = task.PatternIds();
    const auto question = [](int id) { return "compare:" + std::to_string(id); };
    const int patternId = AskedInScene::DrawNew([&] { return Sorvel::EnumerableExtensionMethods::ElementAtRandom(ids); }, question, question);
    const WorkIroironahikakuPatternMaster& pattern = *TaskPatternRows::Find(patterns, patternId);

    m_questionTitle->SetText(pattern.Title());
    // Each pattern asks a question of its own.
    setupData.SetRowTitle({{"question", pattern.Title(), pattern.VoiceFileName()}});
    ChangeButtonPosition();

    Platform::Task<std::vector<std::shared_ptr<Platform::Sprite>>> load = ILoadableSpritesExtensionMethods::LoadSpritesAsync(pattern, this);
    const std::vector<std::shared_ptr<Platform::Sprite>> sprites = co_await load;
    for (int number = 1; number <= kPictures; ++number) {
        // A missing sprite ends the setup here, before the click handlers below are set.
        if (!sprites.at(static_cast<size_t>(number - 1))) throw Platform::InvalidOperationException("no picture " + pattern.SpritePaths()[static_cast<size_t>(number - 1)]);
        PictureOf(number)->SetSprite(sprites[static_cast<size_t>(number - 1)]);
    }

    // These numbers must agree with PictureOf, which picks the sprite that shows the feedback, and
    // with AnswerAsync, which accepts only 1.
    m_correctButton->SetOnClick([this] { AnswerAsync(1).Forget(); });
    m_incorrectButton1->SetOnClick([this] { AnswerAsync(2).Forget(); });
    m_incorrectButton2->SetOnClick([this] { AnswerAsync(3).Forget(); });

    std::vector<Platform::Node*> roots{m_correctButtonRoot.Get(), m_incorrectButton1Root.Get(), m_incorrectButton2Root.Get()};
    // The sort has to follow the dealing, since it reads where the roots now stand. It orders the
    // entrance by local x; left in the order of the list above, the right answer would come first
    // each time.
    std::sort(roots.begin(), roots.end(), [](Platform::Node* a, Platform::Node* b) { return a->LocalPosition().x < b->LocalPosition().x; });
    std::vector<const Platform::Component*> targets;
    for (Platform::Node* root : roots) targets.push_back(root->GetComponent<TweenSequenceInComponent>());
    TweenSequenceInExtensionMethods::TweenSequenceIn(targets);
}

// The block is held until the coroutine ends: briefly for a wrong tap, but through the delay and
// the scene's Answer() for the right one. A wrong tap leaves the handlers in place, so the player
// can try again.
Platform::Task<> IiroironahikakuController::AnswerAsync(int number) {
    auto block = TapBlocker::Block("Iiroironahikaku.Answer");
    IWorkMixSceneExtensionMethods::StopSpeechTitleText(*m_scene);
    SeTypeExtensionMethods::Play(number == 1);
    if (number != 1) {
        TweenSpriteCorrectExtensionMethods::PlaySpriteIncorrect(PictureOf(number));
        m_scene->Miss();
        co_return;
    }
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(PictureOf(number));
    co_await WorkMixConst::DelayCorrectSeconds(this);
    co_await m_scene->Answer();
}

}  // namespace MyProject::Work::IiroironahikakuController
