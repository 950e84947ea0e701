/*
 * Decides whether a row can fill the picture buttons, then builds and shows those buttons.
 * ChoiceFault works on ids alone, so a row can be refused before any button exists. LayOutButtons
 * makes the copies, and ShowButtons later gives them their labels, pictures and tap handler, so
 * the caller can load the pictures between the two calls.
 */
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentenceSpriteCombine/Scripts/Common/SpriteCombineChoices.h"

#include <algorithm>
#include <set>
#include <utility>
#include "Base/Master/Generated/Scripts/Runtime/CommonLayoutMaster.h"
#include "Base/Scripts/Master/CommonLayoutMaster/ColumnRowData.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterTable.h"
#include "Platform/Core/Exceptions.h"
#include "Work/Scripts/Common/Common/CommonLayout/CommonLayoutLoaderStatic.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButtonWithCheckmark.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CommonLayoutExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"

namespace MyProject::SentenceSpriteCombine {

// Catalogue membership is checked first, right ids before wrong ones, so a caller that gets an
// empty text may look up these ids without testing for null.
std::string ChoiceFault(const std::vector<std::string>& rightIds, const std::vector<std::string>& incorrectIds, int choiceCount) {
    for (const std::vector<std::string>* ids : {&rightIds, &incorrectIds})
        for (const std::string& id : *ids)
            if (!CommonSpriteMasterTable::FindByCommonSpriteId(id)) return "no catalogue picture " + id;
    // The set drops repeated ids, and the search drops wrong ids that are also right ones. With
    // right id A, wrong ids A, B, B and three buttons, one other remains for two places, so the
    // row is refused.
    std::set<std::string> others;
    for (const std::string& id : incorrectIds)
        if (std::find(rightIds.begin(), rightIds.end(), id) == rightIds.end()) others.insert(id);
    const int needed = choiceCount - static_cast<int>(rightIds.size());
    if (static_cast<int>(others.size()) < needed)
        return std::to_string(others.size()) + " wrong pictures besides the right ones, " + std::to_string(needed) + " buttons to fill";
    return {};
}

std::vector<SpriteButtonWithCheckmark*> LayOutButtons(SpriteButtonWithCheckmark* source, int choiceCount, const ColumnRowData& maxColumnRow,
                                                      float spacing) {
    // The count picks the layout within the column and row limit; a missing layout throws before
    // any button is copied.
    const CommonLayoutMaster* layout = CommonLayoutLoaderStatic::Load(choiceCount, maxColumnRow);
    if (!layout) throw Platform::InvalidOperationException("no layout of " + std::to_string(choiceCount) + " pictures");
    return CommonLayoutExtensionMethods::InstantiatesFromSceneObject(source, choiceCount, layout->GetLocalPositions(spacing));
}

std::shared_ptr<TweenSequenceIn> ShowButtons(const std::vector<SpriteButtonWithCheckmark*>& buttons,
                                             const std::vector<std::optional<std::string>>& labels,
                                             const std::vector<std::shared_ptr<Platform::Sprite>>& sprites, OnClickAsync onClick) {
    SpriteButtonWithCheckmarkExtensionMethods::Setup(buttons, labels, sprites, SpriteButtonWithCheckmarkExtensionMethods::OnClickAsync(std::move(onClick)));
    SpriteButtonWithCheckmarkExtensionMethods::ApplyScale(buttons);
    return TweenSequenceInExtensionMethods::TweenSequenceIn(buttons);
}

}  // namespace MyProject::SentenceSpriteCombine
