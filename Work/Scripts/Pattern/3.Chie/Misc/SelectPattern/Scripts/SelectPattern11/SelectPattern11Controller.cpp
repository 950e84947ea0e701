/*
 * Lays out copies of one picture, with or without a single different one among them, and asks
 * whether all are alike. SetupAsync picks the count and the verdict, DrawPictures turns them into
 * a shuffled list, and the sprites and a layout for that count are loaded before the buttons are
 * cloned. The optional place in m_draw.odd carries the truth: the button callbacks judge by it,
 * and AnswerAsync uses it to choose which pictures to stress.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/SelectPattern/Scripts/SelectPattern11/SelectPattern11Controller.h"

#include <memory>
#include <string>
#include "Base/Master/Generated/Scripts/Runtime/CommonLayoutMaster.h"
#include "Base/Master/ThinkingPictureMaster/Master/Generated/Scripts/Runtime/ThinkingCatalogueMasters.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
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
#include "Work/Scripts/Pattern/3.Chie/Misc/SelectPattern/Master/Generated/Scripts/Runtime/WorkSelectPattern1Master.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/SelectPattern/Scripts/Common/SameOrDifferentAnswer.h"

namespace MyProject::SelectPattern11 {

PLATFORM_REGISTER_COMPONENT(SelectPattern11Controller, SelectPattern11Controller);

namespace {
// The first task of each fifty shows one picture throughout.
constexpr int kSameTask = 1;
}  // namespace

// Not static because the bound comes from the serialized layout area: changing the area changes
// which rows pass the check. Plain pictures stay in, and two candidates are needed for a picture
// and its odd one.
SelectPattern::Needs SelectPattern11Controller::Needs() const { return {{.ignored = true}, 2, false, true, m_maxColumnRowData.Data().Count()}; }

// With total 6 and a different verdict, the list holds five of the picture and one other,
// shuffled, and odd is the other's index. With a same verdict it holds six of the picture and odd
// stays empty.
SelectPattern11Controller::Draw SelectPattern11Controller::DrawPictures(const std::vector<const PatternSpriteMaster*>& candidates, int total, bool isSame) {
    using namespace Sorvel::EnumerableExtensionMethods;
    const PatternSpriteMaster* picture = ElementAtRandom(candidates);
    // Drawn even when all are the same, where it goes unused.
    const PatternSpriteMaster* other = ElementAtRandomWithout(candidates, picture);
    Draw draw;
    draw.shown.assign(static_cast<size_t>(isSame ? total : total - 1), picture);
    if (isSame) return draw;
    draw.shown.push_back(other);
    Shuffle(draw.shown);
    // The place is known only after the shuffle. The other picture was added once and differs from
    // the repeated one, so one index matches.
    for (size_t i = 0; i < draw.shown.size(); ++i)
        if (draw.shown[i] == other) draw.odd = i;
    return draw;
}

Platform::Task<> SelectPattern11Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    using namespace Sorvel::EnumerableExtensionMethods;
    // Kept by value for the title, which is set after the suspensions below.
    const WorkMixPatternSetupData data = setupData;
    m_scene = data.WorkMixScene();
    const SelectPattern::Needs needs = Needs();
    const WorkSelectPattern1Master& row = SelectPattern::TaskRow(data, needs);
    const int total = ElementAtRandom(row.TotalCounts());
    // Tasks 1, 51 and 101 are the same without a toss; the others are same or different at random.
    const bool isSame = data.TaskId() % 50 == kSameTask || Sorvel::RandomUtils::FalseOrTrue();
    const SelectPattern::Draw group = SelectPattern::DrawGroup(row, needs.leaves);
    m_draw = DrawPictures(group.candidates, total, isSame);

    const Platform::Ref<Platform::Component> alive(this);
    Platform::Task<std::vector<std::shared_ptr<Platform::Sprite>>> loading =
        ILoadableSpriteExtensionMethods::LoadSpritesAsync(std::vector<const ILoadableSprite*>(m_draw.shown.begin(), m_draw.shown.end()), this);
    const CommonLayoutMaster* layout = co_await CommonLayoutLoaderStatic::LoadAsync(total, m_maxColumnRowData.Data());
    const std::vector<std::shared_ptr<Platform::Sprite>> sprites = co_await loading;
    if (!alive) co_return;
    // Tested after the alive check, so a component destroyed while loading ends quietly instead of
    // throwing.
    if (!layout) throw Platform::InvalidOperationException("all-the-same pictures: no layout for " + std::to_string(total) + " pictures");

    m_pictures = CommonLayoutExtensionMethods::InstantiatesFromSceneObject(m_spriteButtonSource.Get(), total, layout->GetLocalPositions(m_layoutSpacing));
    // Button k shows entry k of m_draw.shown, which is why m_draw.odd can index m_pictures in
    // AnswerAsync.
    for (size_t k = 0; k < m_pictures.size(); ++k) m_pictures[k]->Setup(sprites[k]);
    SameButton* same = m_sameButton.Get();
    DifferentButton* different = m_differentButton.Get();
    // Same is correct when there is no odd place, different when there is one. An odd place of 0
    // still counts, as the test is for presence, not value.
    same->SetOnClick([this, same] { AnswerAsync(!m_draw.odd, same, true).Forget(); });
    different->SetOnClick([this, different] { AnswerAsync(m_draw.odd.has_value(), different, false).Forget(); });
    TweenSequenceInExtensionMethods::TweenSequenceIn(m_pictures, true);
    data.SetRowTitle({SelectPattern::NameValue(*group.group)});
}

Platform::Task<> SelectPattern11Controller::AnswerAsync(bool isCorrect, const Platform::Component* button, bool saysSame) {
    // The pictures that decide: all of them when they are alike, else the odd one alone.
    std::vector<const Platform::Component*> deciding;
    if (m_draw.odd)
        deciding.push_back(m_pictures.at(*m_draw.odd));
    else
        deciding.assign(m_pictures.begin(), m_pictures.end());
    return SelectPattern::AnswerSameOrDifferentAsync(this, *m_scene, button, isCorrect, saysSame ? AudioSeam::VoiceType::SAME : AudioSeam::VoiceType::DIFFERENT,
                                                     std::move(deciding), true);
}

}  // namespace MyProject::SelectPattern11
