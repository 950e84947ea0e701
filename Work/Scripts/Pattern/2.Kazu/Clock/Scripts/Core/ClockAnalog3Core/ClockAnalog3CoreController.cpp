#include "Work/Scripts/Pattern/2.Kazu/Clock/Scripts/Core/ClockAnalog3Core/ClockAnalog3CoreController.h"

#include <algorithm>
#include <limits>
#include <utility>
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Master/ClockMaster/ClockMaster.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Work/Scripts/Common/Common/Component/ClockButton/ClockSpriteLoader.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/Tween/TweenTextInOut/TweenTextInOut.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(ClockAnalog3CoreController, ClockAnalog3CoreController);

namespace {
// The one clock may be of any size.
constexpr int kAnySizeId = std::numeric_limits<int>::max();
}  // namespace

std::string ClockAnalog3CoreController::ChoiceText(const ClockMaster& time) {
    std::string text = time.Text();
    for (auto at = text.find("  "); at != std::string::npos; at = text.find("  ", at + 1)) text.replace(at, 2, " ");
    return text;
}

Platform::Task<> ClockAnalog3CoreController::SetupAsync(const WorkMixPatternSetupData& setupData, std::vector<ClockTime> times, ClockTime correct,
                                                        std::optional<float> textButtonFontSizeMax) {
    if (times.size() != m_textButtons.size())
        throw Platform::InvalidOperationException("find the time: " + std::to_string(times.size()) + " times for " + std::to_string(m_textButtons.size()) + " texts");
    if (std::find(times.begin(), times.end(), correct) == times.end())
        throw Platform::InvalidOperationException("find the time: the right time is not among the times");
    m_scene = setupData.WorkMixScene();
    m_times = std::move(times);
    m_correct = std::move(correct);
    m_workVoicePlayer = WorkVoicePlayer::Create(this, m_scene);

    auto faces = ClockSpriteLoader::LoadSpriteAtRandomAsync(this, 1, kAnySizeId);
    auto voices = ClockUtils::LoadVoiceAsync(this, m_times);
    std::vector<std::shared_ptr<Platform::Sprite>> sprites = co_await std::move(faces);
    co_await std::move(voices);

    m_clockButton->Setup(sprites.at(0), *m_correct, nullptr);
    for (size_t i = 0; i < m_textButtons.size(); ++i) {
        ClickableCharacterText* button = m_textButtons[i].Get();
        if (textButtonFontSizeMax) button->SetFontSizeMax(*textButtonFontSizeMax);
        const int index = static_cast<int>(i);
        button->Setup(ChoiceText(*m_times[i]), [this, index] { AnswerAsync(index).Forget(); });
    }
}

Platform::Task<> ClockAnalog3CoreController::AnswerAsync(int index) {
    auto block = TapBlocker::Block("ClockAnalog3Core.Answer");
    const ClockTime& tapped = m_times.at(static_cast<size_t>(index));
    const bool isCorrect = tapped == m_correct;
    ClickableCharacterText* button = m_textButtons.at(static_cast<size_t>(index)).Get();

    SeTypeExtensionMethods::Play(isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(m_clockButton.Get(), isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(button, isCorrect);
    co_await m_workVoicePlayer->PlayAsync(tapped->VoiceFileNames());
    if (!isCorrect) {
        co_await m_scene->Answer(false, false, nullptr);
        co_return;
    }
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(button);
    m_clockButton->Play(*m_correct);
    TweenTextInOutExtensionMethods::PlayTweenTextInOut(m_clockButton.Get());
    co_await m_workVoicePlayer->Task();
    co_await WorkMixConst::DelayCorrectSeconds(this);
    co_await m_scene->Answer();
}

}  // namespace MyProject
