/*
 * Asks whether three pictures are all the same and judges the button tapped. Setup settles
 * m_isSame and m_oddIndex, and the answer reads them later: m_isSame tells which button is
 * correct, and both together tell Shown which pictures react. AnswerAsync then leaves the rest to
 * FinishAnswerAsync.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/SamePicture/Scripts/SamePicture2/SamePicture2Controller.h"

#include "Base/Master/Generated/Scripts/Runtime/CommonLayoutMaster.h"
#include "Base/Scripts/Master/VoiceMaster/VoiceType.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/Random/RandomUtils.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/CommonLayout/CommonLayoutLoaderStatic.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CommonLayoutExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/SamePicture/Scripts/Common/SamePictureAnswer.h"

namespace MyProject::SamePicture::SamePicture2 {

PLATFORM_REGISTER_COMPONENT(SamePicture2Controller, SamePicture2Controller);

namespace {
constexpr int COUNT = 3;
}

Platform::Task<> SamePicture2Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // Task ids 1, 51 and 101 leave remainder 1, so they are the same without a random draw; for
    // other ids the draw decides.
    m_isSame = setupData.TaskId() % 50 == 1 || Sorvel::RandomUtils::FalseOrTrue();
    const CommonLayoutMaster* layout = CommonLayoutLoaderStatic::LoadExcludeNames(COUNT, m_maxColumnRowData.Data());
    m_pictures = CommonLayoutExtensionMethods::InstantiatesFromSceneObject(m_spriteTransformSource.Get(), COUNT, layout->GetLocalPositions(m_layoutSpacing));
    const Pair pair = co_await DrawPairAsync(setupData);
    // All three places start with the first picture, and at most one is replaced. With m_oddIndex
    // 1 the list becomes sprites[0], sprites[1], sprites[0].
    std::vector<std::shared_ptr<Platform::Sprite>> sprites(COUNT, pair.sprites[0]);
    // -1 stands for no odd picture. It must not be used as an index, which is why Shown tests
    // m_isSame first.
    m_oddIndex = -1;
    if (!m_isSame) {
        m_oddIndex = Sorvel::RandomUtils::Range(COUNT);
        sprites[static_cast<size_t>(m_oddIndex)] = pair.sprites[1];
    }
    SameButton* same = m_sameButton.Get();
    DifferentButton* different = m_differentButton.Get();
    // Unlike a captured local, m_isSame is read when the button is tapped, so it has to keep its
    // value from setup until the answer.
    same->SetOnClick([this, same] { AnswerAsync(m_isSame, same, VoiceType::SAME).Forget(); });
    different->SetOnClick([this, different] { AnswerAsync(!m_isSame, different, VoiceType::DIFFERENT).Forget(); });
    ShowThroughWindow(m_pictures, sprites, pair.material);
    TweenSequenceInExtensionMethods::TweenSequenceIn(m_pictures);
    setupData.SetRowTitle({});
}

// Relies on SetupAsync having run: when m_isSame is false, m_oddIndex is a valid index into
// m_pictures.
std::vector<Platform::SpriteRenderer*> SamePicture2Controller::Shown() const {
    if (m_isSame) return m_pictures;
    return {m_pictures[static_cast<size_t>(m_oddIndex)]};
}

Platform::Task<> SamePicture2Controller::AnswerAsync(bool isCorrect, const Platform::Component* button, VoiceType voiceType) {
    // Kept in the coroutine's frame, the block lasts through the co_await below and is released
    // when the answer ends.
    auto block = TapBlocker::Block("SamePicture2.Answer");
    StartButtonAnswer(Scene(), this, isCorrect, voiceType);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(button, isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(Shown(), isCorrect);
    co_await FinishAnswerAsync(isCorrect, button);
}

}  // namespace MyProject::SamePicture::SamePicture2
