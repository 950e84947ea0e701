/*
 * Runs a spelling exercise driven by button presses. SetupAsync draws a problem, splits the hidden
 * name into kana, and builds the hint panels, one slot per kana and one button per choice. Each
 * press goes to AnswerAsync, which compares the pressed kana with the one whose turn it is.
 * m_currentIndex ties this together: it indexes both m_hiddenKana and m_slots, moves on only after
 * a right press, and starts the ending once it reaches the kana count.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/SymbolName/Scripts/SymbolName2/SymbolName2Controller.h"

#include "Base/Master/Generated/Scripts/Enum/CommonSpriteColorType/CommonSpriteColorType.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/CommonSpriteColorTypeExtensionMethods.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/System/Setup/ISetup.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/Sprite.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/TweenJumpOneShot/TweenJumpOneShot.h"
#include "Work/Scripts/Common/Common/Tween/TweenScaleOneShot0To1/TweenScaleOneShot0To1.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/SymbolName/Master/Generated/Scripts/Runtime/WorkSymbolName1Master.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/SymbolName/Scripts/Common/SymbolNameBoard.h"

namespace MyProject::SymbolName::SymbolName2 {

PLATFORM_REGISTER_COMPONENT(SymbolName2Controller, SymbolName2Controller);

namespace {
// An empty slot's mark.
constexpr const char* EMPTY_SLOT = "○";
}  // namespace

Platform::Task<> SymbolName2Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    m_scene = setupData.WorkMixScene();
    m_voicePlayer = WorkVoicePlayer::Create(this, m_scene);
    const SetupRows rows = DrawRows(setupData, &CheckKanaRows);
    m_problem = rows.problem;
    // The number of kana found here fixes both the number of slots and the number of right presses
    // needed.
    m_hiddenKana = Sorvel::StringExtensionMethods::SplitByOneCharacter(m_problem.hidden->Name());
    m_currentIndex = 0;
    m_choices = DrawKanaChoices(m_hiddenKana, rows.task->ChoiceCount());
    std::vector<std::string> hintNames;
    for (const CommonSpriteMaster* hint : m_problem.hints) hintNames.push_back(hint->Name());
    const SymbolCode code = MakeCode(hintNames);

    // The hidden picture is added last so that one load covers all the pictures. Its sprite is
    // then taken from the back and removed, which leaves sprites matching m_problem.hints entry by
    // entry, as LayHints is given them together.
    std::vector<const CommonSpriteMaster*> pictures = m_problem.hints;
    pictures.push_back(m_problem.hidden);
    std::vector<std::shared_ptr<Platform::Sprite>> sprites =
        co_await ILoadableSpriteExtensionMethods::LoadSpritesAsync(ILoadableSpriteExtensionMethods::AsLoadable(pictures), this);
    const std::shared_ptr<Platform::Sprite> hiddenSprite = sprites.back();
    sprites.pop_back();
    m_hintPanels = LayHints(m_hintPanelSource.Get(), m_questionPanel.Get(), m_problem, code, sprites, hiddenSprite,
                            {m_hintColumn, m_hintLayoutSpacing}, m_voicePlayer.get());

    // Slot i belongs to kana i of m_hiddenKana, so the two lists must keep the same size and
    // order.
    m_slots = CloneExtensionMethods::Clone(m_correctCharacterTextSource.Get(), static_cast<int>(m_hiddenKana.size()), m_correctCharacterTextLayoutSpacing);
    for (Platform::TextMesh* slot : m_slots) {
        slot->SetText(EMPTY_SLOT);
        CommonSpriteColorTypeExtensionMethods::SetColor(*slot, CommonSpriteColorType::AQUA);
    }
    const std::vector<ClickableCharacterText*> buttons =
        CloneExtensionMethods::Clone(m_characterButtonSource.Get(), static_cast<int>(m_choices.size()), rows.task->ChoiceColumn(), m_choiceLayoutSpacing);
    // The index handed to AnswerAsync is used to look up m_choices, so the buttons are cloned to
    // exactly that count and m_choices must not be reordered afterwards.
    ISetupWithButtonExtensionMethods::Setup(buttons, m_choices, [this](int index, ClickableCharacterText* button) { return AnswerAsync(index, button); });

    ScaleBoard(m_scaleBase.Get(), m_scales, rows.task->NameLength());
    SequenceIn(m_hintPanels, m_questionPanel.Get());
    setupData.SetRowTitle({});
}

Platform::Task<> SymbolName2Controller::AnswerAsync(int index, ClickableCharacterText* characterButton) {
    // The block is a local of the coroutine, so it is held across every co_await below and
    // released when the coroutine ends, on the early returns too.
    auto block = TapBlocker::Block("SymbolName2.Answer");
    // The component can be gone when a wait ends, so alive is tested before members are used
    // again.
    const Platform::Ref<Platform::Component> alive(this);
    // A press after the last kana would read past the end of m_hiddenKana.
    if (m_currentIndex >= static_cast<int>(m_hiddenKana.size())) co_return;
    const std::string& kana = m_choices[static_cast<size_t>(index)];
    // The comparison is by text and not by button, so for a name such as みみ a み button is right on
    // both turns.
    const bool isCorrect = kana == m_hiddenKana[static_cast<size_t>(m_currentIndex)];
    IWorkMixSceneExtensionMethods::StopSpeechTitleText(*m_scene);
    VoiceUtils::Play(this, kana, nullptr);
    SeTypeExtensionMethods::Play(isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(characterButton, isCorrect);
    // A miss leaves m_currentIndex and the slots as they were, so the same kana is still awaited
    // and the earlier ones stay filled.
    if (!isCorrect) {
        ShakeHints(m_hintPanels, m_questionPanel.Get());
        m_scene->Miss();
        co_return;
    }
    Platform::TextMesh* slot = m_slots[static_cast<size_t>(m_currentIndex)];
    slot->SetText(kana);
    CommonSpriteColorTypeExtensionMethods::SetColor(*slot, CommonSpriteColorType::RED);
    TweenScaleOneShot0To1ExtensionMethods::PlayScaleOneShot0To1(slot);
    ++m_currentIndex;
    // For a name of three kana the first two right presses give 1 and 2 and return here; the third
    // gives 3 and goes on to the ending.
    if (m_currentIndex < static_cast<int>(m_hiddenKana.size())) co_return;

    StopHints(m_hintPanels, m_questionPanel.Get());
    m_questionPanel->PlayCorrect();
    co_await WorkMixConst::DelayCorrectSeconds(this);
    if (!alive) co_return;
    co_await m_voicePlayer->PlayAsync(*m_problem.hidden);
    if (!alive) co_return;
    // A vector of TextMesh pointers does not convert to one of Component pointers, so a new one is
    // built from the range. The temporary lives until the awaited call has finished.
    co_await TweenJumpOneShotExtensionMethods::PlayJumpOneShotAsync(std::vector<const Platform::Component*>(m_slots.begin(), m_slots.end()),
                                                                    m_voicePlayer.get());
    if (!alive) co_return;
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectAll(m_questionPanel.Get());
    co_await WorkMixConst::DelayCorrectSeconds(this);
    if (!alive) co_return;
    // Nothing of this component is used after this wait, so it needs no alive test.
    co_await m_scene->Answer();
}

}  // namespace MyProject::SymbolName::SymbolName2
