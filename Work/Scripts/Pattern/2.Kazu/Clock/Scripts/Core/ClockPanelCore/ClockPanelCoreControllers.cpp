/*
 * Runs two matching screens on which the child draws lines from two analog clocks to their
 * partners, text panels on one screen and digital clocks on the other. Both controllers check
 * their panels, let StartMatch draw the orders, load the faces, set up the panels and arm the
 * lines last. ClockPanelMatch holds the state they share: one panel index, 0 and 1 for the clocks
 * and 2 and 3 for the partners, addresses both times and panels. It judges each line and reports
 * to the scene, finishing after the second right one.
 */
#include "Work/Scripts/Pattern/2.Kazu/Clock/Scripts/Core/ClockPanelCore/ClockPanelCoreControllers.h"

#include <algorithm>
#include <string>
#include <utility>
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Master/ClockMaster/ClockMaster.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMiss.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Work/Scripts/Common/Common/Component/ClockButton/ClockSpriteLoader.h"
#include "Work/Scripts/Common/Common/Tween/CorrectPlayer/CorrectPlayerBase.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/Tween/TweenTextInOut/TweenTextInOut.h"
#include "Work/Scripts/Pattern/2.Kazu/Clock/Scripts/Common/ClockChoiceRows.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(ClockAnalog4CoreController, ClockAnalog4CoreController);
PLATFORM_REGISTER_COMPONENT(ClockDigital4CoreController, ClockDigital4CoreController);

namespace {
// Two clocks stand beside their partners: small faces of different colours.
constexpr int kMaxFaceSizeId = 1;

// Panels beyond the second are ignored. The result holds plain pointers in the order of the list.
template <class Panel>
std::vector<Panel*> FirstTwo(const std::vector<Platform::Ref<Panel>>& panels, const char* what) {
    if (panels.size() < 2) throw Platform::InvalidOperationException(std::string("clock matching: fewer than two ") + what);
    return {panels[0].Get(), panels[1].Get()};
}

// The clocks' order and the partners' order are drawn apart, so a clock's partner may stand in
// either place.
ClockPanelMatch StartMatch(Platform::Component* owner, const WorkMixPatternSetupData& setupData, const std::vector<ClockTime>& times) {
    // Two rows of two panels are filled by index, so any other number of times is refused here.
    if (times.size() != 2) throw Platform::InvalidOperationException("clock matching: " + std::to_string(times.size()) + " times for two pairs");
    ClockPanelMatch match;
    match.owner = owner;
    match.scene = setupData.WorkMixScene();
    match.player = WorkVoicePlayer::Create(owner, match.scene);
    // The clocks' times come first and the partners' times follow. For times A and B, a draw of B,
    // A and then A, B gives B, A, A, B, so panel 0 belongs with 3 and panel 1 with 2.
    match.times = Sorvel::EnumerableExtensionMethods::ShuffleSafe(times);
    for (const ClockTime& time : Sorvel::EnumerableExtensionMethods::ShuffleSafe(times)) match.times.push_back(time);
    return match;
}

// Clocks go in before partners, the same layout as in times; a different order would make a panel
// speak and be judged by another panel's time.
template <class Partner>
void AddPanels(ClockPanelMatch& match, const std::vector<ClockAnalog4Core::ClockPanel*>& clocks, const std::vector<Partner*>& partners) {
    match.clocks = clocks;
    match.panels.assign(clocks.begin(), clocks.end());
    match.panels.insert(match.panels.end(), partners.begin(), partners.end());
}
}  // namespace

// Climbs from the dot through its parents until a node is one of the panels, so a dot may sit at
// any depth inside its panel. A null dot, or one outside the panels, gives -1.
int ClockPanelMatch::PanelOf(const DragConnectDot* dot) const {
    for (const Platform::Node* node = dot ? dot->GetNode() : nullptr; node; node = node->Parent())
        for (size_t i = 0; i < panels.size(); ++i)
            if (panels[i]->GetNode() == node) return static_cast<int>(i);
    return -1;
}

// Starts the voice without waiting for it. An index of -1 becomes a huge size_t, so at() throws
// rather than reading outside the list.
void ClockPanelMatch::Speak(int panel) const { player->PlayAsync(times.at(static_cast<size_t>(panel))->VoiceFileNames()).Forget(); }

// The callbacks hold this, so Arm is called on the controller's m_match member, after StartMatch's
// result has been assigned to it. The panels must be in place too, or PanelOf finds none.
void ClockPanelMatch::Arm(DragConnectComponent& lines, const WorkMixPatternSetupData& setupData) {
    lines.Setup(
        scene, [this](DragConnectDot* start) { Speak(PanelOf(start)); },
        [this](DragConnectDot* start, DragConnectDot* end, DragConnectComponentLine* line, bool isCorrect) {
            AnswerAsync(PanelOf(start), PanelOf(end), line, isCorrect).Forget();
        },
        [this](DragConnectDot* start, DragConnectDot* end) {
            const int from = PanelOf(start), to = PanelOf(end);
            // Partners are recognised by equal time texts, not by position, since the two orders
            // are drawn apart. The checks for -1 come first, so a dot without a panel makes the
            // line wrong instead of indexing the list.
            return from >= 0 && to >= 0 && times[static_cast<size_t>(from)]->Text() == times[static_cast<size_t>(to)]->Text();
        });
    setupData.SetRowTitle({});
}

Platform::Task<> ClockPanelMatch::AnswerAsync(int start, int end, DragConnectComponentLine* line, bool isCorrect) {
    // Held in the coroutine's frame until it ends, so taps stay blocked while the time is read
    // and, after the last line, until the scene has its answer.
    auto block = TapBlocker::Block("ClockPanelMatch.Answer");
    Platform::Component* from = panels.at(static_cast<size_t>(start));
    Platform::Component* to = panels.at(static_cast<size_t>(end));
    SeTypeExtensionMethods::Play(isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(from, isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(to, isCorrect);
    // The time where the line ends is read, right or wrong.
    Platform::Task<bool> heard =
        WorkMiss::StandsAfterAsync(owner, player->PlayAsync(times.at(static_cast<size_t>(end))->VoiceFileNames()), {from, to});
    // On false the line is dropped: no miss is counted and rightLines stays as it was.
    if (!co_await std::move(heard)) co_return;
    if (!isCorrect) {
        scene->Miss();
        co_return;
    }
    CorrectPlayerBaseExtensionMethods::PlayCorrectPlayers(from);
    CorrectPlayerBaseExtensionMethods::PlayCorrectPlayers(to);
    if (line) line->PlayCorrect();
    // A line can start on either side, so both ends are tested. For a line from panel 3 to panel
    // 1, 3 is not below the two clocks and is skipped, and clock 1 plays.
    for (int panel : {start, end})
        if (panel < static_cast<int>(clocks.size())) clocks[static_cast<size_t>(panel)]->Play();
    // The first right line stops here and leaves the screen open for the other pair; the second
    // brings the count to 2 and goes on to the answer.
    if (++rightLines < 2) co_return;
    co_await player->Task();
    co_await WorkMixConst::DelayCorrectSeconds(owner);
    co_await scene->Answer();
}

Platform::Task<> ClockAnalog4CoreController::SetupAsync(const WorkMixPatternSetupData& setupData) {
    ClockChoiceRows::Task task = ClockChoiceRows::Draw(setupData, ClockTaskScreen::TwoToMatch);
    // A size of 0 or less is passed on as no value, and the text panels then keep the font size
    // they have.
    const float size = setupData.Row().Float("text_font_size");
    return SetupAsync(setupData, std::move(task.times), size > 0.0f ? std::optional<float>(size) : std::nullopt);
}

Platform::Task<> ClockAnalog4CoreController::SetupAsync(const WorkMixPatternSetupData& setupData, std::vector<ClockTime> times,
                                                        std::optional<float> textPanelFontSize) {
    // A copy: the caller's record need not outlive the face load, and the title is set after it.
    const WorkMixPatternSetupData data = setupData;
    // Both lists are checked before the match is made and the faces are loaded, so a template with
    // too few panels fails early.
    const std::vector<ClockAnalog4Core::ClockPanel*> clocks = FirstTwo(m_clockPanels, "clock panels");
    const std::vector<TextClockPanel*> texts = FirstTwo(m_textClockPanels, "text panels");
    m_match = StartMatch(this, setupData, times);
    const auto faces = co_await ClockSpriteLoader::LoadSpriteAtRandomAsync(this, 2, kMaxFaceSizeId);
    AddPanels(m_match, clocks, texts);

    // Holds its own copy of the list, because the tap callbacks that use it run after this
    // coroutine's locals are gone.
    const auto stopPops = [clocks] { TweenTextInOutExtensionMethods::StopTweenTextInOut(clocks); };
    for (int i = 0; i < 2; ++i) {
        clocks[static_cast<size_t>(i)]->Setup(faces.at(static_cast<size_t>(i)), m_match.times[static_cast<size_t>(i)], [this, stopPops, clocks, i] {
            stopPops();
            TweenTextInOutExtensionMethods::PlayTweenTextInOut(clocks[static_cast<size_t>(i)]);
            m_match.Speak(i);
        });
    }
    // Text i is panel i + 2, so its time and voice come from the second half of times. A tap on it
    // stops the clocks' pops and starts none of its own.
    for (int i = 0; i < 2; ++i) {
        TextClockPanel* text = texts[static_cast<size_t>(i)];
        if (textPanelFontSize) text->SetFontSize(*textPanelFontSize);
        text->Setup(m_match.times[static_cast<size_t>(i + 2)], [this, stopPops, i] {
            stopPops();
            m_match.Speak(i + 2);
        });
    }
    // Last, because it opens the lines to the child and reads the times and panels set up above;
    // it also sets the title from the copied record.
    m_match.Arm(*m_dragConnectComponent, data);
}

Platform::Task<> ClockDigital4CoreController::SetupAsync(const WorkMixPatternSetupData& setupData) {
    ClockChoiceRows::Task task = ClockChoiceRows::Draw(setupData, ClockTaskScreen::TwoToMatch);
    return SetupAsync(setupData, std::move(task.times));
}

Platform::Task<> ClockDigital4CoreController::SetupAsync(const WorkMixPatternSetupData& setupData, std::vector<ClockTime> times) {
    // Copied for the same reason as in the other controller: Arm reads it after the load.
    const WorkMixPatternSetupData data = setupData;
    const std::vector<ClockAnalog4Core::ClockPanel*> clocks = FirstTwo(m_clockPanels, "clock panels");
    const std::vector<DigitalClockPanel*> digitals = FirstTwo(m_digitalClockPanels, "digital panels");
    m_match = StartMatch(this, setupData, times);
    auto analogFaces = ClockSpriteLoader::LoadSpriteAtRandomAsync(this, 2, kMaxFaceSizeId);
    auto digitalFaces = ClockDigitalSpriteLoader::LoadSpriteAtRandomAsync(this, 2);
    const auto analog = co_await std::move(analogFaces);
    const auto digital = co_await std::move(digitalFaces);
    AddPanels(m_match, clocks, digitals);

    // Listed in panel order, clocks at 0 and 1 and digital clocks at 2 and 3, so a panel index
    // also picks its label.
    const std::vector<Platform::Component*> labels{clocks[0]->ClockButton(), clocks[1]->ClockButton(), digitals[0]->ClockButton(),
                                                   digitals[1]->ClockButton()};
    // Makes the tap callback for one panel. The inner lambda copies labels and panel, as it runs
    // long after this coroutine has ended.
    const auto tap = [this, labels](int panel) {
        return [this, labels, panel] {
            TweenTextInOutExtensionMethods::PlayTweenTextInOut(labels[static_cast<size_t>(panel)], labels);
            m_match.Speak(panel);
        };
    };
    for (int i = 0; i < 2; ++i) {
        clocks[static_cast<size_t>(i)]->Setup(analog.at(static_cast<size_t>(i)), m_match.times[static_cast<size_t>(i)], tap(i));
        // The second digital clock, i = 1, takes times[3] and tap(3), which pops labels[3] and
        // reads the same time.
        digitals[static_cast<size_t>(i)]->Setup(digital.at(static_cast<size_t>(i)), m_match.times[static_cast<size_t>(i + 2)], tap(i + 2));
    }
    m_match.Arm(*m_dragConnectComponent, data);
}

}  // namespace MyProject
