/*
 * Runs a matching exercise in which lines join picture panels to word panels. Setup draws the
 * rows, loads their sprites, fills both sides in separately shuffled orders and then connects the
 * drag component to AnswerAsync. AnswerAsync plays the feedback for a line, and either reports a
 * miss or counts towards the final answer. Both coroutines check after their awaits that the
 * component still exists before they touch members again.
 */
#include "Work/Scripts/Pattern/1.Moji/Onomatopoeia/Scripts/Onomatopoeia1/Onomatopoeia1Controller.h"

#include <utility>
#include "Base/Master/WordPatternMaster/Master/Generated/Scripts/Runtime/WorkOnomatopoeia1PatternMaster.h"
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkTaskPatternMaster.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Work/Scripts/Common/Common/Component/DragConnectConponent/DragConnectComponentLine.h"
#include "Work/Scripts/Common/Common/Tween/CorrectPlayer/CorrectPlayerBase.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedPatternIds.h"
#include "Work/Scripts/Pattern/1.Moji/Onomatopoeia/Scripts/Common/OnomatopoeiaTask.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(Onomatopoeia1Controller, Onomatopoeia1Controller);

namespace {
// One number for the panels on a side, the fewest ids in a task, the ids drawn and the right lines
// that finish the exercise. The loops index panels by row, so these must stay equal.
constexpr int kPairs = 2;
}  // namespace

Platform::Task<> Onomatopoeia1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    if (m_leftPanels.size() != kPairs || m_rightPanels.size() != kPairs)
        throw Platform::InvalidOperationException("Onomatopoeia1 needs two picture panels and two word panels");
    Onomatopoeia::OnomatopoeiaTask task = Onomatopoeia::Begin(setupData, this, kPairs);
    m_scene = task.scene;
    m_voicePlayer = task.voicePlayer;
    // Starts from zero at each setup, so lines counted in an earlier round cannot end this one
    // early.
    m_correctCount = 0;
    const std::vector<const WorkOnomatopoeia1PatternMaster*> rows = task.Rows(UsedPatternIds::GetUnusedPatternIds(*task.task, kPairs));
    // Taken from the first row drawn, before any shuffling; the second row has no say in the
    // title.
    const char* titleCase = Onomatopoeia::TitleCase(*rows[0]);

    // The component may be destroyed while the sprites load. Its members must not be touched until
    // this reference has been tested. setupData is a reference too and is read after the await, so
    // the caller has to keep it alive until the task ends.
    const Platform::Ref<Platform::Component> alive(this);
    const auto sprites = co_await ILoadableSpriteExtensionMethods::LoadSpritesAsync(std::vector<const ILoadableSprite*>(rows.begin(), rows.end()), this);
    if (!alive) co_return;
    std::vector<std::pair<const WorkOnomatopoeia1PatternMaster*, std::shared_ptr<Platform::Sprite>>> pairs;
    // Sprites come in the order of the rows, so each is tied to its row before the shuffle;
    // shuffling rows alone would put pictures beside the wrong words.
    for (size_t i = 0; i < rows.size(); ++i) pairs.emplace_back(rows[i], sprites[i]);
    Sorvel::EnumerableExtensionMethods::Shuffle(pairs);
    for (size_t i = 0; i < pairs.size(); ++i)
        m_leftPanels[i]->Setup(pairs[i].first->Onomatopoeia(), pairs[i].second, pairs[i].first->ShortVoiceFileName(), m_voicePlayer.get());
    // Shuffled on its own, so the right side does not follow the left. The two orders can still
    // coincide by chance.
    std::vector<const WorkOnomatopoeia1PatternMaster*> words = rows;
    Sorvel::EnumerableExtensionMethods::Shuffle(words);
    for (size_t i = 0; i < words.size(); ++i) m_rightPanels[i]->Setup(words[i]->Onomatopoeia(), words[i]->ShortVoiceFileName(), m_voicePlayer.get());

    std::function<Platform::Task<>(Particle3::IPanel*, Particle3::IPanel*, DragConnectComponentLine*, bool)> onHit =
        [this](Particle3::IPanel* start, Particle3::IPanel* end, DragConnectComponentLine* line, bool isCorrect) {
            return AnswerAsync(start, end, line, isCorrect);
        };
    m_dragConnectComponent->Setup<Particle3::IPanel>(m_scene, {}, std::move(onHit));
    setupData.SetRowTitle(titleCase, {});

    // The first task shows a hint line from the top entry of the left list to the first word panel
    // that accepts it. It needs both sides filled, and the break keeps it to a single target.
    if (setupData.TaskId() == 1)
        for (const Platform::Ref<Particle3::TextPanel>& right : m_rightPanels)
            if (m_leftPanels[0]->CanConnect(right.Get())) {
                m_dragTutorial->Setup(m_leftPanels[0]->DragConnectDot(), right->DragConnectDot());
                break;
            }
}

// Feedback common to right and wrong lines comes first, then the end panel's voice, and after that
// the two cases part.
Platform::Task<> Onomatopoeia1Controller::AnswerAsync(Particle3::IPanel* startPanel, Particle3::IPanel* endPanel, DragConnectComponentLine* line,
                                                     bool isCorrect) {
    // A local of the coroutine, so it lasts across the awaits and is given up at whichever
    // co_return is reached.
    auto block = TapBlocker::Block("Onomatopoeia1.Answer");
    IWorkMixSceneExtensionMethods::StopSpeechTitleText(*m_scene);
    SeTypeExtensionMethods::Play(isCorrect);
    startPanel->PlayAnswer(isCorrect);
    endPanel->PlayAnswer(isCorrect);
    const Platform::Ref<Platform::Component> alive(this);
    // Waits for the voice before the miss or the success effects, so neither cuts into the word
    // being spoken.
    co_await m_voicePlayer->PlayAsync(*endPanel);
    if (!alive) co_return;
    if (!isCorrect) {
        m_scene->Miss();
        co_return;
    }
    // The panels arrive as interface pointers, so a dynamic_cast is needed to reach their
    // component side; it yields null for a panel that is not a component.
    CorrectPlayerBaseExtensionMethods::PlayCorrectPlayers(dynamic_cast<const Platform::Component*>(startPanel));
    CorrectPlayerBaseExtensionMethods::PlayCorrectPlayers(dynamic_cast<const Platform::Component*>(endPanel));
    if (line) line->PlayCorrect();
    // Wrong lines have returned by now. The first right line makes the count 1 and stops here; the
    // second makes it 2 and goes on to the answer.
    if (++m_correctCount < kPairs) co_return;
    co_await WorkMixConst::DelayCorrectSeconds(this);
    if (!alive) co_return;
    co_await m_scene->Answer();
}

}  // namespace MyProject
