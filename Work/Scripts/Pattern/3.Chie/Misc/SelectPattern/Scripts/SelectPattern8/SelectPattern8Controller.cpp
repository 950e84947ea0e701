/*
 * Asks whether all pictures carry a pattern or one lacks it, answered with a "same" or a
 * "different" button. SetupAsync decides which case it is, draws and lays out the pictures and
 * ties each button to its verdict. AnswerAsync plays the feedback on the button and the deciding
 * pictures, then reports a miss or finishes the task. m_shown.odd links the two: it is empty when
 * all pictures carry the pattern, and otherwise holds the index of the one that does not.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/SelectPattern/Scripts/SelectPattern8/SelectPattern8Controller.h"

#include <memory>
#include <string>
#include "Base/Master/Generated/Scripts/Runtime/CommonLayoutMaster.h"
#include "Base/Master/ThinkingPictureMaster/Master/Generated/Scripts/Runtime/ThinkingCatalogueMasters.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/System/Const/MyProjectConst.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/Random/RandomUtils.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/Sprite.h"
#include "Work/Scripts/Common/Common/CommonLayout/CommonLayoutLoaderStatic.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CommonLayoutExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/SelectPattern/Master/Generated/Scripts/Runtime/WorkSelectPattern3Master.h"

namespace MyProject::SelectPattern8 {

PLATFORM_REGISTER_COMPONENT(SelectPattern8Controller, SelectPattern8Controller);

namespace {
// The first task of each fifty shows the pattern on every picture.
constexpr int kSameTask = 1;
}  // namespace

SamePattern::Needs SelectPattern8Controller::Needs() { return {}; }

Platform::Task<> SelectPattern8Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    using namespace Sorvel::EnumerableExtensionMethods;
    const WorkMixPatternSetupData data = setupData;
    m_scene = data.WorkMixScene();
    // AnswerAsync dereferences the scene without a check of its own, so a missing one is refused
    // here, before anything is drawn.
    if (!m_scene) throw Platform::ArgumentNullException("setupData.WorkMixScene");
    const WorkSelectPattern3Master& row = SamePattern::TaskRow(data, Needs());
    const int total = ElementAtRandom(row.TotalCounts());
    // Task ids 1, 51, 101 and so on are fixed to the same case; for the others a random draw
    // decides.
    const bool isSame = data.TaskId() % 50 == kSameTask || Sorvel::RandomUtils::FalseOrTrue();
    m_pick = SamePattern::Draw(row, true);
    m_shown = SamePattern::DrawAllOrOne(m_pick, total, isSame);
    // Taken from the pictures really drawn rather than from total, so that layout, sprites and
    // pictures agree in number.
    const int count = static_cast<int>(m_shown.shown.size());

    const Platform::Ref<Platform::Component> alive(this);
    Platform::Task<std::vector<std::shared_ptr<Platform::Sprite>>> loading =
        ILoadableSpriteExtensionMethods::LoadSpritesAsync(ILoadableSpriteExtensionMethods::AsLoadable(m_shown.shown), this);
    const CommonLayoutMaster* layout = co_await CommonLayoutLoaderStatic::LoadAsync(count, m_maxColumnRowData.Data(), MyProjectConst::ExcludeNames());
    const std::vector<std::shared_ptr<Platform::Sprite>> sprites = co_await loading;
    // Both loads are awaited before this test; nothing is placed in the scene if the component
    // went away meanwhile.
    if (!alive) co_return;
    // A null layout means this number of pictures cannot be placed, so setup fails with the count
    // in the message.
    if (!layout) throw Platform::InvalidOperationException("all-with-the-pattern pictures: no layout for " + std::to_string(count) + " pictures");

    m_pictures = CommonLayoutExtensionMethods::InstantiatesFromSceneObject(m_spriteButtonSource.Get(), count, layout->GetLocalPositions(m_layoutSpacing));
    // Sprites were loaded in the order of m_shown.shown, so index k is the same picture here and
    // in m_shown.odd.
    for (size_t k = 0; k < m_pictures.size(); ++k) m_pictures[k]->Setup(sprites[k]);
    SameButton* same = m_sameButton.Get();
    DifferentButton* different = m_differentButton.Get();
    // The two verdicts are opposites, so exactly one button is right. With four pictures and odd
    // at 2, "same" passes false and "different" passes true; with odd empty it is the other way
    // round.
    same->SetOnClick([this, same] { AnswerAsync(!m_shown.odd, same).Forget(); });
    different->SetOnClick([this, different] { AnswerAsync(m_shown.odd.has_value(), different).Forget(); });
    TweenSequenceInExtensionMethods::TweenSequenceIn(m_pictures, true);
    data.SetRowTitle(SamePattern::TitleValues(m_pick));
}

// Marks the pressed button and the deciding pictures with the same result, right or wrong. So a
// wrong press of "same" also marks the odd picture, which points to the reason.
Platform::Task<> SelectPattern8Controller::AnswerAsync(bool isCorrect, const Platform::Component* button) {
    // Held until the coroutine ends: through the delay and Answer after a right press, but only up
    // to the early return after a wrong one.
    auto block = TapBlocker::Block("SelectPattern8.Answer");
    const Platform::Ref<Platform::Component> alive(this);
    IWorkMixSceneExtensionMethods::StopSpeechTitleText(*m_scene);
    SeTypeExtensionMethods::Play(isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(button, isCorrect);
    // The pictures that decide: all of them when they all carry the pattern, else the one without it.
    if (m_shown.odd)
        TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(m_pictures.at(*m_shown.odd), isCorrect);
    else
        TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(m_pictures, isCorrect);
    // A miss is reported without calling Answer, so the task is not finished by a wrong press.
    if (!isCorrect) {
        m_scene->Miss();
        co_return;
    }
    co_await WorkMixConst::DelayCorrectSeconds(this);
    // The component may be destroyed during the delay, and m_scene must not be read from it then.
    if (!alive) co_return;
    co_await m_scene->Answer();
}

}  // namespace MyProject::SelectPattern8
