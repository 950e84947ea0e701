/*
 * Builds a same-or-different question from two panels and handles the child's answer. SetupAsync
 * validates the task table, draws whether the pair is the same, draws one set of grid places and
 * two arrangements over it, loads the pictures, fills the panels and finally gives each button its
 * verdict. That verdict travels inside the click handlers, so AnswerAsync compares nothing; it
 * plays the feedback and reports to m_scene. The scene pointer and the panels are stored during
 * setup and must be in place before a button is tapped.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/WisdomSelectAlignment/Scripts/WisdomSelectAlignment1/WisdomSelectAlignment1Controller.h"

#include "Base/Master/SelectAlignmentMaster/Master/Generated/Scripts/Runtime/WorkWisdomSelectAlignment1Master.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/VoiceTypeExtensionMethods.h"
#include "Base/Scripts/Master/Partial/Interface/IHasTaskIdMasterExtensionMethods.h"
#include "Base/Scripts/Master/VoiceMaster/VoiceType.h"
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
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CommonLayoutExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/WisdomSelectAlignment/Scripts/Common/CategoryPictures.h"

namespace MyProject::WisdomSelectAlignment1 {

PLATFORM_REGISTER_COMPONENT(SpritePanel, WisdomSelectAlignment1SpritePanel);
PLATFORM_REGISTER_COMPONENT(WisdomSelectAlignment1Controller, WisdomSelectAlignment1Controller);

void SpritePanel::Setup(float scale, const std::vector<SpritePtr>& sprites, const std::vector<glm::vec2>& layoutPositions, bool isPlaySe) {
    if (Platform::Node* base = m_scaleBase.Get()) {
        // Only x and y take the new scale; z keeps the value it had.
        const glm::vec3 s = base->LocalScale();
        base->SetLocalScale({scale, scale, s.z});
    }
    PlaceCellsPoppingIn(m_spriteRendererSource.Get(), sprites, layoutPositions, isPlaySe);
}

void WisdomSelectAlignment1Controller::Check(const MasterTableObject<WorkWisdomSelectAlignment1Master>& tasks, const std::string& tasksName,
                                             size_t scaleCount) {
    // The first bad task throws, so later rows are not looked at. The tests for count and width
    // also protect the code further down: DrawArrangements needs two pictures for a different
    // pair, and SetupAsync indexes m_scales by width without testing again.
    for (const WorkWisdomSelectAlignment1Master& task : tasks.All()) {
        const std::string where = tasksName + " task " + std::to_string(task.TaskId()) + ": ";
        if (task.Count() < 2) throw Platform::InvalidOperationException(where + "fewer than two pictures, so no other order");
        if (task.LayoutPositionCount() < task.Count()) throw Platform::InvalidOperationException(where + "fewer places than pictures");
        // Widths count from 1. With three scales, widths 1 to 3 pass, while 0 and 4 throw.
        if (task.Width() < 1 || static_cast<size_t>(task.Width()) > scaleCount)
            throw Platform::InvalidOperationException(where + "no panel scale for width " + std::to_string(task.Width()));
        // The limit is the smallest category, so an accepted count does not depend on which
        // category the pictures come from.
        if (task.Count() > CategoryPictures::FewestInCategory())
            throw Platform::InvalidOperationException(where + "more pictures than a category holds");
    }
}

std::pair<std::vector<int>, std::vector<int>> WisdomSelectAlignment1Controller::DrawArrangements(int count, bool isSame) {
    // With no picture or one there is a single order, so the loop below would never find another
    // and would not end. A same pair of that size is allowed, as it skips the loop.
    if (count < 2 && !isSame) throw Platform::ArgumentOutOfRangeException("a different order needs two pictures");
    std::vector<int> first;
    for (int i = 0; i < count; ++i) first.push_back(i);
    Sorvel::EnumerableExtensionMethods::Shuffle(first);
    // The copy is already the finished result for a same pair. For a different one it is shuffled
    // until it departs from first: with first {2, 0, 1}, a shuffle that gives {2, 0, 1} again is
    // thrown away and {0, 2, 1} is kept.
    std::vector<int> second = first;
    // Any other order may come, not only two places exchanged; with two pictures or more one soon does.
    if (!isSame)
        while (second == first) Sorvel::EnumerableExtensionMethods::Shuffle(second);
    return {first, second};
}

Platform::Task<> WisdomSelectAlignment1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const WorkRow& row = setupData.Row();
    const auto& tasks = setupData.Tables().Get<WorkWisdomSelectAlignment1Master>("tasks");
    const std::string tasksName = row.TablePath("tasks");
    // The check runs ahead of the task lookup, so a faulty row is reported by table and task even
    // when it is not the task being played.
    setupData.Tables().CheckOnce([&] { Check(tasks, tasksName, m_scales.size()); });
    m_scene = setupData.WorkMixScene();
    const WorkWisdomSelectAlignment1Master* task = IHasTaskIdMasterExtensionMethods::FindByTaskId(tasks.All(), setupData.TaskId());
    if (!task) throw Platform::InvalidOperationException(tasksName + ": no row for task id " + std::to_string(setupData.TaskId()));
    const int count = task->Count();
    // Width 1 uses m_scales[0]; Check has refused widths outside the list.
    const float scale = m_scales[static_cast<size_t>(task->Width() - 1)];

    const bool isSame = Sorvel::RandomUtils::FalseOrTrue();
    const auto [first, second] = DrawArrangements(count, isSame);
    const std::vector<glm::vec2> grid = LayoutPositionCalculator::GetPositions(task->LayoutPositionCount(), task->Width(), m_spriteLayoutSpacing);
    // The places are drawn once and shared by both panels. Drawing them per panel would let a same
    // pair look different, since the grid may hold more places than there are pictures.
    const std::vector<glm::vec2> positions = Sorvel::EnumerableExtensionMethods::RandomElements(grid, count);

    const std::vector<SpritePtr> sprites = co_await CategoryPictures::LoadAsync(this, count);

    m_panels = CommonLayoutExtensionMethods::InstantiatesFromSceneObject(m_spritePanelSource.Get(),
                                                                         LayoutPositionCalculator::GetPositions(2, m_spritePanelLayoutSpacing));
    // One arrangement per panel, in panel order. The array has two entries to match the two
    // positions asked for above, so raising the number of panels means extending it as well.
    const std::vector<int>* arrangements[] = {&first, &second};
    for (size_t k = 0; k < m_panels.size(); ++k) {
        std::vector<glm::vec2> placed;
        // Both panels get the sprites in the same order and differ only in the positions. With
        // arrangement {2, 0, 1}, picture 0 goes to positions[2], picture 1 to positions[0] and
        // picture 2 to positions[1].
        for (int place : *arrangements[k]) placed.push_back(positions[static_cast<size_t>(place)]);
        // Only the first panel asks for the entrance sound, so the two entrances do not double it.
        m_panels[k]->Setup(scale, sprites, placed, k == 0);
    }

    SameButton* same = m_sameButton.Get();
    DifferentButton* different = m_differentButton.Get();
    // isSame is captured by value because the handlers outlive this coroutine's locals. The other
    // button receives the negation, so exactly one of the two is right for a given pair.
    same->SetOnClick([this, isSame, same] { AnswerAsync(isSame, same, VoiceType::SAME).Forget(); });
    different->SetOnClick([this, isSame, different] { AnswerAsync(!isSame, different, VoiceType::DIFFERENT).Forget(); });
    setupData.SetRowTitle({});
}

// The tapped button reacts at once, but the panels wait until the spoken word has ended. The tap
// block covers that wait for a wrong answer too, and is released after the miss is reported.
Platform::Task<> WisdomSelectAlignment1Controller::AnswerAsync(bool isCorrect, const Platform::Component* button, VoiceType voiceType) {
    auto block = TapBlocker::Block("WisdomSelectAlignment1.Answer");
    const Platform::Ref<Platform::Component> alive(this);
    SeTypeExtensionMethods::Play(isCorrect);
    IWorkMixSceneExtensionMethods::StopSpeechTitleText(*m_scene);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(button, isCorrect);
    co_await VoiceTypeExtensionMethods::PlayAsync(voiceType, this);
    // The voice is a suspension point at which this component may be destroyed, so the members are
    // not touched again before this test. The delay further down needs the same test.
    if (!alive) co_return;
    if (!isCorrect) {
        TweenSpriteCorrectExtensionMethods::PlaySpriteIncorrectAll(m_panels);
        m_scene->Miss();
        co_return;
    }
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(button);
    // Feedback left from an earlier miss is stopped before the hop begins; in the other order the
    // stop would end the hop as well.
    TweenSpriteCorrectExtensionMethods::StopSpriteCorrectIncorrectAll(m_panels);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectAll(m_panels);
    co_await WorkMixConst::DelayCorrectSeconds(this);
    if (!alive) co_return;
    co_await m_scene->Answer();
}

}  // namespace MyProject::WisdomSelectAlignment1
