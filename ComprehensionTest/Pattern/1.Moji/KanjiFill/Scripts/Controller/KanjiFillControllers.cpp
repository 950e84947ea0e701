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

PLATFORM_REGISTER_COMPONENT(KanjiFillWordChoiceCore, KanjiFillWordChoiceCore);
PLATFORM_REGISTER_COMPONENT(KanjiFillControllerCore3, KanjiFillControllerCore3);
PLATFORM_REGISTER_COMPONENT(KanjiFillControllerCore5, KanjiFillControllerCore5);

struct Question3 {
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

void ShowWord(const WordTexts& texts, const KanjiWordMaster& word) {
    const std::vector<std::string>& characters = word.KanjiWordCharacters();
    for (size_t i = 0; i < texts.kanji.size() && i < characters.size(); ++i) {
        texts.kanji[i]->SetText(characters[i]);
        texts.ruby[i]->SetText(i < word.Rubies().size() ? word.Rubies()[i] : std::string());
    }
}

}  // namespace

// A word-choice question: the word of each button and how the answer goes to the scene (the record stays
// with the level).
struct WordRowQuestion {
    IComprehensionTestWorkScene* scene = nullptr;
    IWorkVoicePlayer* workVoicePlayer = nullptr;
    ComprehensionTestWorkPatternStatus status;
    // One per button; level 1's buttons all spell the one asked word.
    std::vector<const KanjiWordMaster*> words;
    int correctIndex = 0;
    std::function<ComprehensionTestResultPtr(bool isCorrect, int index)> makeResult;
    // Level 4 shows the tapped word whole when it is right.
    std::function<void(KanjiRubyChoiceButton*, int index)> onRight;
    bool isAnswered = false;
};

namespace {

template <class Record>
std::shared_ptr<WordRowQuestion> NewRowQuestion(const ComprehensionTestWorkPatternSetupData& setupData, const Record& record,
                                                std::vector<const KanjiWordMaster*> words) {
    if (!setupData.WorkScene()) throw Platform::ArgumentNullException("setupData.WorkScene");
    auto question = std::make_shared<WordRowQuestion>();
    question->scene = setupData.WorkScene();
    question->workVoicePlayer = question->scene->WorkVoicePlayer();
    question->status = setupData.Status();
    question->words = std::move(words);
    if (question->words.empty()) throw Platform::ArgumentException("record: no choices");
    for (const KanjiWordMaster* word : question->words)
        if (!word) throw Platform::ArgumentNullException("record: a choice without its word");
    question->correctIndex = record.m_correctIndex;
    if (record.m_kanjiRubyDatasArray.size() != question->words.size()) throw Platform::ArgumentException("one spelling per word");
    question->makeResult = [status = question->status, record](bool isCorrect, int index) -> ComprehensionTestResultPtr {
        return ChoiceIndexResultDataCreator::Create(status, isCorrect, record, index);
    };
    return question;
}

}  // namespace

Platform::Task<> KanjiFillWordChoiceCore::BuildAsync(std::shared_ptr<WordRowQuestion> question, const std::vector<KanjiRubyDatas>& spellings,
                                                     ChoiceQuestionFlow::Title title, bool oneWord) {
    Platform::Ref<KanjiFillWordChoiceCore> self(this);
    m_correctIndex = question->correctIndex;
    const int count = static_cast<int>(question->words.size());
    if (oneWord && !m_spriteRenderer) throw Platform::NullReferenceException("KanjiFillWordChoiceCore has no picture for its word");
    m_buttons = oneWord ? CloneExtensionMethods::CloneVerticalFromBottom(m_choiceButtonSource.Get(), count)
                        : CloneExtensionMethods::Clone(m_choiceButtonSource.Get(), count, m_layoutSpacing);
    std::vector<const Platform::Component*> targets(m_buttons.begin(), m_buttons.end());
    if (oneWord) {
        std::shared_ptr<Platform::Sprite> sprite = co_await ILoadableSpriteExtensionMethods::LoadSpriteAsync(*question->words.front(), this);
        if (!self) throw Platform::OperationCanceledException();
        SpriteRendererExtensionMethods::SetSpriteAndScale2(m_spriteRenderer.Get(), sprite);
    } else {
        std::vector<std::shared_ptr<Platform::Sprite>> sprites =
            co_await ILoadableSpriteExtensionMethods::LoadSpritesAsync(ILoadableSpriteExtensionMethods::AsLoadable(question->words), this);
        if (!self) throw Platform::OperationCanceledException();
        SetSpriteComponentExtensionMethods::SetSpriteAndScale2(targets, sprites);
    }
    for (int i = 0; i < count; ++i) {
        KanjiRubyChoiceButton* button = m_buttons[static_cast<size_t>(i)];
        button->Setup(spellings[static_cast<size_t>(i)]);
        // A picture with a background of its own needs no plate behind it.
        if (!oneWord) SetAlphaComponentExtensionMethods::SetAlpha2(button, question->words[static_cast<size_t>(i)]->HasBackground() ? 0.0f : 1.0f);
        ButtonEventExtensionMethods::SetOnClick2(button, [self, question, i] {
            if (self) self->AnswerAsync(question, i).Forget();
        });
    }
    NumberButtonExtensionMethods::SetColorAtRandom(targets);
    title.ShowSpokenBy(*question->scene, {}, {});
}

Platform::Task<> KanjiFillWordChoiceCore::AnswerAsync(std::shared_ptr<WordRowQuestion> question, int index) {
    // One answer per question: a tap that slips in beside the block changes nothing.
    if (question->isAnswered) co_return;
    question->isAnswered = true;
    auto block = TapBlocker::Block("KanjiFill.WordChoice.Answer");
    const bool isCorrect = index == question->correctIndex;
    if (IWorkVoicePlayer* player = question->workVoicePlayer) IWorkVoicePlayerExtensionMethods::PlayAnswerSe(*player, isCorrect);
    KanjiRubyChoiceButton* button = m_buttons.at(static_cast<size_t>(index));
    ComprehensionTestAnswerResultIconExtensionMethods::PlayAnswerResultIcon(button, isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrectAll(button, isCorrect);
    // The one word's picture answers too.
    if (Platform::SpriteRenderer* picture = m_spriteRenderer.Get()) TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(picture, isCorrect);
    if (isCorrect && question->onRight) question->onRight(button, index);
    if (IWorkVoicePlayer* player = question->workVoicePlayer)
        co_await IWorkVoicePlayerExtensionMethods::PlayAndWaitIfAsync(*player, isCorrect, question->words[static_cast<size_t>(index)]->VoiceFileName(), true);
    co_await ComprehensionTestWorkUtils::DelayAnswerAsync(this, isCorrect);
    co_await question->scene->Answer(isCorrect, question->makeResult(isCorrect, index), nullptr);
}

Platform::Task<ComprehensionTestWorkPatternSetupReturnData> KanjiFillWordChoiceCore::SetupAsync(ComprehensionTestWorkPatternSetupData setupData, SetupData1 record) {
    // Every spelling is of the one asked word.
    std::shared_ptr<WordRowQuestion> question =
        NewRowQuestion(setupData, record, std::vector<const KanjiWordMaster*>(record.m_kanjiRubyDatasArray.size(), record.m_kanjiWordMaster));
    co_await BuildAsync(question, record.m_kanjiRubyDatasArray, ChoiceQuestionFlow::RowTitle(setupData), true);
    co_return ChoiceIndexResultDataCreator::Create(question->status, record, record.m_correctIndex, static_cast<int>(question->words.size()));
}

Platform::Task<ComprehensionTestWorkPatternSetupReturnData> KanjiFillWordChoiceCore::SetupAsync(ComprehensionTestWorkPatternSetupData setupData, SetupData2 record) {
    std::shared_ptr<WordRowQuestion> question = NewRowQuestion(setupData, record, record.m_choiceKanjiWordMasters);
    co_await BuildAsync(question, record.m_kanjiRubyDatasArray, ChoiceQuestionFlow::RowTitle(setupData), false);
    co_return ChoiceIndexResultDataCreator::Create(question->status, record, record.m_correctIndex, static_cast<int>(question->words.size()));
}

Platform::Task<ComprehensionTestWorkPatternSetupReturnData> KanjiFillWordChoiceCore::SetupAsync(ComprehensionTestWorkPatternSetupData setupData, SetupData4 record) {
    std::shared_ptr<WordRowQuestion> question = NewRowQuestion(setupData, record, record.m_choiceKanjiWordMasters);
    if (record.m_correctIndex < 0 || record.m_correctIndex >= static_cast<int>(record.m_hideCharacters.size()))
        throw Platform::ArgumentOutOfRangeException("record.m_correctIndex");
    const ChoiceQuestionFlow::Title title = ChoiceQuestionFlow::RowTitle(setupData);
    if (Platform::TextMesh* sample = m_sampleCharacterText.Get()) sample->SetText(record.m_hideCharacters[static_cast<size_t>(record.m_correctIndex)]);
    question->onRight = [words = question->words](KanjiRubyChoiceButton* button, int index) {
        button->Setup(words[static_cast<size_t>(index)]->KanjiRubyDatas());
    };
    co_await BuildAsync(question, record.m_kanjiRubyDatasArray, title, false);
    co_return ChoiceIndexResultDataCreator::Create(question->status, record, record.m_correctIndex, static_cast<int>(question->words.size()));
}

namespace {

// The level's record drawn from its row, then shown on the screen.
template <class Record, class Screen>
Platform::Task<ComprehensionTestWorkPatternSetupReturnData> DrawAndSetupAsync(Screen& screen, ComprehensionTestWorkPatternSetupData setupData) {
    Record record = DrawFromRow<Record>(setupData);
    co_return co_await screen.SetupAsync(std::move(setupData), std::move(record));
}

}  // namespace

Platform::Task<ComprehensionTestWorkPatternSetupReturnData> KanjiFillWordChoiceCore::SetupAsync(ComprehensionTestWorkPatternSetupData setupData) {
    const WorkRow& row = setupData.Row();
    if (row.Is("question", "spelling")) return DrawAndSetupAsync<SetupData1>(*this, std::move(setupData));
    if (row.Is("question", "written")) return DrawAndSetupAsync<SetupData2>(*this, std::move(setupData));
    return DrawAndSetupAsync<SetupData4>(*this, std::move(setupData));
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
    Platform::Ref<KanjiFillControllerCore3> self(this);
    auto question = std::make_shared<Question3>();
    question->scene = setupData.WorkScene();
    question->workVoicePlayer = question->scene->WorkVoicePlayer();
    question->status = setupData.Status();
    question->record = record;
    m_correctIndex = record.m_correctIndex;
    if (!m_rubyTextSource || !m_characterTextSource || !m_choiceButtonSource) throw Platform::NullReferenceException("KanjiFillControllerCore3 has no text or button template");
    const WordTexts texts = LayOutWord(m_characterTextSource.Get(), m_rubyTextSource.Get(), characters);
    const std::vector<Platform::TextMesh*>& kanjiTexts = texts.kanji;
    const std::vector<Platform::TextMesh*>& rubyTexts = texts.ruby;
    const int count = static_cast<int>(record.m_choiceCharacters.size());
    m_buttons = CloneExtensionMethods::CloneVerticalFromBottom(m_choiceButtonSource.Get(), count);
    const auto hide = static_cast<size_t>(record.m_hideIndex);
    m_hiddenText = kanjiTexts[hide];
    m_hiddenRubyText = rubyTexts[hide];
    std::shared_ptr<Platform::Sprite> sprite = co_await ILoadableSpriteExtensionMethods::LoadSpriteAsync(word, this);
    if (!self) throw Platform::OperationCanceledException();
    SpriteRendererExtensionMethods::SetSpriteAndScale2(m_spriteRenderer.Get(), sprite);
    ShowWord(texts, word);
    if (Platform::Node* circle = m_circleText.Get()) {
        glm::vec3 at = circle->LocalPosition();
        at.x = m_hiddenText->GetNode()->LocalPosition().x;
        at.y = m_hiddenText->GetNode()->LocalPosition().y;
        circle->SetLocalPosition(at);
    }
    Sorvel::ComponentExtensionMethods::SetLocalScale0(m_hiddenText.Get());
    std::vector<const Platform::Component*> targets(m_buttons.begin(), m_buttons.end());
    SetTextComponentExtensionMethods::SetText2(targets, record.m_choiceCharacters);
    for (int i = 0; i < count; ++i)
        ButtonEventExtensionMethods::SetOnClick2(m_buttons[static_cast<size_t>(i)], [self, question, i] {
            if (self) self->AnswerAsync(question, i).Forget();
        });
    NumberButtonExtensionMethods::SetColorAtRandom(targets);
    title.ShowSpokenBy(*question->scene, {}, {});
    co_return ChoiceIndexResultDataCreator::Create(question->status, record, record.m_correctIndex, count);
}

Platform::Task<> KanjiFillControllerCore3::AnswerAsync(std::shared_ptr<Question3> question, int index) {
    if (question->isAnswered) co_return;
    question->isAnswered = true;
    auto block = TapBlocker::Block("KanjiFillControllerCore3.Answer");
    const bool isCorrect = index == question->record.m_correctIndex;
    if (IWorkVoicePlayer* player = question->workVoicePlayer) IWorkVoicePlayerExtensionMethods::PlayAnswerSe(*player, isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(m_spriteRenderer.Get(), isCorrect);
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
    if (IWorkVoicePlayer* player = question->workVoicePlayer)
        co_await IWorkVoicePlayerExtensionMethods::PlayAndWaitIfAsync(*player, isCorrect, question->record.m_kanjiWordMaster->VoiceFileName(), true);
    co_await ComprehensionTestWorkUtils::DelayAnswerAsync(this, isCorrect);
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
    if (!m_rubyTextSource || !m_characterTextSource || !m_choiceCharacterTextSource || !m_coreController || !m_circleTextController)
        throw Platform::NullReferenceException("KanjiFillControllerCore5 has no text template, write core or circle");
    const ChoiceQuestionFlow::Title title = ChoiceQuestionFlow::RowTitle(setupData, record.m_choiceCharacters.size() == 2 ? "two" : "many");
    Platform::Ref<KanjiFillControllerCore5> self(this);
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
    const int correctIndex = record.m_correctIndex;
    std::string correct = record.m_correctCharacter;
    std::vector<std::string> choices = record.m_choiceCharacters;
    co_return co_await m_coreController->SetupAsync(std::move(setupData), std::move(record), correctIndex, std::move(correct), std::move(choices), true);
}

}  // namespace MyProject::KanjiFill
