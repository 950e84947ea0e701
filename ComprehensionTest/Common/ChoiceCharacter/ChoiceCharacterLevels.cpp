/*
 * Runs the choice questions that are asked over two tables of sentences, from the drawing of a
 * question to its result cell and dialog. A controller's SetupAsync picks the table from the row's
 * "sentences" column, draws the question into m_question and either hands it to m_core or clones
 * its own buttons. A tap then goes through AnswerAsync to ReportAsync, which wraps the question
 * and the answered index into a result record. The result cells read that record back through
 * ShownOf, and a tap on a cell opens ResultDialog1 with the same pictures and rows. Visit and
 * OverResult keep the code after the draw independent of the table.
 */
#include "ComprehensionTest/Common/ChoiceCharacter/ChoiceCharacterLevels.h"
#include <exception>
#include <tuple>
#include <type_traits>
#include <utility>
#include "Base/Scenes/ComprehensionTest/Common/ChoiceIndexResultData.h"
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestCast.h"
#include "Base/Scenes/ComprehensionTest/Common/UIResultCellItemBase.h"
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestWorkUtils.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/Master/MasterText/MasterText.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/UI/Sprite/SpriteRendererExtensionMethods.h"
#include "Base/Scripts/Work/Audio/IWorkVoicePlayerExtensionMethods.h"
#include "ComprehensionTest/Common/Controller/ChoiceQuestionFlow.h"
#include "ComprehensionTest/Common/Misc/ComprehensionTestAnswerResultIconExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/Random/RandomUtils.h"
#include "Work/Scripts/Common/Common/Tween/CharTweenerJump/CharTweenerJump.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Common/Common/Tween/SetTextComponent/SetTextComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/Utils/SentenceLevel5Utils.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/ColorTagExtensionMethods.h"
#include "Base/Scripts/Master/Partial/Interface/IChoiceCharacterPatternMasterExtensionMethods.h"
#include "Base/Scripts/Master/Partial/Interface/IHasVoiceFileNameExtensionMethods.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEventExtensionMethods.h"
#include "Base/Scripts/UI/CharTweenJumpButton/CharTweenJumpButtonEventExtensionMethods.h"
#include "Base/Scripts/UI/Setter/SetAlphaComponent.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Instantiate.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/Sprite.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/SetSpriteComponent/SetSpriteComponent.h"
#include "Work/Scripts/Common/Common/UsedValues/RunHeldTable.h"

namespace MyProject::ChoiceCharacterQuestions {

namespace {

using SpritePtr = std::shared_ptr<Platform::Sprite>;

template <class Record>
std::shared_ptr<const ChoiceIndexResultData<Record>> ResultOf(const ComprehensionTestResultPtr& data) {
    return CastExtensionMethods::To<ChoiceIndexResultData<Record>>(data);
}

// The choice at the answered index; empty outside the choices (a writing that was neither kana).
std::string ChoiceAt(const std::vector<std::string>& choices, int index) {
    if (index < 0 || index >= static_cast<int>(choices.size())) return "";
    return choices[static_cast<size_t>(index)];
}

// A fresh dialog under the parent on every tap.
template <class Row>
void BindTap(const Platform::Component* cell, std::shared_ptr<Platform::TemplateAsset> dialogTemplate, Platform::Node* resultDialogParent,
             std::vector<SpritePtr> sprites, std::vector<RowPtr<Row>> rows) {
    // The handler can outlive the parent node, so it holds a reference it can test at the tap and
    // not a bare pointer. Pictures and rows are captured by value, since the caller's copies are
    // gone by then.
    Platform::Ref<Platform::Node> parent(resultDialogParent);
    ButtonEventExtensionMethods::SetOnClick2(cell, [dialogTemplate, parent, sprites, rows] {
        if (!dialogTemplate || !parent) return;
        Platform::Node* node = Platform::Instantiate(dialogTemplate->Get(), parent.Get());
        if (auto* dialog = node->GetComponent<ResultDialog1>()) dialog->Open(sprites, rows);
    });
}

// What a cell shows of its record: the rows whose pictures it loads (the dialog shows them all), the one
// it shows, and the sentence.
template <class Row>
struct Shown {
    std::vector<RowPtr<Row>> rows;
    // Index into rows, and also into the pictures, which are loaded in the order of the rows.
    size_t shown = 0;
    std::string sentence;
};

template <class Row>
Shown<Row> ShownOf(const ChoiceIndexResultData<SetupData1<Row>>& result) {
    const SetupData1<Row>& q = result.SetupData();
    // The sentence is built with the answered character in red, whether it was right or wrong. An
    // index outside the choices puts an empty text in its place instead of throwing.
    return {{q.m_patternMaster}, 0, q.m_patternMaster->GetResultCellSentence(ColorTagExtensionMethods::MarkAsRed(ChoiceAt(q.m_choiceCharacters, result.ChoiceIndex())))};
}

template <class Row>
Shown<Row> ShownOf(const ChoiceIndexResultData<SetupData3<Row>>& result) {
    const SetupData3<Row>& q = result.SetupData();
    // The cast lets one comparison catch both ends: -1 becomes the largest size_t and fails the
    // range check just as an index past the last choice does.
    const size_t tapped = static_cast<size_t>(result.ChoiceIndex());
    if (tapped >= q.m_choicePatternMasters.size()) throw Platform::ArgumentOutOfRangeException("ChoiceIndex");
    return {q.m_choicePatternMasters, tapped, q.m_pairNames.at(tapped)};
}

template <class Row>
Shown<Row> ShownOf(const ChoiceIndexResultData<SetupData4<Row>>& result) {
    const SetupData4<Row>& q = result.SetupData();
    const std::string joined = Sorvel::StringExtensionMethods::ConcatWith(q.m_choiceCharacters);
    // The choices are the pieces of the sentence itself, and a blank between word groups counts as
    // one of them. With the choices a, b, blank, c the index 3 means c. Each plain blank turns
    // into a line break in the cell.
    return {{q.m_patternMaster}, 0, MasterText::ReplaceAll(ColorTagExtensionMethods::MarkAsRedAt(joined, result.ChoiceIndex()), " ", "\n")};
}

template <class Row>
Shown<Row> ShownOf(const ChoiceIndexResultData<SetupData5<Row>>& result) {
    const SetupData5<Row>& q = result.SetupData();
    // A writing read as neither choice shows what was read.
    std::string written = ChoiceAt(q.m_choiceCharacters, result.ChoiceIndex());
    if (written.empty()) written = result.ChoiceCharacter();
    // Three cases in order: a known choice, a text that was read but is no choice, and nothing
    // read at all. The first two go red into the sentence; the last shows the AquaCircle mark in
    // the gap.
    return {{q.m_patternMaster}, 0,
            q.m_patternMaster->GetResultCellSentence(written.empty() ? SentenceLevel5Utils::AquaCircle() : ColorTagExtensionMethods::MarkAsRed(written))};
}

}  // namespace

// The creator is built on the first call and kept by this component, so the returned reference
// holds only as long as the component does.
template <class Row>
const Creator<Row>& SetupDataCreator<Row>::Get() const {
    // Each question is a new copy of the template; the rows the run draws stay the ones it read first.
    if (!m_creator)
        m_creator = std::make_shared<const Creator<Row>>(RunHeldTable::Held(m_masterTable, ComprehensionTestLevelMaster::LoadTableObject(m_masterTable)),
                                                         RunHeldTable::Held(m_patternMasterTable, Row::LoadTableObject(m_patternMasterTable)));
    return *m_creator;
}

template <class Row>
SentenceColumn::Drawn SetupDataCreator<Row>::DrawColumn(const ComprehensionTestWorkPatternSetupData& setupData) const {
    constexpr bool readsSoundAlikes = std::is_same_v<Row, WorkCorrectHiragana1PatternMaster>;
    // Comparing the two flags catches both mismatches: a sound-alike row met by the particle
    // drawer, and a particle row met by the sound-alike drawer. Without the check the question
    // would be drawn from the wrong table.
    if (setupData.Row().Is("sentences", "sound_alikes") != readsSoundAlikes)
        throw Platform::InvalidOperationException(setupData.ComprehensionTestId() + ": the template's drawer does not read the row's sentences (" +
                                                  setupData.Row().String("sentences") + ")");
    const SetupData1<Row> record = Get().Create1(setupData);
    const Row& row = *record.m_patternMaster;
    std::vector<std::string> sentences = IChoiceCharacterPatternMasterExtensionMethods::GetSentence(row, ColorTagExtensionMethods::MarkAsRed(record.m_choiceCharacters));
    // A row has one voice file but may give several sentences, so the name is repeated to keep
    // both lists the same length: three sentences get three equal entries.
    std::vector<std::string> voices(sentences.size(), row.VoiceFileName());
    return SentenceColumn::DrawnOf(setupData, record, row, std::move(sentences), std::move(voices));
}

namespace {

// A record of either table handed to f; InvalidOperationException before the level is set up.
template <template <class> class Record, class F>
decltype(auto) Visit(const EitherRecord<Record>& record, F&& f) {
    // Both calls of f share one deduced return type, so f must give the same type for either
    // table. A lambda that might not do so names its return type, as the one in ReportAsync does.
    if (const auto* particles = std::get_if<Record<WorkParticle1PatternMaster>>(&record)) return f(*particles);
    if (const auto* soundAlikes = std::get_if<Record<WorkCorrectHiragana1PatternMaster>>(&record)) return f(*soundAlikes);
    throw Platform::InvalidOperationException("a particle level answered before it was set up");
}

}  // namespace

// The one place that decides which table a controller's question comes from. Any value other than
// "sound_alikes" means the particle table.
bool ChoiceCharacterLevel::AsksSoundAlikes(const ComprehensionTestWorkPatternSetupData& setupData) {
    return setupData.Row().Is("sentences", "sound_alikes");
}

// Two setup errors are told apart: no drawer at all, and a drawer made for the other table, which
// the dynamic_cast shows as null. The returned creator belongs to the drawer component and is not
// a copy.
template <class Row>
const Creator<Row>& ChoiceCharacterLevel::Drawer(const ComprehensionTestWorkPatternSetupData& setupData) const {
    if (!m_setupDataCreator) throw Platform::NullReferenceException("a particle level without its drawer");
    const auto* drawer = dynamic_cast<const SetupDataCreator<Row>*>(m_setupDataCreator.Get());
    if (!drawer)
        throw Platform::InvalidOperationException(setupData.ComprehensionTestId() + ": the template's drawer does not read the row's sentences (" +
                                                  setupData.Row().String("sentences") + ")");
    return drawer->Get();
}

Platform::Task<ComprehensionTestWorkPatternSetupReturnData> ChoiceCharacterController1::SetupAsync(ComprehensionTestWorkPatternSetupData setupData) {
    // The column is read before setupData is moved into the chosen call; after the move it must
    // not be used.
    if (AsksSoundAlikes(setupData)) co_return co_await SetupOverAsync<WorkCorrectHiragana1PatternMaster>(std::move(setupData));
    co_return co_await SetupOverAsync<WorkParticle1PatternMaster>(std::move(setupData));
}

template <class Row>
Platform::Task<ComprehensionTestWorkPatternSetupReturnData> ChoiceCharacterController1::SetupOverAsync(ComprehensionTestWorkPatternSetupData setupData) {
    if (!m_core) throw Platform::NullReferenceException("a particle level without its core");
    // The question is stored before anything refers to it, because q and row point into m_question
    // and not to locals. Assigning m_question again while the core is still setting up would leave
    // both dangling.
    m_question = Drawer<Row>(setupData).Create1(setupData);
    const SetupData1<Row>& q = std::get<SetupData1<Row>>(m_question);
    const Row& row = *q.m_patternMaster;
    co_return co_await m_core->SetupAsync(std::move(setupData), q, q.m_correctIndex, row, RowRules<Row>::Characters(row), row.HideIndex(), q.m_choiceCharacters);
}

// Must run before the rest of a setup: ReportAsync relies on the scene and status stored by it. A
// missing scene throws, while a missing voice player is accepted, so each use of m_voices has to
// test it.
template <template <class> class Record>
void ChoiceLevel<Record>::Keep(const ComprehensionTestWorkPatternSetupData& setupData) {
    if (!m_choiceButtonSource || !m_setupDataCreator) throw Platform::NullReferenceException("a particle level without its buttons or drawer");
    m_scene = setupData.WorkScene();
    if (!m_scene) throw Platform::ArgumentNullException("setupData.WorkScene");
    m_voices = m_scene->WorkVoicePlayer();
    m_status = setupData.Status();
}

template <template <class> class Record>
void ChoiceLevel<Record>::Bind() {
    // The click handlers hold a checked reference, so a tap that arrives after the level is
    // destroyed does nothing.
    Platform::Ref<ChoiceLevel> self(this);
    for (size_t i = 0; i < m_buttons.size(); ++i) {
        // Copied for each button, since the handler runs long after the loop has ended. The number
        // is the button's place in m_buttons and becomes the answered index of the result.
        const int index = static_cast<int>(i);
        ButtonEventExtensionMethods::SetOnClick2(m_buttons[i], [self, index] {
            if (self) self->AnswerAsync(index).Forget();
        });
    }
}

// The last step of an answer: wait the delay for a right or wrong answer, build the record from
// the question still held in m_question, then pass it to the scene. Keep must have run, and
// m_question must not have been replaced since the tap.
template <template <class> class Record>
Platform::Task<> ChoiceLevel<Record>::ReportAsync(bool isCorrect, int index) {
    co_await ComprehensionTestWorkUtils::DelayAnswerAsync(this, isCorrect);
    ComprehensionTestResultPtr result =
        Visit(m_question, [&](const auto& q) -> ComprehensionTestResultPtr { return ChoiceIndexResultDataCreator::Create(m_status, isCorrect, q, index); });
    co_await m_scene->Answer(isCorrect, std::move(result), nullptr);
}

template <template <class> class Record>
void ChoiceLevel<Record>::SetTitle(const ComprehensionTestWorkPatternSetupData& setupData) const {
    const ChoiceQuestionFlow::Title title = ChoiceQuestionFlow::RowTitle(setupData);
    m_scene->SetTitleText(title.m_text, title.m_voices);
}

namespace {

// A vector of derived pointers does not convert to a vector of base pointers, so the range
// constructor converts them one by one. The order stays that of the buttons.
std::vector<const Platform::Component*> Targets(const std::vector<ChoiceButtonComponent*>& buttons) {
    return std::vector<const Platform::Component*>(buttons.begin(), buttons.end());
}

// The answer sound of a tap (a preview host has no voices).
void Sound(IWorkVoicePlayer* voices, bool isCorrect) {
    if (voices) IWorkVoicePlayerExtensionMethods::PlayAnswerSe(*voices, isCorrect);
}

}  // namespace

Platform::Task<ComprehensionTestWorkPatternSetupReturnData> ChoiceCharacterController3::SetupAsync(ComprehensionTestWorkPatternSetupData setupData) {
    if (AsksSoundAlikes(setupData)) co_return co_await SetupOverAsync<WorkCorrectHiragana1PatternMaster>(std::move(setupData));
    co_return co_await SetupOverAsync<WorkParticle1PatternMaster>(std::move(setupData));
}

template <class Row>
Platform::Task<ComprehensionTestWorkPatternSetupReturnData> ChoiceCharacterController3::SetupOverAsync(ComprehensionTestWorkPatternSetupData setupData) {
    Platform::Ref<ChoiceCharacterController3> self(this);
    Keep(setupData);
    m_question = Drawer<Row>(setupData).Create3(setupData);
    const SetupData3<Row>& q = std::get<SetupData3<Row>>(m_question);
    // One button for each drawn row, in the same order. Pictures, names, alpha and the answered
    // index all rely on that order, so a sorted or filtered list would pair a button with the
    // wrong row.
    m_buttons = CloneExtensionMethods::Clone(m_choiceButtonSource.Get(), q.m_choicePatternMasters, m_layoutSpacing);
    std::vector<std::shared_ptr<Platform::Sprite>> sprites =
        co_await ILoadableSpriteExtensionMethods::LoadSpritesAsync(ILoadableSpriteExtensionMethods::AsLoadable(q.m_choicePatternMasters), this);
    // The level may have been destroyed while the pictures loaded. The check comes before any
    // member is touched, and q too is part of a member. Throwing tells the awaiting caller that
    // the setup did not finish.
    if (!self) throw Platform::OperationCanceledException();
    const auto targets = Targets(m_buttons);
    SetSpriteComponentExtensionMethods::SetSpriteAndScale2(targets, sprites);
    SetTextComponentExtensionMethods::SetText2(targets, q.m_pairNames);
    for (size_t i = 0; i < targets.size(); ++i)
        SetAlphaComponentExtensionMethods::SetAlpha2(targets[i], q.m_choicePatternMasters[i]->HasBackground() ? 0.0f : 1.0f);
    // Bound only after the pictures and texts are in, so that a half-filled button cannot be
    // answered.
    Bind();
    SetTitle(setupData);
    co_return ChoiceIndexResultDataCreator::Create(m_status, q, q.m_correctIndex, q.m_choicePatternMasters);
}

Platform::Task<> ChoiceCharacterController3::AnswerAsync(int index) {
    // The blocker is a local of the coroutine, so it lives across the waits below and goes away
    // when the answer has been reported or an exception ends the task.
    auto block = TapBlocker::Block("ParticleController3.Answer");
    // The pair holds copies, so the values stay usable across the later waits without going back
    // to the question. The at() throws for an index that has no row.
    const auto [correctIndex, voice] = Visit(m_question, [index](const auto& q) {
        return std::pair{q.m_correctIndex, q.m_choicePatternMasters.at(static_cast<size_t>(index))->VoiceFileName()};
    });
    const bool isCorrect = index == correctIndex;
    const ChoiceButtonComponent* button = m_buttons.at(static_cast<size_t>(index));
    Sound(m_voices, isCorrect);
    SetColorComponentExtensionMethods::RemoveAndMarkAsRed2If(button, isCorrect, Targets(m_buttons));
    ComprehensionTestAnswerResultIconExtensionMethods::PlayAnswerResultIcon(button, isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrectAll(button, isCorrect);
    // Without a voice player this whole step is left out, and the answer goes straight on to the
    // report.
    if (m_voices) co_await CharTweenerJumpExtensionMethods::PlayCharTweenerJumpIfAsync(button, isCorrect, m_voices, voice, std::nullopt, true);
    co_await ReportAsync(isCorrect, index);
}

Platform::Task<ComprehensionTestWorkPatternSetupReturnData> ChoiceCharacterController4::SetupAsync(ComprehensionTestWorkPatternSetupData setupData) {
    if (AsksSoundAlikes(setupData)) co_return co_await SetupOverAsync<WorkCorrectHiragana1PatternMaster>(std::move(setupData));
    co_return co_await SetupOverAsync<WorkParticle1PatternMaster>(std::move(setupData));
}

template <class Row>
Platform::Task<ComprehensionTestWorkPatternSetupReturnData> ChoiceCharacterController4::SetupOverAsync(ComprehensionTestWorkPatternSetupData setupData) {
    Platform::Ref<ChoiceCharacterController4> self(this);
    Keep(setupData);
    m_question = Drawer<Row>(setupData).Create4(setupData);
    const SetupData4<Row>& q = std::get<SetupData4<Row>>(m_question);
    // One button for every piece of the sentence, blanks included, so that a button's index equals
    // the index in m_choiceCharacters. Leaving the blanks out would shift each later index against
    // m_correctIndex.
    m_buttons = CloneExtensionMethods::Clone(m_choiceButtonSource.Get(), q.m_choiceCharacters, m_layoutSpacing);
    std::shared_ptr<Platform::Sprite> sprite = co_await ILoadableSpriteExtensionMethods::LoadSpriteAsync(*q.m_patternMaster, this);
    // Same rule as in the third controller: after the load, make sure the level still exists
    // before using q or the buttons.
    if (!self) throw Platform::OperationCanceledException();
    SpriteRendererExtensionMethods::SetSpriteAndScale2(m_spriteRenderer.Get(), sprite);
    SetTextComponentExtensionMethods::SetText2(Targets(m_buttons), q.m_choiceCharacters);
    // A blank between the word groups keeps its slot but takes no tap.
    for (size_t i = 0; i < q.m_choiceCharacters.size(); ++i)
        if (!Sorvel::StringExtensionMethods::IsNotNullOrWhiteSpace(q.m_choiceCharacters[i])) m_buttons[i]->GetNode()->SetActive(false);
    Bind();
    SetTitle(setupData);
    // The forced wrong result points outside the wrong particle: its other characters are right answers too.
    std::vector<int> outside;
    // With m_correctIndex 3, m_wrongLength 2 and eight choices, 3 and 4 are skipped and 0, 1, 2,
    // 5, 6 and 7 are collected.
    for (int k = 0; k < static_cast<int>(q.m_choiceCharacters.size()); ++k)
        if (k < q.m_correctIndex || k >= q.m_correctIndex + q.m_wrongLength) outside.push_back(k);
    ComprehensionTestResultPtr incorrect;
    // When the wrong particle covers all the choices there is nothing to pick from, so no random
    // index is drawn and the wrong result stays null.
    if (!outside.empty())
        incorrect = ChoiceIndexResultDataCreator::Create(m_status, ComprehensionTestAnswerResultType::INCORRECT, q,
                                                         outside[static_cast<size_t>(Sorvel::RandomUtils::Range(static_cast<int>(outside.size())))]);
    // The right result uses the first character of the wrong particle, though a tap on any of its
    // characters counts as right.
    co_return ComprehensionTestWorkPatternSetupReturnData(
        ChoiceIndexResultDataCreator::Create(m_status, ComprehensionTestAnswerResultType::CORRECT, q, q.m_correctIndex), std::move(incorrect), nullptr);
}

Platform::Task<> ChoiceCharacterController4::AnswerAsync(int index) {
    auto block = TapBlocker::Block("ParticleController4.Answer");
    Platform::Ref<ChoiceCharacterController4> self(this);
    // The three values are copied out for use after the waits. With correctIndex 3 and wrongLength
    // 2, taps on 3 and 4 are right and a tap on 5 is wrong.
    const auto [correctIndex, wrongLength, tapped] = Visit(m_question, [index](const auto& q) {
        return std::tuple{q.m_correctIndex, q.m_wrongLength, q.m_choiceCharacters.at(static_cast<size_t>(index))};
    });
    // Every character of the inserted wrong particle is the wrong one.
    const bool isCorrect = index >= correctIndex && index < correctIndex + wrongLength;
    const ChoiceButtonComponent* button = m_buttons.at(static_cast<size_t>(index));
    Sound(m_voices, isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(m_spriteRenderer.Get(), isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(button, isCorrect);
    ComprehensionTestAnswerResultIconExtensionMethods::PlayAnswerResultIcon(button, isCorrect);
    // A right tap reds the whole wrong particle, not only the tapped character of it.
    if (isCorrect)
        for (int k = correctIndex; k < correctIndex + wrongLength; ++k) SetColorComponentExtensionMethods::MarkAsRed2(m_buttons.at(static_cast<size_t>(k)));
    // What is read aloud is the tapped character, whether right or wrong. A character without a
    // voice file is passed over without a wait.
    if (m_voices)
        if (auto voice = VoiceUtils::GetVoiceFileName(tapped)) co_await IWorkVoicePlayerExtensionMethods::PlayAndWaitAsync(*m_voices, *voice, true);
    // The level may be gone once the voice has ended. The task was started with Forget and has no
    // caller to tell, so it simply stops instead of throwing as the setups do.
    if (!self) co_return;
    co_await ReportAsync(isCorrect, index);
}

template <class Row>
void ResultDialog1::Open(std::vector<SpritePtr> sprites, std::vector<RowPtr<Row>> rows) {
    OpenAsync<Row>(std::move(sprites), std::move(rows)).Forget();
}

template <class Row>
Platform::Task<> ResultDialog1::OpenAsync(std::vector<SpritePtr> sprites, std::vector<RowPtr<Row>> rows) {
    ResultDialogComponent* shell = m_resultDialogComponent.Get();
    // Tested before the dialog is opened, so this failure leaves no open scope behind.
    if (!shell) throw Platform::NullReferenceException("a particle result dialog without its dialog shell");
    ResultDialogComponentScope scope = shell->Open();
    // C++ forbids co_await inside a catch block, so the exception is kept and thrown again only
    // after DisposeAsync has been awaited. Awaiting first also means that a failed Build still
    // goes through the normal closing.
    std::exception_ptr failure;
    try {
        Build<Row>(sprites, rows);
    } catch (...) {
        // The child still closes the dialog; the failure follows.
        failure = std::current_exception();
    }
    co_await scope.DisposeAsync();
    if (failure) std::rethrow_exception(failure);
}

template <class Row>
void ResultDialog1::Build(const std::vector<SpritePtr>& sprites, const std::vector<RowPtr<Row>>& rows) {
    // The loop below indexes both lists with the same i and no bounds check, so unequal lengths
    // have to stop before anything is cloned.
    if (sprites.size() != rows.size()) throw Platform::ArgumentException("one picture per row");
    m_spriteImages = CloneExtensionMethods::Clone(m_spriteImageSource.Get(), rows, m_layoutSpacing);
    m_nameTexts = CloneExtensionMethods::Clone(m_nameTextSource.Get(), rows, m_layoutSpacing);
    // The sentences are made for all rows in one call and then read by row index, so there must be
    // one for each row.
    const std::vector<std::string> sentences = IChoiceCharacterPatternMasterExtensionMethods::GetMultilineSentenceMarkAsRed(rows);
    std::vector<std::string> voices;
    for (size_t i = 0; i < rows.size(); ++i) {
        SetSpriteComponentExtensionMethods::SetSpriteAndFitWidthByHeight2(m_spriteImages[i], sprites[i]);
        SetAlphaComponentExtensionMethods::SetAlpha2(m_spriteImages[i], rows[i]->HasBackground() ? 0.0f : 1.0f);
        m_nameTexts[i]->SetText(sentences[i]);
        // Collected in row order, to stay in step with m_nameTexts when the click handler takes
        // both lists.
        voices.push_back(rows[i]->VoiceFileName());
    }
    // Any picture reads every sentence, and every sentence hops.
    CharTweenJumpButtonEventExtensionMethods::SetCharTweenJumpAllTextsOnClickAll(m_spriteImages, m_workVoicePlayer.Get(), m_nameTexts, std::move(voices), true);
}

Platform::Task<ComprehensionTestWorkPatternSetupReturnData> ChoiceCharacterController5::SetupAsync(ComprehensionTestWorkPatternSetupData setupData) {
    if (AsksSoundAlikes(setupData)) co_return co_await SetupOverAsync<WorkCorrectHiragana1PatternMaster>(std::move(setupData));
    co_return co_await SetupOverAsync<WorkParticle1PatternMaster>(std::move(setupData));
}

template <class Row>
Platform::Task<ComprehensionTestWorkPatternSetupReturnData> ChoiceCharacterController5::SetupOverAsync(ComprehensionTestWorkPatternSetupData setupData) {
    if (!m_core) throw Platform::NullReferenceException("a particle level without its core");
    m_question = Drawer<Row>(setupData).Create5(setupData);
    const SetupData5<Row>& q = std::get<SetupData5<Row>>(m_question);
    const Row& row = *q.m_patternMaster;
    // Differs from the first controller in two arguments: the sentence is written out with the
    // row's right answer, and the hidden place comes from the drawn question instead of the row.
    co_return co_await m_core->SetupAsync(std::move(setupData), q, q.m_correctIndex, row, RowRules<Row>::WriteSentence(row, RowRules<Row>::Right(row)),
                                          q.m_hideIndex, q.m_choiceCharacters);
}

namespace {

// The cell's result as the record of whichever table it holds; another record throws the cast error.
template <template <class> class Record, class F>
decltype(auto) OverResult(const ComprehensionTestResultPtr& data, F&& f) {
    // The pointer cast gives null for a record of the other table, which makes it the test for
    // which table the cell holds. f must return the same type for both tables, as with Visit.
    if (auto particles = std::dynamic_pointer_cast<const ChoiceIndexResultData<Record<WorkParticle1PatternMaster>>>(data)) return f(*particles);
    return f(*ResultOf<Record<WorkCorrectHiragana1PatternMaster>>(data));
}

// The cell shows what it shows of its record once its pictures are in.
template <class Row>
Platform::Task<> ShowCellAsync(Platform::Component* cell, Platform::UI::Image* image, Platform::Text* name, std::shared_ptr<Platform::TemplateAsset> dialog,
                               ComprehensionTestResultPtr data, Platform::Node* resultDialogParent, Shown<Row> shown) {
    Platform::Ref<Platform::Component> alive(cell);
    std::vector<SpritePtr> sprites = co_await ILoadableSpriteExtensionMethods::LoadSpritesAsync(ILoadableSpriteExtensionMethods::AsLoadable(shown.rows), cell);
    // The cell may have been destroyed during the load; nothing of it, nor its image or name, may
    // be touched before this check.
    if (!alive) throw Platform::OperationCanceledException();
    // The tap is bound after the load because the dialog needs the finished pictures. Pictures and
    // rows are copied and not moved, since the picture is still needed below.
    BindTap<Row>(cell, std::move(dialog), resultDialogParent, sprites, shown.rows);
    UIResultCellItemBaseExtensionMethods::SetupResultCellItems(cell, *data);
    // The image and the name are both optional in a cell. A cell of the third level loads the
    // pictures of all its choices and shows the tapped one: with three choices and index 2 it
    // takes the third picture.
    if (image) SetSpriteComponentExtensionMethods::SetSpriteAndFitWidthByHeight2(image, sprites.at(shown.shown));
    if (name) name->SetText(shown.sentence);
}

}  // namespace

template <template <class> class Record>
std::string ResultCell<Record>::NameText(const ComprehensionTestResultPtr& data) {
    // Uses the same ShownOf as the cell, so this text and the one shown on screen cannot differ.
    // No picture is loaded for it.
    return OverResult<Record>(data, [](const auto& result) { return ShownOf(result).sentence; });
}

template <template <class> class Record>
Platform::Task<> ResultCell<Record>::SetupAsync(ComprehensionTestResultPtr data, Platform::Node* resultDialogParent) {
    if (!data) throw Platform::ArgumentNullException("data");
    // The reference to the record ends when the lambda returns, but the task it returns goes on.
    // That is why ShownOf is evaluated to a value first and data is passed as a shared pointer;
    // handing the task a reference to result would leave it dangling.
    co_await OverResult<Record>(data, [&](const auto& result) {
        return ShowCellAsync(this, m_spriteImage.Get(), m_nameText.Get(), m_resultDialog.Shared(), data, resultDialogParent, ShownOf(result));
    });
}

// The template bodies stand in this .cpp, so other source files can link only to the versions
// named in this list. A further table or question record needs its own lines.
template class SetupDataCreator<WorkParticle1PatternMaster>;
template class SetupDataCreator<WorkCorrectHiragana1PatternMaster>;
// Only the third and fourth levels handle their buttons through ChoiceLevel; the first and fifth
// hand their question to m_core.
template class ChoiceLevel<SetupData3>;
template class ChoiceLevel<SetupData4>;
template class ResultCell<SetupData1>;
template class ResultCell<SetupData3>;
template class ResultCell<SetupData4>;
template class ResultCell<SetupData5>;
template void ResultDialog1::Open(std::vector<SpritePtr>, std::vector<RowPtr<WorkParticle1PatternMaster>>);
template void ResultDialog1::Open(std::vector<SpritePtr>, std::vector<RowPtr<WorkCorrectHiragana1PatternMaster>>);
template Platform::Task<> ResultDialog1::OpenAsync(std::vector<SpritePtr>, std::vector<RowPtr<WorkParticle1PatternMaster>>);
template Platform::Task<> ResultDialog1::OpenAsync(std::vector<SpritePtr>, std::vector<RowPtr<WorkCorrectHiragana1PatternMaster>>);

// The level screens, the result cells and the dialog, one each over both tables.
PLATFORM_REGISTER_COMPONENT(ChoiceCharacterController1, ChoiceCharacterController1);
PLATFORM_REGISTER_COMPONENT(ChoiceCharacterController3, ChoiceCharacterController3);
PLATFORM_REGISTER_COMPONENT(ChoiceCharacterController4, ChoiceCharacterController4);
PLATFORM_REGISTER_COMPONENT(ChoiceCharacterController5, ChoiceCharacterController5);
PLATFORM_REGISTER_COMPONENT(ResultCell1, ChoiceCharacterResultCell1);
PLATFORM_REGISTER_COMPONENT(ResultCell3, ChoiceCharacterResultCell3);
PLATFORM_REGISTER_COMPONENT(ResultCell4, ChoiceCharacterResultCell4);
PLATFORM_REGISTER_COMPONENT(ResultCell5, ChoiceCharacterResultCell5);
PLATFORM_REGISTER_COMPONENT(ResultDialog1, ChoiceCharacterResultDialog1);

}  // namespace MyProject::ChoiceCharacterQuestions
