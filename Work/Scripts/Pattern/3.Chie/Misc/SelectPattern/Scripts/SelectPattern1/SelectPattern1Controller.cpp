/*
 * Draws two pictures of one group into a left and a right holder and lets two buttons judge
 * whether they are the same. SetupAsync settles same or different first, then draws, loads the
 * sprites, fills the holders and wires the buttons, so a click finds the pictures in place. Both
 * buttons end in AnswerAsync, which passes the verdict and the holders' hops gathered in
 * m_pictures to the shared same-or-different answer code.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/SelectPattern/Scripts/SelectPattern1/SelectPattern1Controller.h"

#include <memory>
#include <string>
#include "Base/Master/ThinkingPictureMaster/Master/Generated/Scripts/Runtime/ThinkingCatalogueMasters.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/Random/RandomUtils.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/Sprite.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/SelectPattern/Master/Generated/Scripts/Runtime/WorkSelectPattern1Master.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/SelectPattern/Scripts/Common/SameOrDifferentAnswer.h"

namespace MyProject::SelectPattern1 {

PLATFORM_REGISTER_COMPONENT(SelectPattern1Controller, SelectPattern1Controller);

// A different pair takes two distinct pictures, hence the least of 2. Neither count column is
// read, and the bound on shown pictures keeps its default of 0.
SelectPattern::Needs SelectPattern1Controller::Needs() { return {{.plain = true, .ignored = true}, 2, false, false}; }

// Compares rows by address and then by pattern. With A1 and A2 of pattern a and B1 of pattern b, a
// first of A1 drops A1 itself and A2, leaving B1. If the first has no pattern, the address test
// alone decides. The first must not be null.
const PatternSpriteMaster* SelectPattern1Controller::Second(const std::vector<const PatternSpriteMaster*>& candidates, const PatternSpriteMaster* first) {
    return Sorvel::EnumerableExtensionMethods::ElementAtRandom(candidates, [first](const PatternSpriteMaster* p) {
        return p != first && (first->IsNone() || p->PatternId() != first->PatternId());
    });
}

Platform::Task<> SelectPattern1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // Copied because the caller's reference may be gone once this coroutine has suspended, and the
    // title is set after the load.
    const WorkMixPatternSetupData data = setupData;
    m_scene = data.WorkMixScene();
    const WorkSelectPattern1Master& row = SelectPattern::TaskRow(data, Needs());
    m_isSame = Sorvel::RandomUtils::FalseOrTrue();
    const SelectPattern::Draw draw = SelectPattern::DrawGroup(row, Needs().leaves);
    const PatternSpriteMaster* first = Sorvel::EnumerableExtensionMethods::ElementAtRandom(draw.candidates);
    // Drawn for a same pair too, where a null result does no harm; a different pair cannot go on
    // without it.
    const PatternSpriteMaster* second = Second(draw.candidates, first);
    // Two pictures of one pattern and nothing else: the load check counts pictures, not patterns.
    if (!m_isSame && !second)
        throw Platform::InvalidOperationException("left and right pictures: " + draw.group->Name() + " has no picture of another pattern than " +
                                                  first->PatternId());
    m_shown = {first, m_isSame ? first : second};

    const Platform::Ref<Platform::Component> alive(this);
    const std::vector<std::shared_ptr<Platform::Sprite>> sprites =
        co_await ILoadableSpriteExtensionMethods::LoadSpritesAsync(std::vector<const ILoadableSprite*>(m_shown.begin(), m_shown.end()), this);
    // The component may be destroyed during the load, so no member is touched before this test.
    if (!alive) co_return;
    // Holder i takes sprite i, in the order of m_shown: left, then right. The shorter list ends
    // the loop.
    for (size_t i = 0; i < m_spriteParents.size() && i < sprites.size(); ++i) {
        Platform::Node* parent = m_spriteParents[i].Get();
        parent->GetComponentInChildren<Platform::SpriteRenderer>()->SetSprite(sprites[i]);
        // The holder hops and shakes as a whole.
        const auto* hop = parent->GetComponent<TweenSpriteCorrect>();
        if (!hop) throw Platform::InvalidOperationException("left and right pictures: the holder " + parent->Name() + " has no hop");
        m_pictures.push_back(hop);
    }
    TweenSequenceInExtensionMethods::TweenSequenceIn(m_pictures);

    SameButton* same = m_sameButton.Get();
    DifferentButton* different = m_differentButton.Get();
    // The two buttons get opposite verdicts, so exactly one of them is correct for any pair.
    same->SetOnClick([this, same] { AnswerAsync(m_isSame, same, true).Forget(); });
    different->SetOnClick([this, different] { AnswerAsync(!m_isSame, different, false).Forget(); });
    data.SetRowTitle({SelectPattern::NameValue(*draw.group)});
}

Platform::Task<> SelectPattern1Controller::AnswerAsync(bool isCorrect, const Platform::Component* button, bool saysSame) {
    return SelectPattern::AnswerSameOrDifferentAsync(this, *m_scene, button, isCorrect, saysSame ? AudioSeam::VoiceType::SAME : AudioSeam::VoiceType::DIFFERENT,
                                                     m_pictures, false);
}

}  // namespace MyProject::SelectPattern1
