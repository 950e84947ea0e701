/*
 * Runs a question answered by handwriting: setup loads the recognition patterns and binds the
 * sheet, deciding reads the strokes, and checking judges and reports. The steps meet in the shared
 * Question and in m_resultType and m_choiceCharacter, which DecideAsync fills, Delete clears and
 * CheckAsync reads. Delete, decide and check each send a broker signal first and then call the
 * optional handler given at setup. The coroutines hold the Question by shared pointer and test a
 * reference to the component after an await, before touching its members.
 */
#include "ComprehensionTest/Common/Controller/WriteFillControllerCore1.h"
#include <algorithm>
#include <span>
#include <utility>
#include "Base/Scripts/Work/Rows/WorkTexts.h"
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestWorkUtils.h"
#include "Base/Scenes/ComprehensionTest/Common/IComprehensionTestWorkScene.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Master/KanaWorkMaster/Master/Generated/Scripts/Runtime/KanaCharacterMasters.h"
#include "Base/Scripts/MyProject.MojiDevTool/Data/WorkHandwritingRecognitionPatternData.h"
#include "Base/Scripts/MyProject.MojiDevTool/Data/WorkHandwritingRecognitionPatternMasterExtensionMethods.h"
#include "Base/Scripts/MyProject.MojiDevTool/HandwritingNumberMatching.h"
#include "Base/Scripts/MyProject.MojiDevTool/HandwritingRecognitionMatching.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/UI/CharTween/IWorkVoicePlayer.h"
#include "Base/Scripts/Work/Audio/IWorkVoicePlayerExtensionMethods.h"
#include "ComprehensionTest/Common/Misc/ComprehensionTestAnswerResultIconExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/MessageBroker/MessageBroker.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/Utils/StringExtensionMethods.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(WriteFillControllerCore1, WriteFillControllerCore1);

namespace {

bool IsNumberOfDigits(const std::string& text) {
    // "12" gives true. "7" is too short and gives false, so it is matched against the choices like
    // any other character.
    return text.size() > 1 && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::vector<std::string> Digits() {
    std::vector<std::string> digits;
    for (char c = '0'; c <= '9'; ++c) digits.emplace_back(1, c);
    return digits;
}

// Every place may hold any digit, so a number that is no candidate reads as itself (index -1). Writing
// with fewer digits than asked is read as one digit: shown as written, judged wrong.
HandwritingRecognition::HandwritingRecognitionResultData ReadNumber(const std::string& number, std::span<const MojiDevTool::StrokePoint> strokes,
                                                                    const std::vector<DrawNumber::WorkHandwritingRecognitionPatternData>& digits) {
    // For "12" this makes two places, each with all ten digits' patterns. If that match yields no
    // character, the strokes are matched once more as a single digit: a lone 7 comes back as
    // ERROR_MATCHING with "7", whatever type the second match itself gave.
    const std::vector<std::vector<DrawNumber::WorkHandwritingRecognitionPatternData>> places(number.size(), digits);
    auto result = HandwritingRecognition::HandwritingNumberMatching::Play(number, strokes, places);
    if (result.Character()) return result;
    const auto single = HandwritingRecognition::HandwritingRecognitionMatching::Play(number, strokes, digits);
    return HandwritingRecognition::HandwritingRecognitionResultData(HandwritingRecognitionResultType::ERROR_MATCHING, single.Character());
}

}  // namespace

// What the setup and the three buttons share for one question.
struct WriteFillControllerCore1::Question {
    IComprehensionTestWorkScene* scene = nullptr;
    IWorkVoicePlayer* workVoicePlayer = nullptr;
    ComprehensionTestWorkPatternStatus status;
    bool isPreview = false;
    std::string correctCharacter;
    std::vector<std::string> choiceCharacters;
    std::vector<DrawNumber::WorkHandwritingRecognitionPatternData> patterns;
    // A number of several digits: patterns holds the ten digits, read at every place.
    bool isNumber = false;
    bool isSkipVoice = false;
    OnDeleteDelegate onDelete;
    OnDecideDelegate onDecide;
    OnAnswerDelegate onAnswer;
    // Called without a test for emptiness when the answer is reported, so setup must be given a
    // callable one; the three handlers above may be empty.
    ResultMaker makeResult;
    bool isDecide = false;
};

std::string WriteFillControllerCore1::DefaultTitleText(const std::vector<std::string>& choiceCharacters) {
    return WorkTexts::Shipped("write_fill.title_head").text + StringExtensionMethods::ToRedQuotedString(choiceCharacters) +
           WorkTexts::Shipped("write_fill.title_tail").text;
}

void WriteFillControllerCore1::SetDefaultTitleText(const ComprehensionTestWorkPatternSetupData& setupData, const std::vector<std::string>& choiceCharacters) {
    // The voices go in reading order: head, characters, tail. A character without a voice file is
    // still shown in the title, so three choices with one unvoiced give four voices.
    std::vector<std::string> voices{WorkTexts::Shipped("write_fill.title_head").voice};
    for (const std::string& character : choiceCharacters)
        if (auto voice = VoiceUtils::GetVoiceFileName(character)) voices.push_back(*voice);
    voices.push_back(WorkTexts::Shipped("write_fill.title_tail").voice);
    if (IComprehensionTestWorkScene* scene = setupData.WorkScene()) scene->SetTitleText(DefaultTitleText(choiceCharacters), voices);
}

Platform::Task<ComprehensionTestWorkPatternSetupReturnData> WriteFillControllerCore1::SetupCoreAsync(
    ComprehensionTestWorkPatternSetupData setupData, ResultMaker makeResult, ComprehensionTestWorkPatternSetupReturnData forced, std::string correctCharacter,
    std::vector<std::string> choiceCharacters, bool isSkipVoice, OnDeleteDelegate onDelete, OnDecideDelegate onDecide, OnAnswerDelegate onAnswer) {
    Platform::Ref<WriteFillControllerCore1> self(this);
    auto question = std::make_shared<Question>();
    question->correctCharacter = std::move(correctCharacter);
    question->choiceCharacters = std::move(choiceCharacters);
    question->isSkipVoice = isSkipVoice;
    question->onDelete = std::move(onDelete);
    question->onDecide = std::move(onDecide);
    question->onAnswer = std::move(onAnswer);
    question->makeResult = std::move(makeResult);
    m_question = question;
    Sorvel::MessageBroker::Send(SetupSignal{});

    question->scene = setupData.WorkScene();
    if (!question->scene) throw Platform::ArgumentNullException("setupData.WorkScene");
    question->workVoicePlayer = question->scene->WorkVoicePlayer();
    question->status = setupData.Status();
    question->isPreview = question->scene->IsPreview();

    question->isNumber = IsNumberOfDigits(question->correctCharacter);
    // A copy goes to the loader, since IndexOf still needs choiceCharacters afterwards. A number
    // takes all ten digits, because a wrong answer may hold digits that no choice has.
    std::vector<std::string> characters = question->isNumber ? Digits() : question->choiceCharacters;
    question->patterns = co_await DrawNumber::WorkHandwritingRecognitionPatternMasterExtensionMethods::CreateDatas(
        WorkHandwritingRecognitionPatternMasterTable::All(), this, std::move(characters));
    // The component may be destroyed while the patterns load; the caller then gets a cancellation
    // instead of setup data, and nothing below runs.
    if (!self) throw Platform::OperationCanceledException();

    SetDecided(false);
    // The first callback tells whether drawing is refused, and a destroyed component counts as
    // refusing. Drawing again returns the sheet to undecided, so changed writing has to be decided
    // anew before the check button is shown.
    Sheet().BindTo<WriteFillControllerCore1>(
        this, question->scene->Camera(), [self, question] { return !self || self->m_isAnswered || question->isPreview || question->scene->IsOpenDialog(); },
        m_onDrawId, [](WriteFillControllerCore1& core) { core.SetDecided(false); });
    co_return forced;
}

bool WriteFillControllerCore1::IsDecided() const { return m_question && m_question->isDecide; }

void WriteFillControllerCore1::SetDecided(bool isDecide) {
    if (m_question) m_question->isDecide = isDecide;
    Sheet().ShowDecided(isDecide);
}

int WriteFillControllerCore1::IndexOf(const std::string& character) const {
    // The first match wins when a choice occurs twice. With choices "3" and "8", "8" gives 1 and
    // "5" gives -1.
    if (!m_question) return -1;
    const auto& choices = m_question->choiceCharacters;
    for (size_t i = 0; i < choices.size(); ++i)
        if (choices[i] == character) return static_cast<int>(i);
    return -1;
}

void WriteFillControllerCore1::Delete() {
    // With the type and text reset, CheckAsync returns at its guard until the next decision.
    m_resultType = HandwritingRecognitionResultType::NONE;
    m_choiceCharacter.clear();
    Sorvel::MessageBroker::Send(DeleteSignal{});
    if (m_question && m_question->onDelete) m_question->onDelete();
    if (IsDecided()) SetDecided(false);
}

Platform::Task<> WriteFillControllerCore1::DecideAsync() {
    // This copy keeps the patterns alive while ReadWritingAsync holds only a view of them, even if
    // a new setup replaces m_question meanwhile.
    std::shared_ptr<Question> question = m_question;
    if (!question) co_return;
    Platform::Ref<WriteFillControllerCore1> self(this);
    std::optional<HandwritingRecognition::HandwritingRecognitionResultData> result;
    if (question->isNumber) {
        WritingJudge judge = [question](std::span<const MojiDevTool::StrokePoint> strokes) {
            return ReadNumber(question->correctCharacter, strokes, question->patterns);
        };
        result = co_await ReadWritingAsync(Sheet(), this, question->scene, question->correctCharacter, std::move(judge));
    } else {
        result = co_await ReadWritingAsync(Sheet(), this, question->scene, question->correctCharacter, question->patterns);
    }
    // Without a result the earlier decision stays as it was and no signal goes out.
    if (!self || !result) co_return;
    const std::string character = result->Character().value_or("");
    m_resultType = result->ResultType();
    m_choiceCharacter = character;
    const OnDecideData data{IndexOf(character), character};
    Sorvel::MessageBroker::Send(DecideSignal{data});
    if (question->onDecide) question->onDecide(data);
    // Set after the signal and the handler, so IsDecided still tells the earlier state while they
    // run.
    SetDecided(true);
    if (IWorkVoicePlayer* player = question->workVoicePlayer) {
        // Earlier speech is stopped even when the question skips its voice. The new voice is not
        // awaited, so deciding ends while it may still be playing.
        player->Stop();
        if (!question->isSkipVoice)
            if (auto voice = VoiceUtils::GetVoiceFileName(character)) player->PlayAsync(*voice, true).Forget();
    }
}

Platform::Task<> WriteFillControllerCore1::CheckAsync() {
    std::shared_ptr<Question> question = m_question;
    // find_first_not_of gives npos for an empty text and for one of only spaces, tabs or line
    // breaks, so a check needs both a decision and a non-blank character.
    if (!question || m_resultType == HandwritingRecognitionResultType::NONE || m_choiceCharacter.find_first_not_of(" \t\n") == std::string::npos) co_return;
    Platform::Ref<WriteFillControllerCore1> self(this);
    // Set before the first await, so the canvas's refuse callback already stops further strokes
    // while the answer plays.
    m_isAnswered = true;
    auto block = TapBlocker::Block("WriteFillControllerCore1.Check");
    const int index = IndexOf(m_choiceCharacter);
    const ComprehensionTestAnswerResultType type =
        HandwritingRecognitionResultTypeToComprehensionTestAnswerResultTypeExtensionMethods::ToComprehensionTestAnswerResultTypeLenient(m_resultType);
    const bool isCorrect = ComprehensionTestAnswerResultTypeExtensionMethods::IsCorrect(type);
    if (IWorkVoicePlayer* player = question->workVoicePlayer) IWorkVoicePlayerExtensionMethods::PlayAnswerSe(*player, isCorrect);
    ComprehensionTestAnswerResultIconExtensionMethods::PlayAnswerResultIcon(this, type);
    const OnAnswerData data{isCorrect, index, m_choiceCharacter};
    Sorvel::MessageBroker::Send(AnswerSignal{data});
    if (question->onAnswer) question->onAnswer(data);
    co_await ComprehensionTestWorkUtils::DelayAnswerAsync(this, isCorrect);
    // m_choiceCharacter below belongs to the component, which may have gone during the delay; the
    // scene and makeResult come from the question this coroutine holds.
    if (!self) co_return;
    ComprehensionTestResultPtr result = question->makeResult(question->status, type, index, m_choiceCharacter);
    co_await question->scene->Answer(type, std::move(result), nullptr);
}

void WriteFillControllerCore1::OnDestroy() {
    // Takes the draw handler off the canvas, which may outlive this component.
    Sheet().Unbind(m_onDrawId);
}

}  // namespace MyProject
