/*
 * Runs one question in which a character is written on a canvas and judged. SetupAsync loads and
 * checks the table once, finds the question's row, builds the recognition patterns and ties the
 * done button to AnswerAsync. AnswerAsync relies on what setup left in m_row, m_scene and
 * m_patterns: it has the strokes judged, plays the feedback, waits, then hands the scene a result
 * with pixels and touch records. After an await, a Ref tells whether the component still exists.
 */
#include "ComprehensionTest/Pattern/1.Moji/CharacterWrite/Scripts/Controller/CharacterWriteController1.h"
#include <cstring>
#include <set>
#include <utility>
#include "Base/Master/KanaWorkMaster/Master/Generated/Scripts/Runtime/KanaCharacterMasters.h"
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestWorkUtils.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/MyProject.MojiDevTool/Data/WorkHandwritingRecognitionPatternMasterExtensionMethods.h"
#include "Base/Scripts/MyProject.MojiDevTool/HandwritingRecognitionMatching.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/UI/CharTween/IWorkVoicePlayer.h"
#include "Base/Scripts/Work/Audio/IWorkVoicePlayerExtensionMethods.h"
#include "ComprehensionTest/Common/Controller/ChoiceQuestionFlow.h"
#include "ComprehensionTest/Common/Misc/ComprehensionTestAnswerResultIconExtensionMethods.h"
#include "ComprehensionTest/Pattern/1.Moji/CharacterWrite/Scripts/ResultData/CharacterWriteResultData1.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/Texture2D.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/DrawCharacterComponent/PaintTextureManager.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(CharacterWriteController1, CharacterWriteController1);

namespace CharacterWrite {

namespace {

[[noreturn]] void Refuse(const std::string& table, const std::string& row, const std::string& fault) {
    throw Platform::InvalidOperationException(table + ": " + row + ": " + fault);
}

// Counts characters, not bytes, since a single kana takes three bytes in UTF-8. The second test is
// needed because a lone space also splits into one piece.
bool IsOneCharacter(const std::string& text) {
    return Sorvel::StringExtensionMethods::SplitByOneCharacter(text).size() == 1 && Sorvel::StringExtensionMethods::IsNotNullOrWhiteSpace(text);
}

}  // namespace

void CheckRows(std::span<const Row> rows, const std::string& table) {
    std::set<std::pair<std::string, int>> questions;
    for (const Row& r : rows) {
        const std::string row = r.ComprehensionTestId() + " question " + std::to_string(r.TaskNumber());
        // The key is the pair of id and number: question 3 may occur under two ids, but a second 3
        // under the same id makes insert report false.
        if (!questions.insert({r.ComprehensionTestId(), r.TaskNumber()}).second) Refuse(table, row, "the question stands twice");
        // Compares by enum order, so a kind added between HIRAGANA and NUMBER passes, while one
        // placed after NUMBER is refused until this bound moves.
        if (r.MojiType() < MojiType::HIRAGANA || r.MojiType() > MojiType::NUMBER)
            Refuse(table, row, "MojiType " + std::to_string(static_cast<int>(r.MojiType())) + " is not hiragana, katakana, kanji or number");
        if (!IsOneCharacter(r.Character())) Refuse(table, row, "the model \"" + r.Character() + "\" is not one character");
        std::set<std::string> seen;
        for (size_t i = 0; i + 1 < r.Characters().size(); ++i) {
            const std::string& c = r.Characters()[i];
            if (Sorvel::StringExtensionMethods::IsNullOrWhiteSpace(c)) Refuse(table, row, "a blank among its confusables");
            if (c == r.Character()) Refuse(table, row, "the model " + c + " among its confusables");
            if (!seen.insert(c).second) Refuse(table, row, "the confusable " + c + " twice");
        }
    }
}

// Throws for a missing table, so the caller never gets null. Hold the returned pointer for as long
// as a Row taken from it is in use.
std::shared_ptr<const MasterTableObject<Row>> LoadTable(const std::string& table) {
    std::shared_ptr<const MasterTableObject<Row>> rows = Row::LoadTableObject(table);
    if (!rows) throw Platform::InvalidOperationException("the character-writing table " + table + " is missing");
    CheckRows(rows->All(), table);
    return rows;
}

}  // namespace CharacterWrite

Platform::Task<ComprehensionTestWorkPatternSetupReturnData> CharacterWriteController1::SetupAsync(ComprehensionTestWorkPatternSetupData setupData) {
    Platform::Ref<CharacterWriteController1> self(this);
    m_scene = setupData.WorkScene();
    if (!m_scene) throw Platform::ArgumentNullException("setupData.WorkScene");
    m_workVoicePlayer = m_scene->WorkVoicePlayer();
    m_status = setupData.Status();
    m_isPreview = m_scene->IsPreview();
    // Kept as a member because m_row points into it. If loading throws, m_table stays null and the
    // next setup tries again.
    if (!m_table) m_table = CharacterWrite::LoadTable(m_masterTable);
    // A re-taken question asks its row again: the review's result is not needed.
    m_row = IHasComprehensionTestIdAndTaskNumberExtensionMethods::FindByComprehensionTestIdAndTaskNumber(std::span<const CharacterWrite::Row>(m_table->All()),
                                                                                                           setupData);
    if (!m_row)
        throw Platform::InvalidOperationException("no character-writing question " + setupData.ComprehensionTestId() + " " + std::to_string(setupData.TaskNumber()));
    const std::string character = m_row->Character();
    m_patterns = co_await DrawNumber::WorkHandwritingRecognitionPatternMasterExtensionMethods::CreateDatas(WorkHandwritingRecognitionPatternMasterTable::All(),
                                                                                                            this, m_row->Characters());
    // The task must yield a value, so a component destroyed during the wait ends setup with an
    // exception, before the widgets below are touched.
    if (!self) throw Platform::OperationCanceledException();
    if (Platform::TextMesh* sample = m_sampleText.Get()) sample->SetText(character);
    if (PaintCharacterComponent* canvas = m_paintCharacterComponent.Get()) {
        IComprehensionTestWorkScene* scene = m_scene;
        const bool isPreview = m_isPreview;
        // Captures the scene and a copied flag, not this. In a preview it answers true every time;
        // otherwise it asks the scene at each call, so a dialog opened later counts.
        canvas->Setup(scene->Camera(), PaintDrawArea::AreaGetter(m_paintDrawArea.Get()), [scene, isPreview] { return isPreview || scene->IsOpenDialog(); });
    }
    if (PaintCompleteButton* button = m_paintCompleteButton.Get()) button->SetOnClick([self] {
        if (self) self->AnswerAsync().Forget();
    });
    std::vector<std::string> modelVoices;
    if (auto voice = VoiceUtils::GetVoiceFileName(character)) modelVoices.push_back(*voice);
    // The row's title: "{word}" is the model, read by its own voice.
    ChoiceQuestionFlow::RowTitle(setupData).ShowSpokenBy(*m_scene, character, modelVoices);
    // Both ready-made results share status and character and differ in type alone. ResultCell1
    // builds no texture for their empty pixel list.
    auto forced = [&](ComprehensionTestAnswerResultType type) {
        return std::make_shared<const CharacterWrite::ResultData1>(m_status, type, character, std::vector<uint8_t>{}, std::vector<PaintRecord>{});
    };
    co_return ComprehensionTestWorkPatternSetupReturnData(forced(ComprehensionTestAnswerResultType::CORRECT), forced(ComprehensionTestAnswerResultType::INCORRECT),
                                                          nullptr);
}

// Does nothing until setup has found a row. The strokes are read and judged before the feedback,
// the pixels only after the delay.
Platform::Task<> CharacterWriteController1::AnswerAsync() {
    if (!m_row || !m_scene) co_return;
    Platform::Ref<CharacterWriteController1> self(this);
    IComprehensionTestWorkScene* scene = m_scene;
    const std::string character = m_row->Character();
    if (PaintWarningDialog* warning = m_paintWarningDialog.Get()) {
        const bool isWarned = co_await warning->OpenAsync(m_row->MojiType(), *scene);
        // True means the warning was given: nothing is judged, the question stays open and the
        // next tap on done starts over. Without a warning dialog, a drawing of any length goes on
        // to judging.
        if (!self || isWarned) co_return;
    }
    // Taken after the warning, so that dialog is not opened under the block, and held until the
    // coroutine ends, through the delay and the scene's Answer.
    auto block = TapBlocker::Block("CharacterWriteController1.Answer");
    std::vector<MojiDevTool::StrokePoint> strokes;
    if (PaintCharacterComponent* canvas = m_paintCharacterComponent.Get()) strokes = canvas->CreateStrokeData();
    std::vector<PaintRecord> records;
    if (PaintManager* manager = m_paintManager.Get()) records = manager->Records();
    const auto recognised = HandwritingRecognition::HandwritingRecognitionMatching::Play(character, strokes, m_patterns);
    const ComprehensionTestAnswerResultType type =
        HandwritingRecognitionResultTypeToComprehensionTestAnswerResultTypeExtensionMethods::ToComprehensionTestAnswerResultTypeStrict(recognised.ResultType());
    // Sound, sprite and delay are told only right or wrong; the icon gets the full type, which
    // also sets a partly right answer apart.
    const bool isCorrect = ComprehensionTestAnswerResultTypeExtensionMethods::IsCorrect(type);
    if (m_workVoicePlayer) IWorkVoicePlayerExtensionMethods::PlayAnswerSe(*m_workVoicePlayer, isCorrect);
    if (Platform::TextMesh* sample = m_sampleText.Get()) TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(sample, isCorrect);
    ComprehensionTestAnswerResultIconExtensionMethods::PlayAnswerResultIcon(this, type);
    co_await ComprehensionTestWorkUtils::DelayAnswerAsync(this, isCorrect);
    // A controller destroyed during the delay reports no result to the scene.
    if (!self) co_return;
    // The drawing as it stands when judged; the result outlives the shared texture's next use.
    const auto pixels = PaintTextureManager::Texture().GetPixels32();
    // The length is pixels times four: a 512 x 512 drawing gives 1,048,576 bytes, the size
    // ResultCell1 insists on before it rebuilds the picture.
    std::vector<uint8_t> bytes(pixels.size_bytes());
    std::memcpy(bytes.data(), pixels.data(), bytes.size());
    auto result = std::make_shared<const CharacterWrite::ResultData1>(m_status, type, character, std::move(bytes), std::move(records));
    co_await scene->Answer(type, std::move(result), nullptr);
}

}  // namespace MyProject
