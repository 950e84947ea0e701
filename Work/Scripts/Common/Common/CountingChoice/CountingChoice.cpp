/*
 * Supplies the steps of a counting question: choosing, cloning and fitting pictures, offering
 * number choices, and counting the pictures after an answer. The sprite from ChoosePictureAsync
 * goes into ClonePictures; GatherInto packs the clones into a Gather, and DelayGatherAndCountAsync
 * plays it as a pause, a move and a count. The functions here hold no state of their own, so the
 * caller keeps the pictures and the Gather between steps.
 */
#include "Work/Scripts/Common/Common/CountingChoice/CountingChoice.h"
#include <algorithm>
#include <string>
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterTable.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/System/LayoutPositionCalculator/LayoutPositionCalculator.h"
#include "Base/Scripts/System/NumberReading/NumberVoiceConst.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/UI/TweenExtensions/TweenAddToExtensionMethods.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/NodeExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/TextExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/Sprite.h"
#include "Platform/Text/TextBase.h"
#include "Platform/Tween/Sequence.h"
#include "Work/Scripts/Common/Common/Component/NumberButton/NumberButton.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButtonWithNumberSimple.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/TweenFadeInOneShot/TweenFadeInOneShot.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedCommonSpriteManager.h"
#include "Work/Scripts/Common/Common/Utils/SequenceExtensionMethods.h"

namespace MyProject::CountingChoice {

Platform::Task<PictureChoice> ChoosePictureAsync(const Platform::Component* core, PictureSize size) {
    std::vector<const CommonSpriteMaster*> rows;
    // Rows are pointed to, not copied, and the chosen pointer goes out in the result, so the
    // table's entries must stay in place while a choice is in use.
    for (const CommonSpriteMaster& row : CommonSpriteMasterTable::All()) rows.push_back(&row);
    // The size decides which flags a row must carry: Small asks for IsSmall, SmallWidth for
    // IsSmallWidth, and any other value for both.
    const bool small = size != PictureSize::SmallWidth, narrow = size != PictureSize::Small;
    const CommonSpriteMaster* row = UsedCommonSpriteManager::UnusedElementAtRandom(rows, [small, narrow](const CommonSpriteMaster& r) {
        return r.IsUseWorkNumber() && (!small || r.IsSmall()) && (!narrow || r.IsSmallWidth());
    });
    // Thrown before loading starts; the message names the flags that no row could meet.
    if (!row) {
        const char* filter = size == PictureSize::Small ? "small" : size == PictureSize::SmallWidth ? "narrow" : "small and narrow";
        throw Platform::InvalidOperationException(std::string("addition core: no picture for number works flagged ") + filter + " in the picture table");
    }
    PictureChoice choice;
    choice.row = row;
    choice.sprite = co_await ILoadableSpriteExtensionMethods::LoadSpriteAsync(*row, core);
    co_return choice;
}

Pictures ClonePictures(SpriteButtonWithNumberSimple* source, int count, Platform::Node* parent, int columns, glm::vec2 spacing,
                       const std::shared_ptr<Platform::Sprite>& sprite) {
    if (count <= 0) return {};
    Pictures pictures = parent ? CloneExtensionMethods::Clone(source, count, parent, columns, spacing)
                               : CloneExtensionMethods::Clone(source, count, columns, spacing);
    // No onClick is passed, so a tap on these pictures does nothing until another Setup gives them
    // one.
    SpriteButtonWithNumberSimpleExtensionMethods::Setup(pictures, sprite);
    return pictures;
}

// Shrinks the parent until the grid fits the area, and never enlarges it. With 7 pictures in 3
// columns, spacing (2, 2) and area (4, 4.5), there are 3 rows: the width allows 4 / 6 = 0.67, the
// height 4.5 / 6 = 0.75, and a parent at scale 1 ends at 0.67.
float FitGroup(Platform::Node* parent, int count, int columns, glm::vec2 spacing, glm::vec2 area) {
    if (!parent) return 1.0f;
    const glm::vec3 own = parent->LocalScale();
    if (count <= 0 || columns <= 0) return own.x;
    const int rows = (count + columns - 1) / columns;
    // A single short row is measured by its pictures, not by the full column count.
    const int used = std::min(count, columns);
    // Starts from the present scale, so a second call with a larger area does not grow the group
    // back.
    float scale = own.x;
    // An axis with zero or negative spacing or area is left out of the fit, which also avoids
    // dividing by zero.
    if (spacing.x > 0.0f && area.x > 0.0f) scale = std::min(scale, area.x / (static_cast<float>(used) * spacing.x));
    if (spacing.y > 0.0f && area.y > 0.0f) scale = std::min(scale, area.y / (static_cast<float>(rows) * spacing.y));
    parent->SetLocalScale({scale, scale, own.z});
    return scale;
}

void ShowNumber(Platform::TextBase* text, int number) { Sorvel::TextExtensionMethods::SetText(text, number); }

std::vector<NumberButton*> CloneChoiceButtons(NumberButton* source, const std::vector<int>& choiceNumbers, float spacing, ChoiceTap onTap) {
    std::vector<NumberButton*> buttons = CloneExtensionMethods::Clone(source, static_cast<int>(choiceNumbers.size()), spacing);
    ISetupWithButtonExtensionMethods::Setup(buttons, choiceNumbers, std::move(onTap));
    std::vector<const Platform::Component*> targets(buttons.begin(), buttons.end());
    NumberButtonExtensionMethods::SetColorAtRandom(targets);
    // Comes after the numbers and colours are set, so the buttons enter in their final look. The
    // list is returned without waiting for the entrance.
    TweenSequenceInExtensionMethods::TweenSequenceIn(buttons);
    return buttons;
}

std::string HeaderVoice(int index) { return NumberVoiceConst::GetWorkHeaderKazuFileName(index); }

std::string NumberVoice(int number) { return VoiceUtils::GetVoiceFileName(number); }

std::shared_ptr<TapBlocker> BlockTaps() { return TapBlocker::Block(); }

void PlayNumberAndChime(const Platform::Component* core, IWorkMixScene& scene, int number, bool isCorrect) {
    VoiceUtils::Play(core, number, &scene);
    SeTypeExtensionMethods::Play(isCorrect);
}

void PlayCorrectIncorrect(const Platform::Component* tapped, const std::vector<Pictures>& groups, bool isCorrect) {
    // tapped may be null; the groups then react alone.
    if (tapped) TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(tapped, isCorrect);
    for (const Pictures& group : groups) TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(group, isCorrect);
}

Platform::Task<> CorrectDelayAsync(const Platform::Component* core) { return WorkMixConst::DelayCorrectSeconds(core); }

std::vector<glm::vec2> GatherTargets(int count, int columns, glm::vec2 spacing) {
    return LayoutPositionCalculator::GetPositions(count, columns, spacing);
}

Platform::Task<> GatherAsync(const Platform::Component* core, const Gather& gather) {
    if (gather.frame) TweenFadeInOneShotExtensionMethods::PlayFadeIn(gather.frame);
    std::vector<Platform::Node*> nodes = SequenceExtensionMethods::Nodes(gather.pictures);
    // The nodes change parent before the moves are built, so the tweens are made for nodes already
    // in their new place in the tree. Without a parent they stay where they are.
    if (gather.parent)
        for (Platform::Node* node : nodes) Sorvel::NodeExtensionMethods::SetParent(node, gather.parent);
    Platform::Sequence sequence = Platform::Sequence::Create();
    SequenceExtensionMethods::DOLayoutPositions(sequence, nodes, gather.targets);
    if (gather.isScale) SequenceExtensionMethods::DOScales(sequence, gather.pictures, gather.scale);
    // Waits for the moves and scales; the fade of the frame is started above and not awaited.
    co_await TweenAddToExtensionMethods::AddTo(sequence, core);
}

Gather GatherInto(TweenFadeInOneShot* frame, Platform::Node* parent, Pictures pictures, int count, int columns, glm::vec2 spacing, float scale) {
    Gather gather;
    gather.frame = frame;
    // The given parent wins, then the frame's own node; with neither, GatherAsync leaves the
    // parents unchanged.
    gather.parent = parent ? parent : frame ? frame->GetNode() : nullptr;
    gather.pictures = std::move(pictures);
    // The layout is computed for count places, which is not checked against the number of
    // pictures.
    gather.targets = GatherTargets(count, columns, spacing);
    gather.isScale = true;
    gather.scale = scale;
    return gather;
}

// gather is a reference that is read again after the waits, so the caller must keep it alive until
// the task ends. Counting starts once the pictures have arrived.
Platform::Task<> DelayGatherAndCountAsync(const Platform::Component* core, const Gather& gather, NumberEffectSpeedType speed, int addNumber) {
    co_await CorrectDelayAsync(core);
    co_await GatherAsync(core, gather);
    co_await CountUpAsync(core, gather.pictures, speed, addNumber);
}

Platform::Task<> CountUpAsync(const Platform::Component* core, const Pictures& pictures, NumberEffectSpeedType speed, int addNumber) {
    return CountUpAsync(core, SpriteButtonWithNumberSimpleExtensionMethods::AsItems(pictures), speed, addNumber);
}

Platform::Task<> CountUpAsync(const Platform::Component* core, std::vector<IPlayableNumberSequenceEffect*> items, NumberEffectSpeedType speed,
                              int addNumber) {
    // fastNumber stays at -1, so the given speed is used as it is. With addNumber 10, three active
    // pictures show 10, 20 and 30, and the voice says 30.
    SpriteButtonWithNumberSimpleExtensionMethods::FastOptions options;
    options.numberEffectSpeedType = speed;
    options.addNumber = addNumber;
    return SpriteButtonWithNumberSimpleExtensionMethods::PlaySequenceFastAsync(std::move(items), core, options);
}

Pictures Concat(const std::vector<Pictures>& groups) {
    Pictures out;
    // Group order is kept, so a count over the result runs on from one group to the next: after a
    // group of 3, the second group starts at 4.
    for (const Pictures& group : groups) out.insert(out.end(), group.begin(), group.end());
    return out;
}

}  // namespace MyProject::CountingChoice
