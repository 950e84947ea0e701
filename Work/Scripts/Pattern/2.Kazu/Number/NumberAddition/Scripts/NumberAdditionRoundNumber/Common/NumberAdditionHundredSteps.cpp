/*
 * Turns quantities into cloned pictures of bundles and singles. A layout reads the step from the
 * row, loads one Picture, clones each addend with it and may merge the results; no state is kept
 * here between calls.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionRoundNumber/Common/NumberAdditionHundredSteps.h"
#include "Base/Master/NumberWorkMaster/Master/Generated/Scripts/Runtime/UpToHundredSpriteMaster.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButtonWithNumberSimple.h"
#include "Work/Scripts/Common/Common/CountingChoice/CountingChoice.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/Common/NumberTensAndOnes.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/Common/NumberAdditionHundredRows.h"

namespace MyProject::NumberAdditionRoundNumber::HundredSteps {

Family FamilyOf(const WorkRow& row) {
    return {NumberAdditionHundred::FamilyOf(row) == NumberAdditionHundred::Family::RoundNumber, NumberAdditionHundred::Step(row)};
}

// Without withOne the single's sprite stays null. That suits quantities that are whole multiples
// of the step: 60 with step 10 gives 6 bundles and no singles, so no copy needs the missing
// sprite.
Platform::Task<Picture> ChoosePictureAsync(const Platform::Component* core, bool withOne) {
    const UpToHundredSpriteMaster& row = NumberAdditionHundred::PickPictureRow();
    Picture picture{row.Name(), row.VoiceFileName(), nullptr, nullptr};
    if (withOne) {
        std::tie(picture.ten, picture.one) = co_await row.LoadSpritesAsync(core);
    } else {
        picture.ten = co_await row.LoadTenSpriteAsync(core);
    }
    co_return picture;
}

Groups CloneGroups(int number, int step, const Place& tens, const Place& ones, const Picture& picture) {
    const NumberTensAndOnes::Split split = NumberTensAndOnes::SplitNumber(number, step);
    return {CountingChoice::ClonePictures(tens.source, split.tens, tens.parent, tens.columns, tens.spacing, picture.ten),
            CountingChoice::ClonePictures(ones.source, split.ones, ones.parent, ones.columns, ones.spacing, picture.one)};
}

// Only the pointers are copied, so the result refers to the same pictures as the input. Nothing is
// carried: 3 bundles and 8 singles merged with 5 singles give 3 bundles and 13 singles.
Groups Merge(const std::vector<Groups>& groups) {
    Groups out;
    for (const Groups& g : groups) {
        out.tens.insert(out.tens.end(), g.tens.begin(), g.tens.end());
        out.ones.insert(out.ones.end(), g.ones.begin(), g.ones.end());
    }
    return out;
}

}  // namespace MyProject::NumberAdditionRoundNumber::HundredSteps
