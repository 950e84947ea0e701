/*
 * Sets up the question whose count is written by hand: the creator gives the pile and its numbers,
 * the pile and the title are shown, and the write core then takes over with the numbers as text.
 */
#include "ComprehensionTest/Pattern/2.Kazu/NumberBlockCount/Scripts/Controller/NumberBlockCountControllers.h"
#include <string>
#include <utility>
#include <vector>
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(NumberBlockCountController5, NumberBlockCountController5);

namespace {

template <class Creator>
const Creator& CreatorOf(const Platform::Ref<Creator>& creator, const char* level) {
    if (!creator) throw Platform::NullReferenceException(std::string(level) + " has no setup data creator");
    return *creator.Get();
}

}  // namespace

Platform::Task<ComprehensionTestWorkPatternSetupReturnData> NumberBlockCountController5::SetupAsync(ComprehensionTestWorkPatternSetupData setupData) {
    const NumberBlockCount::SetupData5 question = CreatorOf(m_setupDataCreator, "NumberBlockCountController5").Create(setupData);
    m_question = question;
    WriteFillControllerCore1* core = m_coreController.Get();
    if (!core || !m_blocks) throw Platform::NullReferenceException("NumberBlockCountController5 has no write core or pile");
    // With numbers 1 to 5 and a pile of 3 the core gets "1" to "5", index 2 and the text "3".
    std::vector<std::string> numbers;
    for (const int n : question.m_choiceNumbers) numbers.push_back(std::to_string(n));
    m_blocks->Setup(*question.m_stage);
    // The title reads setupData, so it must be shown before setupData is moved into the core.
    ChoiceQuestionFlow::RowTitle(setupData).ShowSpokenBy(*setupData.WorkScene(), {}, {});
    co_return co_await core->SetupAsync(std::move(setupData), question, question.m_correctIndex, std::to_string(question.m_correctNumber), numbers, false);
}

}  // namespace MyProject
