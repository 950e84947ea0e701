/*
 * Builds a question with one or two colour pictures on the left and two colour names on the right,
 * then handles the line drawn between them. SetupAsync draws three colours, loads the pictures and
 * a voice, fills the four panels and hands two callbacks to the drag component. From then on that
 * component drives the flow: one callback speaks the colour where a line begins, the other runs
 * AnswerAsync when a line reaches a panel. Both callbacks use the voice player and panels stored
 * during setup.
 */
#include "Work/Scripts/Pattern/3.Chie/Color/Scripts/SelectColor/SelectColor4/SelectColor4Controller.h"
#include "Base/Scripts/Work/Common/WorkMiss.h"

#include "Base/Master/Generated/Scripts/Runtime/CommonSpriteColorMaster.h"
#include "Base/Master/Generated/Scripts/Runtime/CommonSpriteColorMasterTable.h"
#include "Base/Master/ThinkingColorMaster/Master/Generated/Scripts/Runtime/WorkSelectColor6Master.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Audio/Audio/Player/VoicePlayer.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/Sprite.h"
#include "Work/Scripts/Common/Common/Tween/CorrectPlayer/CorrectPlayerBase.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedColorTypes.h"
#include "Work/Scripts/Pattern/3.Chie/Color/Scripts/SelectColor/Common/FindColorPictures.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedColorSpriteMasters.h"

namespace MyProject::SelectColor4 {

PLATFORM_REGISTER_COMPONENT(SelectColor4Controller, SelectColor4Controller);

SelectColor::RowNeeds SelectColor4Controller::Needs() {
    SelectColor::RowNeeds needs;
    needs.totalCounts = needs.wrongColour = needs.twoWrongColours = true;
    needs.askedPictures = needs.wrongPictures = 1;
    return needs;
}

Platform::Task<> SelectColor4Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    m_scene = setupData.WorkMixScene();
    m_voicePlayer = WorkVoicePlayer::Create(this, m_scene);
    const WorkSelectColor6Master& row = SelectColor::TaskRow(setupData, Needs());
    // Panels are appended, so a second run on the same controller would collect eight and throw
    // below. The count must be exactly four because indices 0 and 1 are filled as pictures, 2 and
    // 3 as names.
    for (const auto& panel : m_colorPanels) m_panels.push_back(panel.Get());
    if (m_panels.size() != 4) throw Platform::InvalidOperationException("SelectColor4 needs two picture and two name panels");

    // The asked colour gets both a picture and a name, second only a picture and third only a
    // name. That is why second is passed to the draw of third: if they were equal, a second pair
    // could be joined.
    const CommonSpriteColorType asked = UsedColorTypes::UnusedElementAtRandom(row.CorrectColorTypes());
    const CommonSpriteColorType second = Sorvel::EnumerableExtensionMethods::ElementAtRandom(SelectColor::WrongColors(row, asked));
    const CommonSpriteColorType third = Sorvel::EnumerableExtensionMethods::ElementAtRandom(SelectColor::WrongColors(row, asked, second));
    const int count = Sorvel::EnumerableExtensionMethods::ElementAtRandom(row.TotalCounts());

    // The order matters: sprites[i] is paired with pictureColors[i] when the left panels are
    // filled.
    const std::vector<CommonSpriteColorType> pictureColors{asked, second};
    Platform::Task<std::vector<std::shared_ptr<Platform::Sprite>>> picturesLoad =
        SelectColor::LoadColorPicturesAsync(this, SelectColor::UsedColorSpriteMasters::Get(pictureColors));
    const CommonSpriteColorMaster* thirdRow = CommonSpriteColorMasterTable::FindByColorType(third);
    // The third name is spoken on a tap too.
    Platform::Task<VoicePlayer::ClipPtr> thirdVoice = VoicePlayer::LoadAsync(this, *thirdRow);
    const std::vector<std::shared_ptr<Platform::Sprite>> sprites = co_await picturesLoad;
    co_await thirdVoice;

    std::vector<ColorPanelData> left;
    // A count of 1 gives the visible flags true, false and a count of 2 gives true, true. The
    // hidden panel still receives its colour and sprite.
    for (size_t i = 0; i < 2; ++i)
        left.push_back({static_cast<int>(i) < count, m_voicePlayer, pictureColors[i], CommonSpriteColorMasterTable::FindByColorType(pictureColors[i]),
                        sprites[i]});
    // With one picture it is the asked colour's.
    if (count > 1) Sorvel::EnumerableExtensionMethods::Shuffle(left);
    std::vector<ColorPanelData> right{{true, m_voicePlayer, asked, CommonSpriteColorMasterTable::FindByColorType(asked), nullptr},
                                      {true, m_voicePlayer, third, thirdRow, nullptr}};
    Sorvel::EnumerableExtensionMethods::Shuffle(right);
    for (size_t i = 0; i < 2; ++i) {
        m_panels[i]->Setup(left[i]);
        m_panels[i + 2]->Setup(right[i]);
    }

    // Forget lets the line begin without waiting for the voice to end.
    std::function<void(ColorPanel*)> onBegin = [this](ColorPanel* start) {
        if (start) m_voicePlayer->PlayAsync(*start->Data().color).Forget();
    };
    // The lambda is not a coroutine itself; it passes its arguments on to AnswerAsync, whose frame
    // keeps its own copies across the waits.
    std::function<Platform::Task<>(ColorPanel*, ColorPanel*, DragConnectComponentLine*, bool)> onHit =
        [this](ColorPanel* start, ColorPanel* end, DragConnectComponentLine* line, bool isCorrect) { return AnswerAsync(start, end, line, isCorrect); };
    m_dragConnectComponent->Setup<ColorPanel>(m_scene, onBegin, onHit);
    setupData.SetRowTitle({});

    // Has to follow the panels' Setup calls, because CanConnect compares their colours and on
    // fresh panels these are all the same default value. Task ids 1, 51 and 101 get here.
    if (setupData.TaskId() % 50 == 1)
        for (size_t i = 2; i < 4; ++i)
            if (m_panels[0]->CanConnect(m_panels[i])) {
                m_dragTutorial->Setup(m_panels[0]->GetDragConnectDot(), m_panels[i]->GetDragConnectDot());
                break;
            }
}

// Takes isCorrect from the caller and does not work it out again. Sound, effects and voice start
// for either result; then a wrong line ends in Miss and a right one goes on to Answer.
Platform::Task<> SelectColor4Controller::AnswerAsync(ColorPanel* start, ColorPanel* end, DragConnectComponentLine* line, bool isCorrect) {
    // Kept in a local so that it lives across every co_await and ends with the coroutine, on the
    // early returns too.
    auto block = TapBlocker::Block("SelectColor4.Answer");
    IWorkMixSceneExtensionMethods::StopSpeechTitleText(*m_scene);
    SeTypeExtensionMethods::Play(isCorrect);
    // Clears all four panels first, so the marks of an earlier line do not stay beside the new
    // ones.
    for (ColorPanel* panel : m_panels) TweenSpriteCorrectExtensionMethods::StopSpriteCorrectIncorrect(panel);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(start, isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(end, isCorrect);
    // Only the end panel is spoken here, as the start panel's colour was already played when the
    // line began.
    Platform::Task<bool> heard = WorkMiss::StandsAfterAsync(this, m_voicePlayer->PlayAsync(*end->Data().color), {start, end});
    // On false the answer is dropped: neither Miss nor Answer is called.
    if (!co_await std::move(heard)) co_return;
    if (!isCorrect) {
        m_scene->Miss();
        co_return;
    }
    CorrectPlayerBaseExtensionMethods::PlayCorrectPlayers(start);
    CorrectPlayerBaseExtensionMethods::PlayCorrectPlayers(end);
    if (line) line->PlayCorrect();
    // The scene is told last, after the voice and the delay, so neither is cut short by moving on.
    co_await m_voicePlayer->Task();
    co_await WorkMixConst::DelayCorrectSeconds(this);
    co_await m_scene->Answer();
}

}  // namespace MyProject::SelectColor4
