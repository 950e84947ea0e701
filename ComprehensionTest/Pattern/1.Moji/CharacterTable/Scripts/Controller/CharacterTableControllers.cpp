/*
 * Shows a kana table as a question and, for two of the three controllers, handles the answer too.
 * SetupAsync creates the record, clones one text or button per cell, binds the taps and returns
 * the result data for the scene. A tap runs AnswerFor, which plays the effects and ends in
 * SpeakAndReportAsync, where the kana is spoken before the scene gets the answer. AnswerFor
 * depends on the scene, status, record and buttons that SetupAsync stored, so setup has to come
 * first. The writing controller only lays out the table and leaves the answering to its write
 * core.
 */
#include "ComprehensionTest/Pattern/1.Moji/CharacterTable/Scripts/Controller/CharacterTableControllers.h"
#include <utility>
#include "Base/Scenes/ComprehensionTest/Common/ChoiceIndexResultData.h"
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestWorkUtils.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEventExtensionMethods.h"
#include "Base/Scripts/UI/CharTween/IWorkVoicePlayer.h"
#include "Base/Scripts/Work/Audio/IWorkVoicePlayerExtensionMethods.h"
#include "ComprehensionTest/Common/Controller/CharacterFillControllerCores.h"
#include "ComprehensionTest/Common/Misc/ComprehensionTestAnswerResultIconExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/ComponentExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/Component/NumberButton/NumberButton.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Common/Common/Tween/SetTextComponent/SetTextComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenScaleOneShot0To1/TweenScaleOneShot0To1.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(CharacterTableController1, CharacterTableController1);
PLATFORM_REGISTER_COMPONENT(CharacterTableController2, CharacterTableController2);
PLATFORM_REGISTER_COMPONENT(CharacterTableController5, CharacterTableController5);

namespace {

// The helpers for texts and colours take base component pointers, and a vector of derived pointers
// does not convert by itself, so the list is copied with its order kept.
std::vector<const Platform::Component*> Targets(const std::vector<ChoiceButtonComponent*>& buttons) {
    return std::vector<const Platform::Component*>(buttons.begin(), buttons.end());
}

// The shown kana spoken (awaited), the delay, then the answer to the scene.
Platform::Task<> SpeakAndReportAsync(const Platform::Component* self, IComprehensionTestWorkScene* scene, std::string kana, bool isCorrect,
                                     ComprehensionTestResultPtr result) {
    // The controller can be destroyed while the voice plays, so a weak reference is taken before
    // the first await and self is not used again until it has been tested.
    Platform::Ref<const Platform::Component> alive(self);
    // Speech is optional: without a player or a voice file for this kana, the code goes straight
    // on to the delay and the answer.
    if (IWorkVoicePlayer* player = scene->WorkVoicePlayer())
        if (auto voice = VoiceUtils::GetVoiceFileName(kana)) {
            co_await player->PlayAsync(*voice, true);
            co_await player->Task();
        }
    // If the controller is gone after the voice, the answer is dropped and scene is not touched
    // any more.
    if (!alive) co_return;
    co_await ComprehensionTestWorkUtils::DelayAnswerAsync(self, isCorrect);
    co_await scene->Answer(isCorrect, std::move(result), nullptr);
}

// A preview shows the question only: nothing to answer.
template <class Controller>
void BindAnswers(Controller* controller, const IComprehensionTestWorkScene& scene, const std::vector<ChoiceButtonComponent*>& buttons) {
    if (scene.IsPreview()) return;
    Platform::Ref<Controller> self(controller);
    for (size_t i = 0; i < buttons.size(); ++i) {
        // A copy for each button, captured by value: the handler runs long after the loop has
        // ended and must still know its own position.
        const int index = static_cast<int>(i);
        ButtonEventExtensionMethods::SetOnClick2(buttons[i], [self, index] {
            // The click handler may outlive the controller, so the reference is tested first.
            // Forget lets the answer run on its own, as a click handler has nothing to await it
            // with.
            if (self) self->AnswerFor(index).Forget();
        });
    }
}

}  // namespace

// --- 1: the kana of the ○ -------------------------------------------------------------------------------

Platform::Task<ComprehensionTestWorkPatternSetupReturnData> CharacterTableController1::SetupAsync(ComprehensionTestWorkPatternSetupData setupData) {
    m_scene = setupData.WorkScene();
    if (!m_scene) throw Platform::ArgumentNullException("setupData.WorkScene");
    if (!m_setupDataCreator) throw Platform::NullReferenceException("CharacterTableController1 has no setup-data creator");
    m_status = setupData.Status();
    m_record = m_setupDataCreator->Create(setupData);
    const CharacterTable::SetupData1& record = *m_record;
    const std::vector<std::string>& cells = record.TableCharacters();
    // Checked before anything is cloned, because the index is used unchecked on texts below. With
    // 10 cells, 0 to 9 pass and 10 throws.
    if (record.HideIndex() < 0 || record.HideIndex() >= static_cast<int>(cells.size())) throw Platform::ArgumentOutOfRangeException("hideIndex");
    std::vector<Platform::TextMesh*> texts =
        CloneExtensionMethods::Clone(m_characterTextSource.Get(), static_cast<int>(cells.size()), record.TableColumn(), m_characterTextLayoutSpacing);
    m_buttons = CloneExtensionMethods::CloneVerticalFromBottom(m_choiceButtonSource.Get(), static_cast<int>(record.ChoiceCharacters().size()));
    for (size_t i = 0; i < cells.size(); ++i) texts[i]->SetText(cells[i]);
    // Kept for AnswerFor, which reveals this cell once the right kana is tapped.
    m_hiddenText = texts[static_cast<size_t>(record.HideIndex())];
    // The ○ takes over the cell's local position, which puts it on the cell only if both nodes are
    // placed in the same parent space.
    if (Platform::Node* circle = m_circleText.Get()) circle->SetLocalPosition(m_hiddenText->GetNode()->LocalPosition());
    // The hidden cell already has its kana as text and is only scaled to zero, so the reveal needs
    // no text, just the scale animation.
    Sorvel::ComponentExtensionMethods::SetLocalScale0(m_hiddenText.Get());
    const auto targets = Targets(m_buttons);
    SetTextComponentExtensionMethods::SetText2(targets, record.ChoiceCharacters());
    // Must follow the cloning, since the handlers are set on m_buttons, and button i stands for
    // choice i.
    BindAnswers(this, *m_scene, m_buttons);
    NumberButtonExtensionMethods::SetColorAtRandom(targets);
    // The same question as the fill core's ○ level, so its title and voice.
    m_scene->SetTitleText(CharacterFillControllerCore3::Title(record.IsKatakana()), {CharacterFillControllerCore3::TitleVoice(record.IsKatakana())});
    co_return ChoiceIndexResultDataCreator::Create(m_status, record, record.CorrectIndex(), record.ChoiceCharacters());
}

Platform::Task<> CharacterTableController1::AnswerFor(int index) {
    // Held by the coroutine until it finishes, so the block covers the effects, the speech and the
    // report to the scene, not just the tap itself.
    auto block = TapBlocker::Block("CharacterTableController1.Answer");
    // A copy, not a reference, so the record stays the same across the awaits below even if
    // m_record is set again meanwhile.
    const CharacterTable::SetupData1 record = *m_record;
    const bool isCorrect = index == record.CorrectIndex();
    ChoiceButtonComponent* button = m_buttons.at(static_cast<size_t>(index));
    if (IWorkVoicePlayer* player = m_scene->WorkVoicePlayer()) IWorkVoicePlayerExtensionMethods::PlayAnswerSe(*player, isCorrect);
    // The ○ gives way to the kana only on a right answer; after a wrong one it stays in place.
    if (Platform::Node* circle = m_circleText.Get(); circle && isCorrect) circle->SetActive(false);
    if (Platform::TextMesh* hidden = m_hiddenText.Get()) {
        TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(hidden, isCorrect);
        TweenScaleOneShot0To1ExtensionMethods::PlayScaleOneShot0To1If(hidden, isCorrect);
        SetColorComponentExtensionMethods::MarkAsRed2If(hidden, isCorrect);
    }
    ComprehensionTestAnswerResultIconExtensionMethods::PlayAnswerResultIcon(button, isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(button, isCorrect);
    // The tapped kana is spoken, right or wrong, and the result keeps the tapped index.
    co_await SpeakAndReportAsync(this, m_scene, record.ChoiceCharacters().at(static_cast<size_t>(index)), isCorrect,
                                 ChoiceIndexResultDataCreator::Create(m_status, isCorrect, record, index));
}

// --- 2: the cell with the wrong kana --------------------------------------------------------------------

Platform::Task<ComprehensionTestWorkPatternSetupReturnData> CharacterTableController2::SetupAsync(ComprehensionTestWorkPatternSetupData setupData) {
    m_scene = setupData.WorkScene();
    if (!m_scene) throw Platform::ArgumentNullException("setupData.WorkScene");
    if (!m_setupDataCreator) throw Platform::NullReferenceException("CharacterTableController2 has no setup-data creator");
    m_status = setupData.Status();
    m_record = m_setupDataCreator->Create(setupData);
    const CharacterTable::SetupData2& record = *m_record;
    m_cells = record.TableCharacters();
    // Worked out from the table as stored, before the wrong kana is written in. Cells あ, blank, い
    // give true, false, true.
    const std::vector<bool> visible = Sorvel::StringExtensionMethods::IsNotNullOrWhiteSpace(m_cells);
    // Blank cells get a button as well, so that button index and cell index stay equal and the
    // grid keeps its columns; those buttons are switched off further down.
    m_buttons = CloneExtensionMethods::Clone(m_choiceButtonSource.Get(), static_cast<int>(m_cells.size()), record.TableColumn(), m_characterTextLayoutSpacing);
    // The right answer is the cell that shows the wrong kana. Only the copy in m_cells changes,
    // and buttons, speech and result data all read that copy, so they agree on what is shown.
    m_cells.at(static_cast<size_t>(record.CorrectIndex())) = record.IncorrectCharacter();
    SetTextComponentExtensionMethods::SetText2(Targets(m_buttons), m_cells);
    BindAnswers(this, *m_scene, m_buttons);
    for (size_t i = 0; i < m_buttons.size(); ++i) m_buttons[i]->GetNode()->SetActive(visible[i]);
    // The level row's title by the table's script.
    ChoiceQuestionFlow::RowTitle(setupData, record.IsKatakana() ? "katakana" : "hiragana").ShowSpokenBy(*m_scene, {}, {});
    co_return ChoiceIndexResultDataCreator::Create(m_status, record, record.CorrectIndex(), m_cells);
}

Platform::Task<> CharacterTableController2::AnswerFor(int index) {
    auto block = TapBlocker::Block("CharacterTableController2.Answer");
    const CharacterTable::SetupData2 record = *m_record;
    const bool isCorrect = index == record.CorrectIndex();
    // The tapped index serves both m_buttons and m_cells, which have one entry per table cell.
    ChoiceButtonComponent* button = m_buttons.at(static_cast<size_t>(index));
    if (IWorkVoicePlayer* player = m_scene->WorkVoicePlayer()) IWorkVoicePlayerExtensionMethods::PlayAnswerSe(*player, isCorrect);
    ComprehensionTestAnswerResultIconExtensionMethods::PlayAnswerResultIcon(button, isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(button, isCorrect);
    // The kana as shown: the wrong one for the right cell.
    co_await SpeakAndReportAsync(this, m_scene, m_cells.at(static_cast<size_t>(index)), isCorrect,
                                 ChoiceIndexResultDataCreator::Create(m_status, isCorrect, record, index));
}

// --- 5: the kana of the ○, written --------------------------------------------------------------------

Platform::Task<ComprehensionTestWorkPatternSetupReturnData> CharacterTableController5::SetupAsync(ComprehensionTestWorkPatternSetupData setupData) {
    // Creator and write core are both checked before Create runs, so no record is made when there
    // is no core to play it.
    if (!m_setupDataCreator) throw Platform::NullReferenceException("CharacterTableController5 has no setup-data creator");
    WriteFillControllerCore1* core = m_coreController.Get();
    if (!core) throw Platform::NullReferenceException("CharacterTableController5 has no write core");
    m_record = m_setupDataCreator->Create(setupData);
    // Copied into the coroutine, so the references handed to the core stay valid until its setup
    // has finished, whatever happens to m_record.
    const CharacterTable::SetupData1 record = *m_record;
    const std::vector<std::string>& cells = record.TableCharacters();
    if (record.HideIndex() < 0 || record.HideIndex() >= static_cast<int>(cells.size())) throw Platform::ArgumentOutOfRangeException("hideIndex");
    std::vector<Platform::TextMesh*> texts =
        CloneExtensionMethods::Clone(m_characterTextSource.Get(), static_cast<int>(cells.size()), record.TableColumn(), m_characterTextLayoutSpacing);
    for (size_t i = 0; i < cells.size(); ++i) texts[i]->SetText(cells[i]);
    // The cell with the hidden kana is handed to the circle controller after its text is set;
    // without a circle controller the table is shown as it is.
    if (CircleTextController* circle = m_circleTextController.Get()) circle->Setup(texts[static_cast<size_t>(record.HideIndex())]);
    // Has to come before the next statement, which moves setupData into the core.
    WriteFillControllerCore1::SetDefaultTitleText(setupData, record.ChoiceCharacters());
    co_return co_await core->SetupAsync(std::move(setupData), record, record.CorrectIndex(), record.CorrectCharacter(), record.ChoiceCharacters(), false);
}

}  // namespace MyProject
