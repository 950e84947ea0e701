/*
 * Maps numbers to places on a line, plays runs of arrows and builds lines from templates, holding
 * no state of its own. Lookup and label writing agree only when callers pass both the same start
 * and step. A plain function checks and copies a run before a coroutine plays it, and a second
 * coroutine can add feedback at the end. Build leaves the numerals' labels unwritten, so
 * WriteNumerals has to follow it.
 */
#include "Work/Scripts/Common/Common/Component/NumberLineAddition/NumberLineHops.h"
#include <algorithm>
#include <string>
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/ObjectInstantiateExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/TaskDelaySecondsExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Text/TextBase.h"
#include "Work/Scripts/Common/Common/Component/NumberLineAddition/NumberArrow.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/Utils/TextClone.h"

namespace MyProject::NumberLineHops {

int IndexOf(int value, int startNumber, int step) {
    if (step == 0) throw Platform::ArgumentOutOfRangeException("a number line's step must not be 0");
    // Start 20 and step 10 put 50 at 5 - 2 = 3. A number between multiples shares an index: 55
    // also gives 3.
    return value / step - startNumber / step;
}

Platform::TextBase* NumberTextOf(const std::vector<Platform::Ref<Platform::TextBase>>& numberTexts, int value, int startNumber, int step) {
    const int index = IndexOf(value, startNumber, step);
    if (index < 0 || index >= static_cast<int>(numberTexts.size()))
        throw Platform::ArgumentOutOfRangeException(std::to_string(value) + " is not on the number line");
    Platform::TextBase* text = numberTexts[static_cast<size_t>(index)].Get();
    if (!text) throw Platform::NullReferenceException("numeral " + std::to_string(index) + " is gone");
    return text;
}

void WriteNumerals(const std::vector<Platform::Ref<Platform::TextBase>>& numberTexts, int startNumber, int step) {
    for (size_t j = 0; j < numberTexts.size(); ++j) {
        if (auto* text = numberTexts[j].Get()) text->SetText(std::to_string(startNumber + step * static_cast<int>(j)));
    }
}

std::vector<Platform::TextBase*> Live(const std::vector<Platform::Ref<Platform::TextBase>>& numberTexts) {
    std::vector<Platform::TextBase*> out;
    for (const auto& ref : numberTexts) {
        // Skipping dead refs moves later numerals down, so an index in the result can differ from
        // the place on the line.
        if (auto* text = ref.Get()) out.push_back(text);
    }
    return out;
}

void CheckRun(size_t arrowCount, int skip, int take) {
    // skip + take may equal the arrow count, a run ending on the last arrow, and take 0 is an
    // empty run.
    if (skip < 0 || take < 0 || skip + take > static_cast<int>(arrowCount)) {
        throw Platform::ArgumentOutOfRangeException("hops " + std::to_string(skip) + " to " + std::to_string(skip + take) + " on a line of " +
                                                    std::to_string(arrowCount) + " arrows");
    }
}

namespace {
// Takes the owner and the arrows by value, so the coroutine holds its own copies while it is
// suspended.
Platform::Task<> RunAsync(Platform::Ref<const Platform::Component> owner, std::vector<Platform::Ref<NumberArrow>> run, int labelStep,
                          float interval) {
    for (size_t i = 0; i < run.size(); ++i) {
        // Resolved on each pass, since an arrow may be destroyed during a delay; its label and
        // delay are still used up.
        if (auto* arrow = run[i].Get()) arrow->Play((static_cast<int>(i) + 1) * labelStep);
        co_await Sorvel::TaskDelaySecondsExtensionMethods::DelaySeconds(owner, interval);
    }
}
}  // namespace

Platform::Task<> PlayAsync(const Platform::Component* owner, const std::vector<Platform::Ref<NumberArrow>>& arrows, int skip, int take,
                           bool reverse, int labelStep, float interval) {
    if (Platform::IsNull(owner)) throw Platform::NullReferenceException();
    // Must precede the copy below, whose iterators are valid only for a run inside the list.
    CheckRun(arrows.size(), skip, take);
    std::vector<Platform::Ref<NumberArrow>> run(arrows.begin() + skip, arrows.begin() + skip + take);
    // Reversing after the selection keeps the labels rising: skip 2 and take 3 play arrows 4, 3, 2
    // labelled 1, 2, 3 when labelStep is 1.
    if (reverse) std::reverse(run.begin(), run.end());
    return RunAsync(Platform::Ref<const Platform::Component>(owner), std::move(run), labelStep, interval);
}

Platform::Task<> ThenCorrect(Platform::Task<> run, Platform::TextBase* numeral) {
    // The Ref is taken before the wait, as the numeral may be gone when the hops end.
    Platform::Ref<Platform::TextBase> target(numeral);
    co_await run;
    if (auto* text = target.Get()) TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(text->AsComponent());
}

BuiltLine Build(NumberArrow* arrowSource, Platform::TextBase* numberTextSource, Platform::Node* scaleSource, int n, float spacing) {
    if (Platform::IsNull(arrowSource) || !numberTextSource || Platform::IsNull(scaleSource)) {
        throw Platform::NullReferenceException("a number line template is missing");
    }
    // n = 0 is allowed and asks for one numeral, one tick and no arrow.
    if (n < 0) throw Platform::ArgumentOutOfRangeException("the end of a number line lies before its start");
    BuiltLine line;
    for (auto* arrow : CloneExtensionMethods::Clone(arrowSource, n, spacing)) line.arrows.emplace_back(arrow);
    for (auto* text : TextClone::Clone(numberTextSource, n + 1, spacing)) line.numberTexts.emplace_back(text);
    auto ticks = Sorvel::ObjectInstantiateExtensionMethods::InstantiatesFromSceneObject(scaleSource, n + 1);
    // The ticks are placed here by index, one position each, and keep their own z.
    const auto positions = CloneExtensionMethods::GetCenterPositions(n + 1, CloneExtensionMethods::kNoColumnLimit, glm::vec2(spacing));
    for (size_t i = 0; i < ticks.size(); ++i) {
        const glm::vec3 p = ticks[i]->LocalPosition();
        ticks[i]->SetLocalPosition({positions[i].x, positions[i].y, p.z});
        line.ticks.emplace_back(ticks[i]);
    }
    return line;
}

void SetUnderlineWidth(Platform::SpriteRenderer* underline, float width) {
    if (Platform::IsNull(underline)) throw Platform::NullReferenceException("the number line has no base line");
    // Only the width changes; the height is read back from the renderer.
    underline->SetSize({width, underline->size().y});
}

}  // namespace MyProject::NumberLineHops
