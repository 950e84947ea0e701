#include "ComprehensionTest/Common/ChoiceCharacter/ChoiceCharacterLevels.h"
#include <exception>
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
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Instantiate.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/Sprite.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/SetSpriteComponent/SetSpriteComponent.h"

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
void BindTap(const Platform::Component* cell, const Platform::AssetRef<Platform::TemplateAsset>& dialogRef, Platform::Node* resultDialogParent,
             std::vector<SpritePtr> sprites, std::vector<RowPtr<Row>> rows) {
    std::shared_ptr<Platform::TemplateAsset> dialogTemplate = dialogRef.Shared();
    Platform::Ref<Platform::Node> parent(resultDialogParent);
    ButtonEventExtensionMethods::SetOnClick2(cell, [dialogTemplate, parent, sprites, rows] {
        if (!dialogTemplate || !parent) return;
        Platform::Node* node = Platform::Instantiate(dialogTemplate->Get(), parent.Get());
        if (auto* dialog = node->GetComponent<ResultDialog1<Row>>()) dialog->Open(sprites, rows);
    });
}

// What a cell shows of its record: the rows whose pictures it loads (the dialog shows them all), the one
// it shows, and the sentence.
template <class Row>
struct Shown {
    std::vector<RowPtr<Row>> rows;
    size_t shown = 0;
    std::string sentence;
};

template <class Row>
Shown<Row> ShownOf(const ChoiceIndexResultData<SetupData1<Row>>& result) {
    const SetupData1<Row>& q = result.SetupData();
    return {{q.m_patternMaster}, 0, q.m_patternMaster->GetResultCellSentence(ColorTagExtensionMethods::MarkAsRed(ChoiceAt(q.m_choiceCharacters, result.ChoiceIndex())))};
}

template <class Row>
Shown<Row> ShownOf(const ChoiceIndexResultData<SetupData3<Row>>& result) {
    const SetupData3<Row>& q = result.SetupData();
    const size_t tapped = static_cast<size_t>(result.ChoiceIndex());
    if (tapped >= q.m_choicePatternMasters.size()) throw Platform::ArgumentOutOfRangeException("ChoiceIndex");
    return {q.m_choicePatternMasters, tapped, q.m_pairNames.at(tapped)};
}

template <class Row>
Shown<Row> ShownOf(const ChoiceIndexResultData<SetupData4<Row>>& result) {
    const SetupData4<Row>& q = result.SetupData();
    const std::string joined = Sorvel::StringExtensionMethods::ConcatWith(q.m_choiceCharacters);
    return {{q.m_patternMaster}, 0, MasterText::ReplaceAll(ColorTagExtensionMethods::MarkAsRedAt(joined, result.ChoiceIndex()), " ", "\n")};
}

template <class Row>
Shown<Row> ShownOf(const ChoiceIndexResultData<SetupData5<Row>>& result) {
    const SetupData5<Row>& q = result.SetupData();
    // A writing read as neither choice shows what was read.
    std::string written = ChoiceAt(q.m_choiceCharacters, result.ChoiceIndex());
    if (written.empty()) written = result.ChoiceCharacter();
    return {{q.m_patternMaster}, 0,
            q.m_patternMaster->GetResultCellSentence(written.empty() ? SentenceLevel5Utils::AquaCircle() : ColorTagExtensionMethods::MarkAsRed(written))};
}

}  // namespace

template <class Row>
const Creator<Row>& SetupDataCreator<Row>::Get() const {
    if (!m_creator) m_creator = std::make_shared<const Creator<Row>>(ComprehensionTestLevelMaster::LoadTableObject(m_masterTable), Row::LoadTableObject(m_patternMasterTable));
    return *m_creator;
}

template <class Row>
Platform::Task<ComprehensionTestWorkPatternSetupReturnData> Controller1<Row>::SetupAsync(ComprehensionTestWorkPatternSetupData setupData) {
    if (!m_core || !m_setupDataCreator) throw Platform::NullReferenceException("a particle level without its core or drawer");
    m_question = m_setupDataCreator->Get().Create1(setupData);
    const SetupData1<Row>& q = *m_question;
    const Row& row = *q.m_patternMaster;
    co_return co_await m_core->SetupAsync(std::move(setupData), q, q.m_correctIndex, row, RowRules<Row>::Characters(row), row.HideIndex(), q.m_choiceCharacters);
}


template <class Row, class Record>
void ChoiceLevel<Row, Record>::Keep(const ComprehensionTestWorkPatternSetupData& setupData) {
    if (!m_choiceButtonSource || !m_setupDataCreator) throw Platform::NullReferenceException("a particle level without its buttons or drawer");
    m_scene = setupData.WorkScene();
    if (!m_scene) throw Platform::ArgumentNullException("setupData.WorkScene");
    m_voices = m_scene->WorkVoicePlayer();
    m_status = setupData.Status();
}

template <class Row, class Record>
void ChoiceLevel<Row, Record>::Bind() {
    Platform::Ref<ChoiceLevel> self(this);
    for (size_t i = 0; i < m_buttons.size(); ++i) {
        const int index = static_cast<int>(i);
        ButtonEventExtensionMethods::SetOnClick2(m_buttons[i], [self, index] {
            if (self) self->AnswerAsync(index).Forget();
        });
    }
}

template <class Row, class Record>
Platform::Task<> ChoiceLevel<Row, Record>::ReportAsync(bool isCorrect, int index) {
    co_await ComprehensionTestWorkUtils::DelayAnswerAsync(this, isCorrect);
    co_await m_scene->Answer(isCorrect, ChoiceIndexResultDataCreator::Create(m_status, isCorrect, *m_question, index), nullptr);
}

template <class Row, class Record>
void ChoiceLevel<Row, Record>::SetTitle() const {
    m_scene->SetTitleText(m_title, {m_titleVoice});
}

namespace {

std::vector<const Platform::Component*> Targets(const std::vector<ChoiceButtonComponent*>& buttons) {
    return std::vector<const Platform::Component*>(buttons.begin(), buttons.end());
}

// The answer sound of a tap (a preview host has no voices).
void Sound(IWorkVoicePlayer* voices, bool isCorrect) {
    if (voices) IWorkVoicePlayerExtensionMethods::PlayAnswerSe(*voices, isCorrect);
}

}  // namespace

template <class Row>
Platform::Task<ComprehensionTestWorkPatternSetupReturnData> Controller2<Row>::SetupAsync(ComprehensionTestWorkPatternSetupData setupData) {
    Platform::Ref<Controller2> self(this);
    this->Keep(setupData);
    this->m_question = m_setupDataCreator->Get().Create1(setupData);
    const SetupData1<Row>& q = *this->m_question;
    const std::vector<std::string> sentences =
        IChoiceCharacterPatternMasterExtensionMethods::GetSentence(*q.m_patternMaster, ColorTagExtensionMethods::MarkAsRed(q.m_choiceCharacters));
    this->m_buttons = CloneExtensionMethods::CloneVerticalFromBottom(m_choiceButtonSource.Get(), static_cast<int>(sentences.size()));
    std::shared_ptr<Platform::Sprite> sprite = co_await ILoadableSpriteExtensionMethods::LoadSpriteAsync(*q.m_patternMaster, this);
    if (!self) throw Platform::OperationCanceledException();
    SpriteRendererExtensionMethods::SetSpriteAndScale2(m_spriteRenderer.Get(), sprite);
    SetTextComponentExtensionMethods::SetText2(Targets(this->m_buttons), sentences);
    this->Bind();
    this->SetTitle();
    co_return ChoiceIndexResultDataCreator::Create(this->m_status, q, q.m_correctIndex, sentences);
}

template <class Row>
Platform::Task<> Controller2<Row>::AnswerAsync(int index) {
    auto block = TapBlocker::Block("ParticleController2.Answer");
    const SetupData1<Row>& q = *this->m_question;
    const bool isCorrect = index == q.m_correctIndex;
    const ChoiceButtonComponent* button = this->m_buttons.at(static_cast<size_t>(index));
    Sound(this->m_voices, isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(m_spriteRenderer.Get(), isCorrect);
    SetColorComponentExtensionMethods::RemoveAndMarkAsRed2If(button, isCorrect, Targets(this->m_buttons));
    ComprehensionTestAnswerResultIconExtensionMethods::PlayAnswerResultIcon(button, isCorrect);
    // A preview host has no voices.
    if (this->m_voices)
        co_await CharTweenerJumpExtensionMethods::PlayCharTweenerJumpIfAsync(button, isCorrect, this->m_voices, q.m_patternMaster->VoiceFileName(), std::nullopt, true);
    co_await this->ReportAsync(isCorrect, index);
}

template <class Row>
Platform::Task<ComprehensionTestWorkPatternSetupReturnData> Controller3<Row>::SetupAsync(ComprehensionTestWorkPatternSetupData setupData) {
    Platform::Ref<Controller3> self(this);
    this->Keep(setupData);
    this->m_question = m_setupDataCreator->Get().Create3(setupData);
    const SetupData3<Row>& q = *this->m_question;
    this->m_buttons = CloneExtensionMethods::Clone(m_choiceButtonSource.Get(), q.m_choicePatternMasters, m_layoutSpacing);
    std::vector<std::shared_ptr<Platform::Sprite>> sprites =
        co_await ILoadableSpriteExtensionMethods::LoadSpritesAsync(ILoadableSpriteExtensionMethods::AsLoadable(q.m_choicePatternMasters), this);
    if (!self) throw Platform::OperationCanceledException();
    const auto targets = Targets(this->m_buttons);
    SetSpriteComponentExtensionMethods::SetSpriteAndScale2(targets, sprites);
    SetTextComponentExtensionMethods::SetText2(targets, q.m_pairNames);
    for (size_t i = 0; i < targets.size(); ++i)
        SetAlphaComponentExtensionMethods::SetAlpha2(targets[i], q.m_choicePatternMasters[i]->HasBackground() ? 0.0f : 1.0f);
    this->Bind();
    this->SetTitle();
    co_return ChoiceIndexResultDataCreator::Create(this->m_status, q, q.m_correctIndex, q.m_choicePatternMasters);
}

template <class Row>
Platform::Task<> Controller3<Row>::AnswerAsync(int index) {
    auto block = TapBlocker::Block("ParticleController3.Answer");
    const SetupData3<Row>& q = *this->m_question;
    const bool isCorrect = index == q.m_correctIndex;
    const ChoiceButtonComponent* button = this->m_buttons.at(static_cast<size_t>(index));
    Sound(this->m_voices, isCorrect);
    SetColorComponentExtensionMethods::RemoveAndMarkAsRed2If(button, isCorrect, Targets(this->m_buttons));
    ComprehensionTestAnswerResultIconExtensionMethods::PlayAnswerResultIcon(button, isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrectAll(button, isCorrect);
    if (this->m_voices)
        co_await CharTweenerJumpExtensionMethods::PlayCharTweenerJumpIfAsync(button, isCorrect, this->m_voices,
                                                                           q.m_choicePatternMasters.at(static_cast<size_t>(index))->VoiceFileName(), std::nullopt,
                                                                           true);
    co_await this->ReportAsync(isCorrect, index);
}

template <class Row>
Platform::Task<ComprehensionTestWorkPatternSetupReturnData> Controller4<Row>::SetupAsync(ComprehensionTestWorkPatternSetupData setupData) {
    Platform::Ref<Controller4> self(this);
    this->Keep(setupData);
    this->m_question = m_setupDataCreator->Get().Create4(setupData);
    const SetupData4<Row>& q = *this->m_question;
    this->m_buttons = CloneExtensionMethods::Clone(m_choiceButtonSource.Get(), q.m_choiceCharacters, m_layoutSpacing);
    std::shared_ptr<Platform::Sprite> sprite = co_await ILoadableSpriteExtensionMethods::LoadSpriteAsync(*q.m_patternMaster, this);
    if (!self) throw Platform::OperationCanceledException();
    SpriteRendererExtensionMethods::SetSpriteAndScale2(m_spriteRenderer.Get(), sprite);
    SetTextComponentExtensionMethods::SetText2(Targets(this->m_buttons), q.m_choiceCharacters);
    // A blank between the word groups keeps its slot but takes no tap.
    for (size_t i = 0; i < q.m_choiceCharacters.size(); ++i)
        if (!Sorvel::StringExtensionMethods::IsNotNullOrWhiteSpace(q.m_choiceCharacters[i])) this->m_buttons[i]->GetNode()->SetActive(false);
    this->Bind();
    this->SetTitle();
    // The forced wrong result points outside the wrong particle: its other characters are right answers too.
    std::vector<int> outside;
    for (int k = 0; k < static_cast<int>(q.m_choiceCharacters.size()); ++k)
        if (k < q.m_correctIndex || k >= q.m_correctIndex + q.m_wrongLength) outside.push_back(k);
    ComprehensionTestResultPtr incorrect;
    if (!outside.empty())
        incorrect = ChoiceIndexResultDataCreator::Create(this->m_status, ComprehensionTestAnswerResultType::INCORRECT, q,
                                                         outside[static_cast<size_t>(Sorvel::RandomUtils::Range(static_cast<int>(outside.size())))]);
    co_return ComprehensionTestWorkPatternSetupReturnData(
        ChoiceIndexResultDataCreator::Create(this->m_status, ComprehensionTestAnswerResultType::CORRECT, q, q.m_correctIndex), std::move(incorrect), nullptr);
}

template <class Row>
Platform::Task<> Controller4<Row>::AnswerAsync(int index) {
    auto block = TapBlocker::Block("ParticleController4.Answer");
    Platform::Ref<Controller4> self(this);
    const SetupData4<Row>& q = *this->m_question;
    // Every character of the inserted wrong particle is the wrong one.
    const bool isCorrect = index >= q.m_correctIndex && index < q.m_correctIndex + q.m_wrongLength;
    const ChoiceButtonComponent* button = this->m_buttons.at(static_cast<size_t>(index));
    Sound(this->m_voices, isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(m_spriteRenderer.Get(), isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(button, isCorrect);
    ComprehensionTestAnswerResultIconExtensionMethods::PlayAnswerResultIcon(button, isCorrect);
    // A right tap reds the whole wrong particle, not only the tapped character of it.
    if (isCorrect)
        for (int k = q.m_correctIndex; k < q.m_correctIndex + q.m_wrongLength; ++k)
            SetColorComponentExtensionMethods::MarkAsRed2(this->m_buttons.at(static_cast<size_t>(k)));
    if (this->m_voices)
        if (auto voice = VoiceUtils::GetVoiceFileName(q.m_choiceCharacters.at(static_cast<size_t>(index))))
            co_await IWorkVoicePlayerExtensionMethods::PlayAndWaitAsync(*this->m_voices, *voice, true);
    if (!self) co_return;
    co_await this->ReportAsync(isCorrect, index);
}

template <class Row>
void ResultDialog1<Row>::Open(std::vector<SpritePtr> sprites, std::vector<RowPtr<Row>> rows) {
    OpenAsync(std::move(sprites), std::move(rows)).Forget();
}

template <class Row>
Platform::Task<> ResultDialog1<Row>::OpenAsync(std::vector<SpritePtr> sprites, std::vector<RowPtr<Row>> rows) {
    ResultDialogComponent* shell = m_resultDialogComponent.Get();
    if (!shell) throw Platform::NullReferenceException("a particle result dialog without its dialog shell");
    ResultDialogComponentScope scope = shell->Open();
    std::exception_ptr failure;
    try {
        Build(sprites, rows);
    } catch (...) {
        // The child still closes the dialog; the failure follows.
        failure = std::current_exception();
    }
    co_await scope.DisposeAsync();
    if (failure) std::rethrow_exception(failure);
}

template <class Row>
void ResultDialog1<Row>::Build(const std::vector<SpritePtr>& sprites, const std::vector<RowPtr<Row>>& rows) {
    if (sprites.size() != rows.size()) throw Platform::ArgumentException("one picture per row");
    m_spriteImages = CloneExtensionMethods::Clone(m_spriteImageSource.Get(), rows, m_layoutSpacing);
    m_nameTexts = CloneExtensionMethods::Clone(m_nameTextSource.Get(), rows, m_layoutSpacing);
    const std::vector<std::string> sentences = IChoiceCharacterPatternMasterExtensionMethods::GetMultilineSentenceMarkAsRed(rows);
    std::vector<std::string> voices;
    for (size_t i = 0; i < rows.size(); ++i) {
        SetSpriteComponentExtensionMethods::SetSpriteAndFitWidthByHeight2(m_spriteImages[i], sprites[i]);
        SetAlphaComponentExtensionMethods::SetAlpha2(m_spriteImages[i], rows[i]->HasBackground() ? 0.0f : 1.0f);
        m_nameTexts[i]->SetText(sentences[i]);
        voices.push_back(rows[i]->VoiceFileName());
    }
    // Any picture reads every sentence, and every sentence hops.
    CharTweenJumpButtonEventExtensionMethods::SetCharTweenJumpAllTextsOnClickAll(m_spriteImages, m_workVoicePlayer.Get(), m_nameTexts, std::move(voices), true);
}

template <class Row>
Platform::Task<ComprehensionTestWorkPatternSetupReturnData> Controller5<Row>::SetupAsync(ComprehensionTestWorkPatternSetupData setupData) {
    if (!m_core || !m_setupDataCreator) throw Platform::NullReferenceException("a particle level without its core or drawer");
    m_question = m_setupDataCreator->Get().Create5(setupData);
    const SetupData5<Row>& q = *m_question;
    const Row& row = *q.m_patternMaster;
    co_return co_await m_core->SetupAsync(std::move(setupData), q, q.m_correctIndex, row, RowRules<Row>::WriteSentence(row, RowRules<Row>::Right(row)),
                                          q.m_hideIndex, q.m_choiceCharacters);
}

template <class Row, class Record>
std::string ResultCell<Row, Record>::NameText(const ComprehensionTestResultPtr& data) {
    return ShownOf<Row>(*ResultOf<Record>(data)).sentence;
}

template <class Row, class Record>
Platform::Task<> ResultCell<Row, Record>::SetupAsync(ComprehensionTestResultPtr data, Platform::Node* resultDialogParent) {
    if (!data) throw Platform::ArgumentNullException("data");
    Shown<Row> shown = ShownOf<Row>(*ResultOf<Record>(data));
    Platform::Ref<ResultCell> alive(this);
    std::vector<SpritePtr> sprites = co_await ILoadableSpriteExtensionMethods::LoadSpritesAsync(ILoadableSpriteExtensionMethods::AsLoadable(shown.rows), this);
    if (!alive) throw Platform::OperationCanceledException();
    BindTap<Row>(this, m_resultDialog, resultDialogParent, sprites, shown.rows);
    UIResultCellItemBaseExtensionMethods::SetupResultCellItems(this, *data);
    if (auto* image = m_spriteImage.Get()) SetSpriteComponentExtensionMethods::SetSpriteAndFitWidthByHeight2(image, sprites.at(shown.shown));
    if (auto* name = m_nameText.Get()) name->SetText(shown.sentence);
}

template class SetupDataCreator<WorkParticle1PatternMaster>;
template class SetupDataCreator<WorkCorrectHiragana1PatternMaster>;
template class Controller1<WorkParticle1PatternMaster>;
template class Controller1<WorkCorrectHiragana1PatternMaster>;
template class ChoiceLevel<WorkParticle1PatternMaster, SetupData1<WorkParticle1PatternMaster>>;
template class ChoiceLevel<WorkCorrectHiragana1PatternMaster, SetupData1<WorkCorrectHiragana1PatternMaster>>;
template class ChoiceLevel<WorkParticle1PatternMaster, SetupData3<WorkParticle1PatternMaster>>;
template class ChoiceLevel<WorkCorrectHiragana1PatternMaster, SetupData3<WorkCorrectHiragana1PatternMaster>>;
template class ChoiceLevel<WorkParticle1PatternMaster, SetupData4<WorkParticle1PatternMaster>>;
template class ChoiceLevel<WorkCorrectHiragana1PatternMaster, SetupData4<WorkCorrectHiragana1PatternMaster>>;
template class Controller2<WorkParticle1PatternMaster>;
template class Controller2<WorkCorrectHiragana1PatternMaster>;
template class Controller3<WorkParticle1PatternMaster>;
template class Controller3<WorkCorrectHiragana1PatternMaster>;
template class Controller4<WorkParticle1PatternMaster>;
template class Controller4<WorkCorrectHiragana1PatternMaster>;
template class ResultDialog1<WorkParticle1PatternMaster>;
template class ResultDialog1<WorkCorrectHiragana1PatternMaster>;
template class ResultCell<WorkParticle1PatternMaster, SetupData1<WorkParticle1PatternMaster>>;
template class ResultCell<WorkCorrectHiragana1PatternMaster, SetupData1<WorkCorrectHiragana1PatternMaster>>;
template class ResultCell<WorkParticle1PatternMaster, SetupData3<WorkParticle1PatternMaster>>;
template class ResultCell<WorkCorrectHiragana1PatternMaster, SetupData3<WorkCorrectHiragana1PatternMaster>>;
template class ResultCell<WorkParticle1PatternMaster, SetupData4<WorkParticle1PatternMaster>>;
template class ResultCell<WorkCorrectHiragana1PatternMaster, SetupData4<WorkCorrectHiragana1PatternMaster>>;
template class ResultCell<WorkParticle1PatternMaster, SetupData5<WorkParticle1PatternMaster>>;
template class ResultCell<WorkCorrectHiragana1PatternMaster, SetupData5<WorkCorrectHiragana1PatternMaster>>;
template class Controller5<WorkParticle1PatternMaster>;
template class Controller5<WorkCorrectHiragana1PatternMaster>;

}  // namespace MyProject::ChoiceCharacterQuestions
