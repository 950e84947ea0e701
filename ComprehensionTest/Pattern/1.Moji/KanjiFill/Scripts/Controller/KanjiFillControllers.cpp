/*
 * Turns drawn records into questions on the screen. The word-button levels map their record types
 * onto one question type that another controller shows. Each circle screen draws its record in one
 * SetupAsync and shows it in a second, which checks the record, clones the text templates, waits
 * for the picture and only then fills in the texts. One screen wires its buttons to AnswerAsync,
 * which plays the feedback and reports to the scene; the other hands its record to a write core.
 * The picture load suspends, so both test their self reference before touching members again.
 */
#include "ComprehensionTest/Pattern/1.Moji/KanjiFill/Scripts/Controller/KanjiFillControllers.h"
#include <functional>
#include <utility>
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/KanjiWordMaster.h"
#include "Base/Scenes/ComprehensionTest/Common/ChoiceIndexResultData.h"
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestWorkUtils.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEventExtensionMethods.h"
#include "Base/Scripts/UI/CharTween/IWorkVoicePlayer.h"
#include "Base/Scripts/UI/Sprite/SpriteRendererExtensionMethods.h"
#include "Base/Scripts/Work/Audio/IWorkVoicePlayerExtensionMethods.h"
#include "ComprehensionTest/Common/Misc/ComprehensionTestAnswerResultIconExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/Sprite.h"
#include "Work/Scripts/Common/Common/Component/NumberButton/NumberButton.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/ComponentExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Base/Scripts/UI/Setter/SetAlphaComponent.h"
#include "Work/Scripts/Common/Common/Tween/SetSpriteComponent/SetSpriteComponent.h"
#include "Work/Scripts/Common/Common/Tween/SetTextComponent/SetTextComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenScaleOneShot0To1/TweenScaleOneShot0To1.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"

namespace MyProject::KanjiFill {

PLATFORM_REGISTER_COMPONENT(WordChoiceDrawer, KanjiFillWordChoiceDrawer);
PLATFORM_REGISTER_COMPONENT(KanjiFillControllerCore3, KanjiFillControllerCore3);
PLATFORM_REGISTER_COMPONENT(KanjiFillControllerCore5, KanjiFillControllerCore5);

// One question's state, shared by the click handlers and the running AnswerAsync, which go on
// after SetupAsync has returned. The handlers hold the same object, so a tap on one button closes
// the others too.
struct Question3 {
    // Both pointers are borrowed. SetupAsync refuses a null scene, so AnswerAsync uses it
    // untested; the voice player may be null and is tested before each use.
    IComprehensionTestWorkScene* scene = nullptr;
    IWorkVoicePlayer* workVoicePlayer = nullptr;
    ComprehensionTestWorkPatternStatus status;
    SetupData3 record;
    bool isAnswered = false;
};

namespace {

// The circle screens' word: one kanji text per character in a centred row, each reading over its kanji.
struct WordTexts {
    std::vector<Platform::TextMesh*> kanji;
    std::vector<Platform::TextMesh*> ruby;
};

// Index i means the same character in both lists, which ShowWord and the screens rely on. The
// reading template's local y is an offset from the kanji: with the template at 0.8 and a kanji at
// (1.5, 2), the reading goes to (1.5, 2.8).
WordTexts LayOutWord(Platform::TextMesh* characterSource, Platform::TextMesh* rubySource, const std::vector<std::string>& characters) {
    // The readings take the kanji row's places at their template's height.
    const float rubyHeight = rubySource->GetNode()->LocalPosition().y;
    WordTexts texts{CloneExtensionMethods::CloneHorizontal(characterSource, characters), CloneExtensionMethods::Clone(rubySource, static_cast<int>(characters.size()))};
    for (size_t i = 0; i < texts.ruby.size(); ++i) {
        glm::vec3 at = texts.kanji[i]->GetNode()->LocalPosition();
        at.y += rubyHeight;
        texts.ruby[i]->GetNode()->SetLocalPosition(at);
    }
    return texts;
}

// A word with fewer readings than characters still writes each reading text: with three characters
// and two readings, the third gets an empty string instead of keeping what its clone held.
void ShowWord(const WordTexts& texts, const KanjiWordMaster& word) {
    const std::vector<std::string>& characters = word.KanjiWordCharacters();
    for (size_t i = 0; i < texts.kanji.size() && i < characters.size(); ++i) {
        texts.kanji[i]->SetText(characters[i]);
        texts.ruby[i]->SetText(i < word.Rubies().size() ? word.Rubies()[i] : std::string());
    }
}

}  // namespace

namespace {

// The level's record drawn from its row, then shown on the screen.
template <class Record, class Screen>
Platform::Task<ComprehensionTestWorkPatternSetupReturnData> DrawAndSetupAsync(Screen& screen, ComprehensionTestWorkPatternSetupData setupData) {
    // Drawn in a statement of its own because the next one moves setupData away; within a single
    // call the order of the move and the draw would not be fixed.
    Record record = DrawFromRow<Record>(setupData);
    co_return co_await screen.SetupAsync(std::move(setupData), std::move(record));
}

}  // namespace

// Three record types end in one question type. A row whose "question" is neither of the named
// values takes the last branch.
KanjiWordChoice::Question WordChoiceDrawer::CreateKanjiWordChoice(const ComprehensionTestWorkPatternSetupData& setupData) const {
    const WorkRow& row = setupData.Row();
    KanjiWordChoice::Question question;
    if (row.Is("question", "spelling")) {
        // Every spelling is of the one asked word.
        const SetupData1 record = DrawFromRow<SetupData1>(setupData);
        const int count = static_cast<int>(record.m_kanjiRubyDatasArray.size());
        question = ChoiceRecord::Make<KanjiWordChoice::Question>(record, record.m_correctIndex, count);
        // The one word is repeated to keep words as long as spellings: three spellings give three
        // equal pointers, so a choice index finds its word here too.
        question.words.assign(record.m_kanjiRubyDatasArray.size(), record.m_kanjiWordMaster);
        question.spellings = record.m_kanjiRubyDatasArray;
        question.isOneWord = true;
    } else if (row.Is("question", "written")) {
        const SetupData2 record = DrawFromRow<SetupData2>(setupData);
        question = ChoiceRecord::Make<KanjiWordChoice::Question>(record, record.m_correctIndex, static_cast<int>(record.m_choiceKanjiWordMasters.size()));
        question.words = record.m_choiceKanjiWordMasters;
        question.spellings = record.m_kanjiRubyDatasArray;
    } else {
        const SetupData4 record = DrawFromRow<SetupData4>(setupData);
        if (record.m_correctIndex < 0 || record.m_correctIndex >= static_cast<int>(record.m_hideCharacters.size()))
            throw Platform::ArgumentOutOfRangeException("record.m_correctIndex");
        question = ChoiceRecord::Make<KanjiWordChoice::Question>(record, record.m_correctIndex, static_cast<int>(record.m_choiceKanjiWordMasters.size()));
        question.words = record.m_choiceKanjiWordMasters;
        question.spellings = record.m_kanjiRubyDatasArray;
        // The sample is the right word's hidden kanji: with hidden characters a, b, c and correct
        // index 1, it is b. The index reads this list, so the test above is against its size and
        // not the number of words.
        question.sample = record.m_hideCharacters[static_cast<size_t>(record.m_correctIndex)];
        question.isWholeWhenRight = true;
    }
    return question;
}

Platform::Task<ComprehensionTestWorkPatternSetupReturnData> KanjiFillControllerCore3::SetupAsync(ComprehensionTestWorkPatternSetupData setupData) {
    return DrawAndSetupAsync<SetupData3>(*this, std::move(setupData));
}
Platform::Task<ComprehensionTestWorkPatternSetupReturnData> KanjiFillControllerCore5::SetupAsync(ComprehensionTestWorkPatternSetupData setupData) {
    return DrawAndSetupAsync<SetupData5>(*this, std::move(setupData));
}

Platform::Task<ComprehensionTestWorkPatternSetupReturnData> KanjiFillControllerCore3::SetupAsync(ComprehensionTestWorkPatternSetupData setupData, SetupData3 record) {
    if (!setupData.WorkScene()) throw Platform::ArgumentNullException("setupData.WorkScene");
    if (!record.m_kanjiWordMaster) throw Platform::ArgumentNullException("record.m_kanjiWordMaster");
    const KanjiWordMaster& word = *record.m_kanjiWordMaster;
    const std::vector<std::string>& characters = word.KanjiWordCharacters();
    if (record.m_hideIndex < 0 || record.m_hideIndex >= static_cast<int>(characters.size())) throw Platform::ArgumentOutOfRangeException("record.m_hideIndex");
    const ChoiceQuestionFlow::Title title = ChoiceQuestionFlow::RowTitle(setupData);
    // A Ref can be tested after its object is gone, which a raw this pointer cannot. The click
    // handlers carry copies of it.
    Platform::Ref<KanjiFillControllerCore3> self(this);
    auto question = std::make_shared<Question3>();
    question->scene = setupData.WorkScene();
    question->workVoicePlayer = question->scene->WorkVoicePlayer();
    question->status = setupData.Status();
    // A copy, since taps arrive after this coroutine and its own record have ended.
    question->record = record;
    m_correctIndex = record.m_correctIndex;
    // Only the templates to be cloned are required. The circle is not listed because it is tested
    // wherever it is used, and the question works without it.
    if (!m_rubyTextSource || !m_characterTextSource || !m_choiceButtonSource) throw Platform::NullReferenceException("KanjiFillControllerCore3 has no text or button template");
    const WordTexts texts = LayOutWord(m_characterTextSource.Get(), m_rubyTextSource.Get(), characters);
    const std::vector<Platform::TextMesh*>& kanjiTexts = texts.kanji;
    const std::vector<Platform::TextMesh*>& rubyTexts = texts.ruby;
    const int count = static_cast<int>(record.m_choiceCharacters.size());
    // One button per choice character, so button, label and click index share one numbering.
    m_buttons = CloneExtensionMethods::CloneVerticalFromBottom(m_choiceButtonSource.Get(), count);
    const auto hide = static_cast<size_t>(record.m_hideIndex);
    m_hiddenText = kanjiTexts[hide];
    m_hiddenRubyText = rubyTexts[hide];
    std::shared_ptr<Platform::Sprite> sprite = co_await ILoadableSpriteExtensionMethods::LoadSpriteAsync(word, this);
    // The screen may have been destroyed during the load. Members are used from here on, so this
    // test has to come first.
    if (!self) throw Platform::OperationCanceledException();
    SpriteRendererExtensionMethods::SetSpriteAndScale2(m_spriteRenderer.Get(), sprite);
    ShowWord(texts, word);
    // The circle takes the hidden kanji's x and y but keeps its own z: with the kanji at (0.6,
    // 1.2) and the circle at depth -0.1, it goes to (0.6, 1.2, -0.1).
    if (Platform::Node* circle = m_circleText.Get()) {
        glm::vec3 at = circle->LocalPosition();
        at.x = m_hiddenText->GetNode()->LocalPosition().x;
        at.y = m_hiddenText->GetNode()->LocalPosition().y;
        circle->SetLocalPosition(at);
    }
    // The text already holds the right kanji; its zero scale alone hides it, until AnswerAsync
    // grows it on a right tap. Its reading is left visible.
    Sorvel::ComponentExtensionMethods::SetLocalScale0(m_hiddenText.Get());
    std::vector<const Platform::Component*> targets(m_buttons.begin(), m_buttons.end());
    SetTextComponentExtensionMethods::SetText2(targets, record.m_choiceCharacters);
    // Each handler copies its own i, as the loop variable is gone by the time of a tap, and shares
    // question, which stays alive as long as a handler holds it.
    for (int i = 0; i < count; ++i)
        ButtonEventExtensionMethods::SetOnClick2(m_buttons[static_cast<size_t>(i)], [self, question, i] {
            if (self) self->AnswerAsync(question, i).Forget();
        });
    NumberButtonExtensionMethods::SetColorAtRandom(targets);
    title.ShowSpokenBy(*question->scene, {}, {});
    co_return ChoiceIndexResultDataCreator::Create(question->status, record, record.m_correctIndex, count);
}

// Takes the shared question by value so that the coroutine keeps it alive through its waits. The
// effects start first, then come the voice and the pause, and the scene is told last, since it
// should not move on before the feedback has played.
Platform::Task<> KanjiFillControllerCore3::AnswerAsync(std::shared_ptr<Question3> question, int index) {
    // The flag is tested and set before the first co_await, so a second tap leaves at once, with
    // no sound and no second report.
    if (question->isAnswered) co_return;
    question->isAnswered = true;
    // Held in a local, so it lasts through the voice, the pause and the scene's Answer.
    auto block = TapBlocker::Block("KanjiFillControllerCore3.Answer");
    const bool isCorrect = index == question->record.m_correctIndex;
    if (IWorkVoicePlayer* player = question->workVoicePlayer) IWorkVoicePlayerExtensionMethods::PlayAnswerSe(*player, isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(m_spriteRenderer.Get(), isCorrect);
    // The circle makes way for the kanji only after a right tap; after a wrong one it stays over
    // the still hidden kanji.
    if (Platform::Node* circle = m_circleText.Get(); circle && isCorrect) circle->SetActive(false);
    if (Platform::TextMesh* ruby = m_hiddenRubyText.Get()) TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(ruby, isCorrect);
    if (Platform::TextMesh* hidden = m_hiddenText.Get()) {
        TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(hidden, isCorrect);
        TweenScaleOneShot0To1ExtensionMethods::PlayScaleOneShot0To1If(hidden, isCorrect);
        SetColorComponentExtensionMethods::MarkAsRed2If(hidden, isCorrect);
    }
    const Platform::Component* button = m_buttons.at(static_cast<size_t>(index));
    ComprehensionTestAnswerResultIconExtensionMethods::PlayAnswerResultIcon(button, isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(button, isCorrect);
    // SetupAsync refused a null word, so the file name can be read for either outcome; isCorrect
    // is the condition for playing it.
    if (IWorkVoicePlayer* player = question->workVoicePlayer)
        co_await IWorkVoicePlayerExtensionMethods::PlayAndWaitIfAsync(*player, isCorrect, question->record.m_kanjiWordMaster->VoiceFileName(), true);
    co_await ComprehensionTestWorkUtils::DelayAnswerAsync(this, isCorrect);
    // The result stores the tapped index, not the correct one; the result cell reads it back to
    // show what was chosen.
    co_await question->scene->Answer(isCorrect, ChoiceIndexResultDataCreator::Create(question->status, isCorrect, question->record, index), nullptr);
}

Platform::Task<ComprehensionTestWorkPatternSetupReturnData> KanjiFillControllerCore5::SetupAsync(ComprehensionTestWorkPatternSetupData setupData, SetupData5 record) {
    IComprehensionTestWorkScene* scene = setupData.WorkScene();
    if (!scene) throw Platform::ArgumentNullException("setupData.WorkScene");
    if (!record.m_patternMaster) throw Platform::ArgumentNullException("record.m_patternMaster");
    const KanjiWordMaster& word = *record.m_patternMaster;
    const std::vector<std::string>& characters = word.KanjiWordCharacters();
    if (record.m_hideIndex < 0 || record.m_hideIndex >= static_cast<int>(characters.size())) throw Platform::ArgumentOutOfRangeException("record.m_hideIndex");
    if (record.m_correctIndex < 0 || record.m_correctIndex >= static_cast<int>(record.m_choiceCharacters.size()))
        throw Platform::ArgumentOutOfRangeException("record.m_correctIndex");
    // Unlike on level 3, the circle is required: it is set up below without a further test.
    if (!m_rubyTextSource || !m_characterTextSource || !m_choiceCharacterTextSource || !m_coreController || !m_circleTextController)
        throw Platform::NullReferenceException("KanjiFillControllerCore5 has no text template, write core or circle");
    // Exactly two candidates give "two"; another count, say four, gives "many".
    const ChoiceQuestionFlow::Title title = ChoiceQuestionFlow::RowTitle(setupData, record.m_choiceCharacters.size() == 2 ? "two" : "many");
    Platform::Ref<KanjiFillControllerCore5> self(this);
    // A copy for Record(), because record itself is moved into the write core at the end.
    m_record = record;
    const WordTexts texts = LayOutWord(m_characterTextSource.Get(), m_rubyTextSource.Get(), characters);
    m_choiceTexts = CloneExtensionMethods::CloneVertical(m_choiceCharacterTextSource.Get(), record.m_choiceCharacters);
    m_hiddenText = texts.kanji[static_cast<size_t>(record.m_hideIndex)];
    std::shared_ptr<Platform::Sprite> sprite = co_await ILoadableSpriteExtensionMethods::LoadSpriteAsync(word, this);
    if (!self) throw Platform::OperationCanceledException();
    SpriteRendererExtensionMethods::SetSpriteAndScale2(m_spriteRenderer.Get(), sprite);
    ShowWord(texts, word);
    for (size_t i = 0; i < m_choiceTexts.size(); ++i) m_choiceTexts[i]->SetText(record.m_choiceCharacters[i]);
    // The circle and the hidden kanji follow the write core's signals from its set-up on.
    m_circleTextController->Setup(m_hiddenText.Get());
    title.ShowSpokenBy(*scene, {}, {});
    // These are taken out first because the call below moves record. Arguments are evaluated in no
    // fixed order, so reading its fields there could find them already emptied.
    const int correctIndex = record.m_correctIndex;
    std::string correct = record.m_correctCharacter;
    std::vector<std::string> choices = record.m_choiceCharacters;
    co_return co_await m_coreController->SetupAsync(std::move(setupData), std::move(record), correctIndex, std::move(correct), std::move(choices), true);
}

}  // namespace MyProject::KanjiFill
