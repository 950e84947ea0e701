/*
 * Finds pictures by the katakana in their names and picks the katakana a work asks for.
 * AskedKatakana first has the task rows checked against the same Usable list that ForKatakana
 * later searches, so a row with an unplayable katakana is refused before anything is drawn from
 * it. Both draws go through the shared used-value pickers.
 */
#include "Work/Scripts/Pattern/1.Moji/Katakana/SelectAnyKatakana/Scripts/Common/KatakanaPictures.h"

#include <algorithm>
#include <functional>
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/WorkMojiExcludeCommonSpriteIds.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedCharacters.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedCommonSpriteManager.h"
#include "Work/Scripts/Pattern/1.Moji/Katakana/SelectAnyKatakana/Scripts/Common/KatakanaTaskRow.h"

namespace MyProject::KatakanaPictures {

std::vector<const CommonSpriteMaster*> Usable() {
    return WorkMojiExcludeCommonSpriteIds::UsablePictures(false, [](const CommonSpriteMaster& picture) { return picture.HasKatakanaName(); });
}

const CommonSpriteMaster* ForKatakana(const std::string& katakana) {
    const std::vector<const CommonSpriteMaster*> pictures = Usable();
    using Rule = std::function<bool(const CommonSpriteMaster&)>;
    // Order matters: the strictest rule comes first, and the last one accepts whatever the others
    // accept. The lambdas hold katakana by reference, which is fine as they do not outlive this
    // call.
    const Rule rules[] = {
        [&](const CommonSpriteMaster& p) { return p.IsKatakanaNameStartsWith(katakana) && !p.HasDakutenOrHandakuten(true); },
        [&](const CommonSpriteMaster& p) { return p.IsKatakanaNameContains(katakana) && !p.HasDakutenOrHandakuten(true); },
        [&](const CommonSpriteMaster& p) { return p.IsKatakanaNameStartsWith(katakana); },
        [&](const CommonSpriteMaster& p) { return p.IsKatakanaNameContains(katakana); },
    };
    for (const Rule& rule : rules)
        if (const CommonSpriteMaster* pick = UsedCommonSpriteManager::UnusedElementAtRandom(pictures, rule)) return pick;
    return nullptr;
}

std::string AskedKatakana(const WorkMixPatternSetupData& setupData, const std::function<std::string(const std::string&)>& problem) {
    const std::vector<std::string> katakanas = KatakanaTaskRow::Katakanas(setupData, [&](const std::vector<std::string>& row) {
        std::vector<std::string> asked = row;
        // The check must leave out the same katakana as the draw at the end, or a row could pass
        // with nothing left to draw.
        std::erase_if(asked, UsedCharacters::IsKatakanaYuWo);
        // The lambda declares no return type, so each return has to be a std::string.
        if (asked.empty()) return std::string("nothing but the katakana a draw leaves out");
        const std::vector<const CommonSpriteMaster*> pictures = Usable();
        // Containing the katakana is enough here, because that is the loosest rule of ForKatakana.
        for (const std::string& k : asked)
            if (std::none_of(pictures.begin(), pictures.end(), [&](const CommonSpriteMaster* p) { return p->IsKatakanaNameContains(k); }))
                return "no picture's katakana name holds " + k;
        // An empty std::function throws when called, so the optional check is tested first. The
        // first refusal ends the row's check.
        if (problem)
            for (const std::string& k : asked)
                if (std::string why = problem(k); !why.empty()) return why;
        return std::string();
    });
    // The picker takes one string, not a list, so the row is joined again.
    std::string joined;
    for (const std::string& k : katakanas) joined += k;
    return UsedCharacters::GetCharacterWithoutKatakanaYuWo(joined);
}

}  // namespace MyProject::KatakanaPictures
