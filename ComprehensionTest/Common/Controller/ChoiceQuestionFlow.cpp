/*
 * Shows a choice question's title and carries its answer back to the scene. RowTitle copies the
 * title out of the level row, and Title puts the asked word and its voices into that copy before
 * handing both to the scene. After an answer, the sound and feedback steps run on their own, and
 * ReportAsync waits before it builds and delivers the result. They share the Question, whose scene
 * and makeResult must be set by then; its voice player may be null.
 */
#include "ComprehensionTest/Common/Controller/ChoiceQuestionFlow.h"
#include <utility>
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestWorkUtils.h"
#include "Base/Scripts/UI/CharTween/IWorkVoicePlayer.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Audio/IWorkVoicePlayerExtensionMethods.h"
#include "ComprehensionTest/Common/Controller/AnswerFeedback.h"
#include "Platform/Diagnostics/Log.h"
#include "Work/Scripts/Common/Common/Utils/StringExtensionMethods.h"

namespace MyProject::ChoiceQuestionFlow {

void RefuseRow(const std::string& table, const std::string& row, const std::string& fault) {
    throw Platform::InvalidOperationException(table + " row " + row + ": " + fault);
}

Title RowTitle(const ComprehensionTestWorkPatternSetupData& setupData, std::string_view titleCase) {
    const WorkRowTitle& given = setupData.Row().Title(titleCase);
    return Title{given.text, given.voices};
}

void Title::Show(IComprehensionTestWorkScene& scene, const std::string& word, const std::string& wordVoice) const {
    ShowSpokenBy(scene, word, {wordVoice});
}

void Title::ShowSpokenBy(IComprehensionTestWorkScene& scene, const std::string& word, const std::vector<std::string>& wordVoices) const {
    static const std::string mark = "{word}";
    std::string text = m_text;
    // Only the first mark is replaced; a text without one is shown as it stands.
    if (const size_t at = text.find(mark); at != std::string::npos) text.replace(at, mark.size(), StringExtensionMethods::Em(word));
    std::vector<std::string> voices;
    for (const std::string& voice : m_voices) {
        // The mark must be the whole entry. Voices {a, {word}, b} with word voices {h, m} play as
        // a, h, m, b; with no word voices the mark just drops out.
        if (voice == mark) voices.insert(voices.end(), wordVoices.begin(), wordVoices.end());
        else voices.push_back(voice);
    }
    scene.SetTitleText(text, voices);
}

float ScaleAt(const std::vector<float>& scales, int size, const char* level) {
    // Testing size < 1 first keeps a negative size from turning into a huge unsigned number in the
    // cast. With three scales, size 3 reads index 2 and size 4 throws.
    if (size < 1 || static_cast<size_t>(size) > scales.size())
        throw Platform::InvalidOperationException(std::string(level) + " has no scale for size " + std::to_string(size));
    return scales[static_cast<size_t>(size - 1)];
}

void PlayAnswerSe(const QuestionPtr& question, bool isCorrect) {
    if (IWorkVoicePlayer* player = question->workVoicePlayer) IWorkVoicePlayerExtensionMethods::PlayAnswerSe(*player, isCorrect);
}

// The question is taken by value so that this coroutine keeps it alive through the delay, even if
// the caller's pointer goes.
Platform::Task<> ReportAsync(const Platform::Component* controller, QuestionPtr question, bool isCorrect, int index) {
    co_await ComprehensionTestWorkUtils::DelayAnswerAsync(controller, isCorrect);
    co_await question->scene->Answer(isCorrect, question->makeResult(isCorrect, index), nullptr);
}

void Feedback(const char* level, const char* step, const std::function<void()>& run) { AnswerFeedback::Step(level, step, run); }

// By value for the same reason: the callable must outlive the caller's temporary while the step is
// suspended.
Platform::Task<> FeedbackAsync(const char* level, const char* step, std::function<Platform::Task<>()> run) {
    co_await AnswerFeedback::StepAsync(level, step, std::move(run));
}

}  // namespace MyProject::ChoiceQuestionFlow
