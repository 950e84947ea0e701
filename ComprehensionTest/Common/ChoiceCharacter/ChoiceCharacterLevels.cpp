#include "ComprehensionTest/Common/ChoiceCharacter/ChoiceCharacterLevels.h"
#include <exception>
#include <utility>
#include "Base/Scenes/ComprehensionTest/Common/ChoiceIndexResultData.h"
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestCast.h"
#include "Base/Scenes/ComprehensionTest/Common/UIResultCellItemBase.h"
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

// The choice at the answered index, empty outside the choices, so one odd result does not fail the screen.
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

// The picture of the shown row, the sentence, the mark; sprites are every row's, shown first.
template <class Row>
Platform::Task<> ShowCellAsync(Platform::Component* cell, const ResultCellFields& fields, ComprehensionTestResultPtr data, Platform::Node* resultDialogParent,
                               std::vector<RowPtr<Row>> rows, size_t shown, std::string sentence) {
    if (!data) throw Platform::ArgumentNullException("data");
    Platform::Ref<Platform::Component> alive(cell);
    std::vector<SpritePtr> sprites = co_await ILoadableSpriteExtensionMethods::LoadSpritesAsync(ILoadableSpriteExtensionMethods::AsLoadable(rows), cell);
    if (!alive) throw Platform::OperationCanceledException();
    BindTap<Row>(cell, fields.m_resultDialog, resultDialogParent, sprites, rows);
    UIResultCellItemBaseExtensionMethods::SetupResultCellItems(cell, *data);
    if (auto* image = fields.m_spriteImage.Get()) SetSpriteComponentExtensionMethods::SetSpriteAndFitWidthByHeight2(image, sprites.at(shown));
    if (auto* name = fields.m_nameText.Get()) name->SetText(sentence);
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
    CharTweenJumpButtonEventExtensionMethods::SetCharTweenJumpOnClickAll(m_spriteImages, m_workVoicePlayer.Get(), m_nameTexts, voices, true);
}

template <class Row>
std::string ResultCell1<Row>::NameText(const ComprehensionTestResultPtr& data) {
    const auto result = ResultOf<SetupData1<Row>>(data);
    const SetupData1<Row>& q = result->SetupData();
    return q.m_patternMaster->GetResultCellSentence(ColorTagExtensionMethods::MarkAsRed(ChoiceAt(q.m_choiceCharacters, result->ChoiceIndex())));
}

template <class Row>
Platform::Task<> ResultCell1<Row>::SetupAsync(ComprehensionTestResultPtr data, Platform::Node* resultDialogParent) {
    const SetupData1<Row> q = ResultOf<SetupData1<Row>>(data)->SetupData();
    std::string sentence = NameText(data);
    ResultCellFields fields;
    fields.m_spriteImage = m_spriteImage;
    fields.m_nameText = m_nameText;
    fields.m_resultDialog = m_resultDialog;
    std::vector<RowPtr<Row>> rows(1, q.m_patternMaster);
    co_await ShowCellAsync<Row>(this, fields, std::move(data), resultDialogParent, std::move(rows), 0, std::move(sentence));
}

template class SetupDataCreator<WorkParticle1PatternMaster>;
template class SetupDataCreator<WorkCorrectHiragana1PatternMaster>;
template class Controller1<WorkParticle1PatternMaster>;
template class Controller1<WorkCorrectHiragana1PatternMaster>;
template class ResultDialog1<WorkParticle1PatternMaster>;
template class ResultDialog1<WorkCorrectHiragana1PatternMaster>;
template class ResultCell1<WorkParticle1PatternMaster>;
template class ResultCell1<WorkCorrectHiragana1PatternMaster>;

}  // namespace MyProject::ChoiceCharacterQuestions
