/*
 * Picks how a tapped button's voices are played: through the label's hop when only a right answer
 * is read, otherwise straight through the player, as one file or as a list.
 */
#include "ComprehensionTest/Common/Controller/TappedVoices.h"
#include <utility>
#include "Base/Scripts/Master/Partial/Interface/IHasVoiceFileNames.h"
#include "Base/Scripts/UI/CharTween/IWorkVoicePlayer.h"
#include "Base/Scripts/Work/Audio/IWorkVoicePlayerExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/CharTweenerJump/CharTweenerJump.h"

namespace MyProject::TappedVoices {

namespace {

// Voices to read as one row has them, for the label's hop.
struct VoiceList final : IHasVoiceFileNames {
    explicit VoiceList(std::vector<std::string> files) : m_files(std::move(files)) {}
    const std::vector<std::string>& VoiceFileNames() const override { return m_files; }
    std::vector<std::string> m_files;
};

}  // namespace

Platform::Task<> ReadAsync(IWorkVoicePlayer* player, const Platform::Component* button, bool isCorrect, bool rightOnly, std::vector<std::string> voices) {
    if (!player || voices.empty()) co_return;
    if (rightOnly) {
        // The list stays in the coroutine frame until the hop has finished, so it can be read by
        // reference meanwhile. isCorrect is handed on as the hop's condition rather than tested
        // here.
        const VoiceList list(std::move(voices));
        co_await CharTweenerJumpExtensionMethods::PlayCharTweenerJumpIfAsync(button, isCorrect, player, list, std::nullopt, true);
    } else if (voices.size() == 1) {
        co_await IWorkVoicePlayerExtensionMethods::PlayAndWaitAsync(*player, std::move(voices.front()), true);
    } else {
        co_await IWorkVoicePlayerExtensionMethods::PlayAndWaitAsync(*player, std::move(voices), true);
    }
}

}  // namespace MyProject::TappedVoices
