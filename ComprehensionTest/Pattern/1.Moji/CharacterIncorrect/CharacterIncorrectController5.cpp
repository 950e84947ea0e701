/*
 * Runs the level in which the child writes the mirrored kana of a name by hand. SetupAsync draws a
 * record, spells the name in cloned texts and binds the writing sheet. DecideAsync then reads the
 * writing and stores the result, and CheckAsync submits that stored result to the scene. All three
 * share one WrittenQuestion through m_question; the two button tasks keep their own shared_ptr to
 * it across their waits. Each task also checks that the component still exists after a wait before
 * it touches members.
 */
#include "ComprehensionTest/Pattern/1.Moji/CharacterIncorrect/CharacterIncorrectController5.h"
#include <algorithm>
#include <utility>
#include "Base/Master/KanaWorkMaster/Master/Generated/Scripts/Runtime/KanaCharacterMasters.h"
#include "Base/Scenes/ComprehensionTest/Common/ChoiceIndexResultData.h"
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestWorkUtils.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/MyProject.MojiDevTool/Data/WorkHandwritingRecognitionPatternData.h"
#include "Base/Scripts/MyProject.MojiDevTool/Data/WorkHandwritingRecognitionPatternMasterExtensionMethods.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/UI/CharTween/IWorkVoicePlayer.h"
#include "Base/Scripts/UI/Setter/SetLocalEulerAngleYComponent.h"
#include "Base/Scripts/UI/Sprite/SpriteRendererExtensionMethods.h"
#include "Base/Scripts/UI/TextHelpers/MyProject_Text_TextExtensionMethods.h"
#include "Base/Scripts/Work/Audio/IWorkVoicePlayerExtensionMethods.h"
#include "ComprehensionTest/Common/Misc/ComprehensionTestAnswerResultIconExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/Sprite.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(CharacterIncorrectController5, CharacterIncorrectController5);

// What the set-up and the three buttons share for one question.
struct CharacterIncorrectController5::WrittenQuestion {
    // Borrowed from the scene, not owned; set-up refuses a null scene, so the buttons use this
    // without a check.
    IComprehensionTestWorkScene* scene = nullptr;
    // May be null, in which case the level runs without sound; each use tests it first.
    IWorkVoicePlayer* workVoicePlayer = nullptr;
    ComprehensionTestWorkPatternStatus status;
    bool isPreview = false;
    CharacterIncorrect::SetupData1 record;
    // Parallel to texts: texts[i] shows characters[i], so an index found in one is used in the
    // other.
    std::vector<std::string> characters;
    std::vector<Platform::Ref<Platform::TextMesh>> texts;
    // Filled only when the patterns have loaded, later than the other fields; DecideAsync hands
    // them to the recogniser.
    std::vector<DrawNumber::WorkHandwritingRecognitionPatternData> patterns;
};

namespace {

// Leaves out texts that no longer exist, so positions in the result need not match the characters.
// It therefore serves only for colouring the whole name, not for picking one kana.
std::vector<Platform::TextBase*> AsTexts(const std::vector<Platform::Ref<Platform::TextMesh>>& texts) {
    std::vector<Platform::TextBase*> out;
    for (const auto& text : texts)
        if (text) out.push_back(text.Get());
    return out;
}

}  // namespace

// Keeps a null entry for a text that is gone, so that positions still match the name's characters.
// Empty before the first set-up.
std::vector<Platform::TextMesh*> CharacterIncorrectController5::CharacterTexts() const {
    std::vector<Platform::TextMesh*> out;
    if (m_question)
        for (const auto& text : m_question->texts) out.push_back(text.Get());
    return out;
}

Platform::Task<ComprehensionTestWorkPatternSetupReturnData> CharacterIncorrectController5::SetupAsync(ComprehensionTestWorkPatternSetupData setupData) {
    Platform::Ref<CharacterIncorrectController5> self(this);
    IComprehensionTestWorkScene* scene = setupData.WorkScene();
    if (!scene) throw Platform::ArgumentNullException("setupData.WorkScene");
    if (!m_setupDataCreator) throw Platform::NullReferenceException("CharacterIncorrectController5 has no setup data creator");
    if (!m_characterTextSource) throw Platform::NullReferenceException("CharacterIncorrectController5 has no character text template");
    // Comes before a record is drawn and before any member changes, so a throw here leaves an
    // earlier question as it was.
    CharacterIncorrect::ValidateHandwriting(m_setupDataCreator->GetTables(), m_setupDataCreator->m_patternMasterTable, setupData.ComprehensionTestId());
    // Aggregate initialisation follows the order of the fields in WrittenQuestion; the three empty
    // braces are characters, texts and patterns, filled below. Moving a field means moving its
    // value here too.
    auto question = std::make_shared<WrittenQuestion>(WrittenQuestion{scene, scene->WorkVoicePlayer(), setupData.Status(), scene->IsPreview(),
                                                                      m_setupDataCreator->Create(setupData), {}, {}, {}});
    const CharacterIncorrect::SetupData1& record = question->record;
    const CommonSpriteMaster& picture = *record.m_commonSpriteMaster;
    question->characters = picture.GetNameCharacters(record.m_isKatakana);
    const int hideIndex = record.m_hideIndex;
    // Checked before m_question is replaced, and needed because the index is later used with the
    // unchecked operator[]. For a name of two characters only 0 and 1 pass.
    if (hideIndex < 0 || hideIndex >= static_cast<int>(question->characters.size())) throw Platform::ArgumentOutOfRangeException("hideIndex");
    m_question = question;
    // Clears the reading of an earlier question, which CheckAsync could otherwise submit for this
    // one.
    m_drawResultType = HandwritingRecognitionResultType::NONE;
    m_drawResultCharacter.clear();
    for (Platform::TextMesh* text : CloneExtensionMethods::CloneHorizontal(m_characterTextSource.Get(), question->characters)) question->texts.emplace_back(text);

    // The reference patterns of the name's characters only: whatever is written is read as one of them.
    auto patterns = DrawNumber::WorkHandwritingRecognitionPatternMasterExtensionMethods::CreateDatas(WorkHandwritingRecognitionPatternMasterTable::All(), this,
                                                                                                    question->characters);
    // Both loads are created before the first co_await; the sprite is used only after both have
    // finished.
    auto sprite = ILoadableSpriteExtensionMethods::LoadSpriteAsync(picture, this);
    question->patterns = co_await patterns;
    std::shared_ptr<Platform::Sprite> loaded = co_await sprite;
    // The component may have been destroyed during the loads; stopping here keeps the code below
    // from touching its members or the cloned texts.
    if (!self) throw Platform::OperationCanceledException();

    SpriteRendererExtensionMethods::SetSpriteAndScale2(m_spriteRenderer.Get(), loaded);
    for (size_t i = 0; i < question->texts.size(); ++i) question->texts[i]->SetText(question->characters[i]);
    // Only the kana at hideIndex is turned about the vertical axis; its text stays the right
    // character, so recognition and colouring work with it unchanged.
    SetLocalEulerAngleYComponentExtensionMethods::SetLocalEulerAngleY2(question->texts[static_cast<size_t>(hideIndex)].Get(), CharacterIncorrect::kMirroredAngle);
    SetDecided(false);
    // A preview shows the question but takes no writing.
    Sheet().BindTo<CharacterIncorrectController5>(this, scene->Camera(), [question] { return question->isPreview || question->scene->IsOpenDialog(); },
                                                  m_onDrawId, [](CharacterIncorrectController5& controller) {
                                                      // Once decided, this callback takes the decision
                                                      // back. Only the flag and the sheet's display
                                                      // change; the stored reading stays until Delete or
                                                      // the next successful decide.
                                                      if (controller.m_isDecide) controller.SetDecided(false);
                                                  });
    CharacterIncorrect::ShowTitle(setupData, *scene, record.m_isKatakana);
    co_return ChoiceIndexResultDataCreator::Create(question->status, record, record.m_correctIndex, question->characters);
}

// The one place that changes m_isDecide, so that the flag and what the sheet shows stay in step.
void CharacterIncorrectController5::SetDecided(bool isDecide) {
    m_isDecide = isDecide;
    Sheet().ShowDecided(isDecide);
}

// Gives the first position of the character in the name, or -1 without a question or a match. With
// the characters ね and こ, "こ" gives 1 and "い" gives -1.
int CharacterIncorrectController5::IndexOf(const std::string& character) const {
    if (!m_question) return -1;
    const auto found = std::find(m_question->characters.begin(), m_question->characters.end(), character);
    return found == m_question->characters.end() ? -1 : static_cast<int>(found - m_question->characters.begin());
}

// Puts the result back to NONE, which makes CheckAsync return at once until something has been
// decided again.
void CharacterIncorrectController5::Delete() {
    m_drawResultType = HandwritingRecognitionResultType::NONE;
    m_drawResultCharacter.clear();
    if (m_question) MyProject_Text_TextExtensionMethods::MarkAsBlack(AsTexts(m_question->texts));
    SetDecided(false);
}

Platform::Task<> CharacterIncorrectController5::DecideAsync() {
    std::shared_ptr<WrittenQuestion> question = m_question;
    if (!question) co_return;
    Platform::Ref<CharacterIncorrectController5> self(this);
    const std::optional<HandwritingRecognition::HandwritingRecognitionResultData> result =
        co_await ReadWritingAsync(Sheet(), this, question->scene, question->record.m_correctCharacter, question->patterns);
    // Without a result nothing changes: the earlier reading, its colour and the decided state all
    // stay.
    if (!self || !result) co_return;
    m_drawResultType = result->ResultType();
    m_drawResultCharacter = result->Character().value_or("");
    // The whole name goes black first, so that at most one kana is aqua. If ね was read before and
    // こ now, ね loses its colour and こ gets it.
    MyProject_Text_TextExtensionMethods::MarkAsBlack(AsTexts(question->texts));
    const int index = IndexOf(m_drawResultCharacter);
    if (index >= 0) MyProject_Text_TextExtensionMethods::MarkAsAqua(question->texts[static_cast<size_t>(index)].Get());
    SetDecided(true);
    if (IWorkVoicePlayer* player = question->workVoicePlayer)
        if (auto voice = VoiceUtils::GetVoiceFileName(m_drawResultCharacter)) player->Play(*voice, true);
}

Platform::Task<> CharacterIncorrectController5::CheckAsync() {
    std::shared_ptr<WrittenQuestion> question = m_question;
    // Nothing is submitted without a usable reading. An empty or blank string has no character
    // outside the listed whitespace, so find_first_not_of gives npos and the task ends before taps
    // are blocked.
    if (!question || m_drawResultType == HandwritingRecognitionResultType::NONE ||
        m_drawResultCharacter.find_first_not_of(" \t\n") == std::string::npos)
        co_return;
    Platform::Ref<CharacterIncorrectController5> self(this);
    // Held in the coroutine's frame, so it lasts through the delay and the scene's Answer.
    auto block = TapBlocker::Block("CharacterIncorrectController5.Check");
    const int index = IndexOf(m_drawResultCharacter);
    // The judgement comes from the recognition result type alone; index only chooses the text to
    // animate and goes into the report.
    const ComprehensionTestAnswerResultType type =
        HandwritingRecognitionResultTypeToComprehensionTestAnswerResultTypeExtensionMethods::ToComprehensionTestAnswerResultTypeLenient(m_drawResultType);
    const bool isCorrect = ComprehensionTestAnswerResultTypeExtensionMethods::IsCorrect(type);
    if (IWorkVoicePlayer* player = question->workVoicePlayer) IWorkVoicePlayerExtensionMethods::PlayAnswerSe(*player, isCorrect);
    ComprehensionTestAnswerResultIconExtensionMethods::PlayAnswerResultIcon(this, type);
    // A reading that is not in the name has index -1: no text is animated, but the answer is still
    // reported with -1.
    if (index >= 0) {
        Platform::TextMesh* chosen = question->texts[static_cast<size_t>(index)].Get();
        TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(chosen, isCorrect);
        if (isCorrect) MyProject_Text_TextExtensionMethods::MarkAsRed(chosen);
    }
    co_await ComprehensionTestWorkUtils::DelayAnswerAsync(this, isCorrect);
    // The component can disappear during the delay; then no answer is sent.
    if (!self) co_return;
    co_await question->scene->Answer(type, ChoiceIndexResultDataCreator::Create(question->status, type, question->record, index), nullptr);
}

// Removes the binding made in SetupAsync, whose callback works on this component.
void CharacterIncorrectController5::OnDestroy() {
    Sheet().Unbind(m_onDrawId);
}

}  // namespace MyProject
