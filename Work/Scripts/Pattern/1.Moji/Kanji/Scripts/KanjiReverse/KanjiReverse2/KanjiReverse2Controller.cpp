#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiReverse/KanjiReverse2/KanjiReverse2Controller.h"

#include <string>
#include <vector>
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/WorkKanjiReverseMasters.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/Sprite.h"

namespace MyProject::Kanji::KanjiReverse::KanjiReverse2 {

PLATFORM_REGISTER_COMPONENT(KanjiReverse2Controller, KanjiReverse2Controller);

Platform::Task<> KanjiReverse2Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    m_mirror = {this, m_borderSpriteRenderer.Get(), m_rightSpriteRenderer.Get(), m_leftSpriteRenderer.Get(), m_rotateDuration, m_rotateEase, nullptr, nullptr};
    m_mirror.Draw(setupData);
    const std::string& answer = m_mirror.pattern->Kanji();
    // The picture loads while the canvas reads the answer's patterns.
    Platform::Task<std::shared_ptr<Platform::Sprite>> picture = m_mirror.LoadAsync();
    Platform::Task<> canvas =
        m_drawCharacterComponent->SetupAsync(setupData, answer, std::vector<std::string>{answer}, [this] { return RevealAsync(); }, true, false);
    std::shared_ptr<Platform::Sprite> sprite = co_await std::move(picture);
    co_await std::move(canvas);
    m_mirror.Show(std::move(sprite));
    // The question is asked once its picture and the canvas stand.
    setupData.SetRowTitle({});
}

Platform::Task<> KanjiReverse2Controller::RevealAsync() {
    // Released when the routine ends in any way, failure and cancellation included.
    std::shared_ptr<TapBlocker> blocker = TapBlocker::Block();
    m_mirror.player->Stop();
    m_mirror.PlayCorrect();
    co_await m_mirror.TurnAsync(nullptr);
}

}  // namespace MyProject::Kanji::KanjiReverse::KanjiReverse2
