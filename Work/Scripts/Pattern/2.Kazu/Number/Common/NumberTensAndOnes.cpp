/*
 * Splits a quantity into ten pictures and one pictures, gathers both groups into one block and
 * counts them aloud as a running total. SplitNumber gives the sizes of the groups; the two
 * animations work on whatever pictures they are handed and do not compare them with a split.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/Common/NumberTensAndOnes.h"
#include <string>
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/System/LayoutPositionCalculator/LayoutPositionCalculator.h"
#include "Base/Scripts/UI/TweenExtensions/TweenAddToExtensionMethods.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/NodeExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Tween/Sequence.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButtonWithNumberSimple.h"
#include "Work/Scripts/Common/Common/Tween/TweenFadeInOneShot/TweenFadeInOneShot.h"
#include "Work/Scripts/Common/Common/Utils/SequenceExtensionMethods.h"

namespace MyProject::NumberTensAndOnes {

namespace Count = SpriteButtonWithNumberSimpleExtensionMethods;

// 34 with a tenStep of 10 gives 3 tens and 4 ones, and 0 gives two empty groups. The first test
// also keeps the division from dividing by zero.
Split SplitNumber(int n, int tenStep) {
    if (tenStep < 1) throw Platform::ArgumentOutOfRangeException("tens and ones: a ten picture stands for " + std::to_string(tenStep));
    if (n < 0) throw Platform::ArgumentOutOfRangeException("tens and ones: no pictures for " + std::to_string(n));
    return {n / tenStep, n % tenStep};
}

Platform::Task<> GatherAsync(const Platform::Component* core, const Gather& gather) {
    if (gather.frame) TweenFadeInOneShotExtensionMethods::PlayFadeIn(gather.frame);
    Platform::Node* frameNode = gather.frame ? gather.frame->GetNode() : nullptr;
    Platform::Sequence sequence = Platform::Sequence::Create();
    // Adds one group to the shared sequence. Its nodes change parent before their tweens are
    // built, so the layout is set up under the final parent. With neither a parent of its own nor
    // a frame, a group stays where it is in the tree.
    auto place = [&](const Pictures& pictures, Platform::Node* parent, glm::vec2 spacing, float scale) {
        const std::vector<Platform::Node*> nodes = SequenceExtensionMethods::Nodes(pictures);
        if (Platform::Node* to = parent ? parent : frameNode)
            for (Platform::Node* node : nodes) Sorvel::NodeExtensionMethods::SetParent(node, to);
        SequenceExtensionMethods::DOLayoutPositions(sequence, nodes,
                                                    LayoutPositionCalculator::GetPositions(static_cast<int>(pictures.size()), gather.columns, spacing));
        SequenceExtensionMethods::DOScales(sequence, pictures, scale);
    };
    place(gather.tens, gather.tenParent, gather.tenSpacing, gather.tenScale);
    place(gather.ones, gather.oneParent, gather.oneSpacing, gather.oneScale);
    // Both groups are in the one sequence by now, so a single await covers them.
    co_await TweenAddToExtensionMethods::AddTo(sequence, core);
}

// The references are used again after the first await, so the caller has to keep the scene and
// both lists alive until the task ends.
Platform::Task<> CountAsync(const Platform::Component* core, IWorkMixScene& scene, const Pictures& tens, const Pictures& ones, int tenStep) {
    Count::FastOptions tenCount;
    tenCount.isSkipVoice = true;
    tenCount.addNumber = tenStep;
    co_await Count::PlaySequenceFastAsync(Count::AsItems(tens), core, tenCount);
    Count::FastOptions oneCount;
    oneCount.isSkipVoice = true;
    // The ones carry on where the tens stopped: three tens of 10 start them at 30, and four ones
    // bring the spoken total to 34.
    oneCount.startNumber = static_cast<int>(tens.size()) * tenStep;
    co_await Count::PlaySequenceFastAsync(Count::AsItems(ones), core, oneCount);
    VoiceUtils::Play(core, oneCount.startNumber + static_cast<int>(ones.size()), &scene);
}

}  // namespace MyProject::NumberTensAndOnes
