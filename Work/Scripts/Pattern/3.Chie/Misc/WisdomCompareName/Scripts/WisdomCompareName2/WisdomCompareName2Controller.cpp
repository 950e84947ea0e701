/*
 * Runs the task of joining top pictures to bottom pictures whose names share a character at the
 * drawn position. SetupAsync draws two different characters and two pictures for each, and deals
 * one of each pair to the top and one to the bottom. The drag component reports each line to
 * AnswerAsync, which counts right joins in m_joined and calls the scene's Answer when m_total is
 * reached. Taps and line starts both go through Speak. m_panels holds all four panels,
 * m_shownPanels only those with data.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/WisdomCompareName/Scripts/WisdomCompareName2/WisdomCompareName2Controller.h"

#include <algorithm>
#include "Base/Master/WisdomCompareNameMaster/Master/Generated/Scripts/Runtime/WorkWisdomCompareName2Master.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/System/CommonSpriteLoader/CommonSpriteLoader.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/GetCancellationTokenOnDestroyIfNotNullExtensionMethods.h"
#include "Platform/Tasks/Waits.h"
#include "Work/Scripts/Common/Common/Component/DragConnectConponent/DragConnectComponentLine.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/Tween/TweenTextInOut/TweenTextInOut.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedCharacterManager.h"
#include "Work/Scripts/Common/Rows/KanaTaskTable/KanaTaskTable.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/WisdomCompareName/Scripts/Common/CompareNamePictures.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/WisdomCompareName/Scripts/Common/CompareNameTitle.h"

namespace MyProject::WisdomCompareName2 {

PLATFORM_REGISTER_COMPONENT(WisdomCompareName2Controller, WisdomCompareName2Controller);

using namespace WisdomCompareName;

void WisdomCompareName2Controller::Validate(const TaskTable& tasks, const std::string& taskTableName) {
    const Pictures pictures = UsablePictures();
    for (const WorkWisdomCompareName2Master& task : tasks)
        if (const std::string fault = Work2Fault(pictures, task.CorrectCharacters(), task.NamePositionTypes(), task.Count(), task.NameLength());
            !fault.empty())
            throw Platform::InvalidOperationException(taskTableName + " task " + std::to_string(task.TaskId()) + ": " + fault);
}

Platform::Task<> WisdomCompareName2Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const WorkMixPatternSetupData data = setupData;
    m_scene = data.WorkMixScene();
    m_voicePlayer = WorkVoicePlayer::Create(this, m_scene);
    const WorkWisdomCompareName2Master& task = KanaTaskTable::FindTaskRow<WorkWisdomCompareName2Master>(data, &Validate);
    // The panel loop below pairs m_panels with exactly four entries of shown by index, so any
    // other number of panels would break the match.
    if (m_spritePanels1.size() != 2 || m_spritePanels2.size() != 2) throw Platform::InvalidOperationException("WisdomCompareName2 needs two top and two bottom panels");
    m_total = task.Count();
    const bool several = task.Count() == 2;
    m_joined = 0;

    const NamePositionType position = Sorvel::EnumerableExtensionMethods::ElementAtRandom(task.NamePositionTypes());
    // The second character is drawn among the others: the load check asks for two different ones.
    const std::string first = UsedCharacterManager::Get(task.CorrectCharacters());
    const std::string second = UsedCharacterManager::Get(task.CorrectCharacters(), [&](const std::string& c) { return c != first; });
    const Pictures pictures = UsablePictures();
    // A picture has one character at the position, and second differs from first, so the two pairs
    // cannot share a picture.
    const Pictures ofFirst = Sorvel::EnumerableExtensionMethods::RandomElements(PicturesWith(pictures, first, position, task.NameLength()), 2);
    const Pictures ofSecond = Sorvel::EnumerableExtensionMethods::RandomElements(PicturesWith(pictures, second, position, task.NameLength()), 2);
    if (ofFirst.size() < 2 || ofSecond.size() < 2)
        throw Platform::InvalidOperationException(data.Row().TablePath("tasks") + " task " + std::to_string(task.TaskId()) +
                                                  ": fewer than two pictures of '" + first + "' or '" + second + "'");

    const Platform::Ref<Platform::Component> alive(this);
    // Built outside the brace lists: a coroutine frame does not keep an initializer list's array.
    Pictures loaded = ofFirst;
    // Fixes the sprite order: 0 and 1 belong to the first character, 2 and 3 to the second. That
    // is why the top row takes sprites 0 and 2 and the bottom row 1 and 3.
    loaded.insert(loaded.end(), ofSecond.begin(), ofSecond.end());
    const std::vector<std::shared_ptr<Platform::Sprite>> sprites = co_await CommonSpriteLoader::LoadSpritesAndAudioClipsAsync(this, loaded);
    if (!alive) co_return;

    std::vector<CompareNameSpritePanelData> top, bottom;
    top.emplace_back(ofFirst[0], sprites[0], position);
    top.emplace_back(ofSecond[0], sprites[2], position);
    // With Count 1 the top stays unshuffled, so the cut below keeps the picture of the first
    // character. The bottom still shows both characters, one partner and one wrong choice. With
    // Count 2 both top pictures stay, in random order.
    Sorvel::EnumerableExtensionMethods::ShuffleIf(top, several);
    // The fill value is needed even for shrinking, because the panel data has no default
    // constructor.
    top.resize(static_cast<size_t>(task.Count()), top.front());
    bottom.emplace_back(ofFirst[1], sprites[1], position);
    bottom.emplace_back(ofSecond[1], sprites[3], position);
    Sorvel::EnumerableExtensionMethods::Shuffle(bottom);

    // Emptied first, so that a repeated setup does not add the panels a second time.
    m_panels.clear();
    m_shownPanels.clear();
    for (const auto* row : {&m_spritePanels1, &m_spritePanels2})
        for (const Platform::Ref<CompareNameSpritePanel>& panel : *row) m_panels.push_back(panel.Get());
    // Same order as m_panels: top, top, bottom, bottom. The pointers are taken only now that top
    // and bottom no longer change, since a resize or shuffle would leave them pointing at the
    // wrong entry or at none.
    std::vector<const CompareNameSpritePanelData*> shown;
    shown.push_back(&top[0]);
    shown.push_back(top.size() > 1 ? &top[1] : nullptr);
    shown.push_back(&bottom[0]);
    shown.push_back(&bottom[1]);
    for (size_t i = 0; i < m_panels.size(); ++i) {
        CompareNameSpritePanel* panel = m_panels[i];
        panel->Setup(shown[i], [this, panel] { Speak(panel); });
        // With Count 1 the second top panel gets null, goes inactive and stays out of
        // m_shownPanels, so the name tweens never include it.
        if (!shown[i]) continue;
        panel->Ready();
        m_shownPanels.push_back(panel);
    }

    m_dragConnectComponent->Setup<CompareNameSpritePanel>(
        m_scene, std::function<void(CompareNameSpritePanel*)>([this](CompareNameSpritePanel* start) {
            if (start) Speak(start);
        }),
        std::function<Platform::Task<>(CompareNameSpritePanel*, CompareNameSpritePanel*, DragConnectComponentLine*, bool)>(
            [this](CompareNameSpritePanel* start, CompareNameSpritePanel* end, DragConnectComponentLine* line, bool isCorrect) {
                return AnswerAsync(start, end, line, isCorrect);
            }));
    // The title gives only the position; finding the shared characters is the child's part.
    SetTitle(data, position);
}

void WisdomCompareName2Controller::Speak(CompareNameSpritePanel* panel) {
    TweenTextInOutExtensionMethods::PlayTweenTextInOut(panel, m_shownPanels);
    // Needs a panel with data, as Picture() is null without it. The voice is not awaited, so a tap
    // or drag goes on while the name is read.
    m_voicePlayer->PlayAsync(panel->Picture()->VoiceFileName()).Forget();
}

Platform::Task<> WisdomCompareName2Controller::AnswerAsync(CompareNameSpritePanel* start, CompareNameSpritePanel* end, DragConnectComponentLine* line,
                                                           bool isCorrect) {
    auto block = TapBlocker::Block("WisdomCompareName2.Answer");
    const Platform::Ref<Platform::Component> alive(this);
    // A line without both ends is neither a join nor a miss; it leaves before any sound or count.
    if (!start || !end) co_return;
    SeTypeExtensionMethods::Play(isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(start, isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(end, isCorrect);
    // Speaks the shared character rather than the picture's whole name, and for a wrong join the
    // character of the panel where the line ended.
    VoiceUtils::Play(this, end->Character(), m_scene);
    if (!isCorrect) {
        m_scene->Miss();
        co_return;
    }
    if (line) line->PlayCorrect();
    // Stops the name tweens on all shown panels first, so that afterwards only the joined pair
    // plays.
    TweenTextInOutExtensionMethods::StopTweenTextInOut(m_shownPanels);
    TweenTextInOutExtensionMethods::PlayTweenTextInOut(start);
    TweenTextInOutExtensionMethods::PlayTweenTextInOut(end);
    // Only right joins get this far. With Count 2 the first makes m_joined 1 and returns, which
    // frees the taps for the second line; the second makes it 2 and finishes the task.
    if (++m_joined < m_total) co_return;
    co_await WorkMixConst::DelayCorrectSeconds(this);
    if (!alive) co_return;
    // Half a second on top of the usual pause, bound to the component's cancellation token so the
    // wait does not outlive it.
    co_await Platform::DelaySeconds(0.5, false, Platform::PlayerLoopTiming::Update,
                                    Sorvel::GetCancellationTokenOnDestroyIfNotNullExtensionMethods::GetCancellationTokenOnDestroyIfNotNull(this));
    if (!alive) co_return;
    co_await m_scene->Answer();
}

}  // namespace MyProject::WisdomCompareName2
