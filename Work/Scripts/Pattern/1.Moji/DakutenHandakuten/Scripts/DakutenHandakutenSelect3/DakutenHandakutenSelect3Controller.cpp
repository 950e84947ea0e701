/*
 * Prepares a choice between a picture's right name and a misspelt one, and hands both to the
 * connect core. A review kana gives a pair, the pair's answer selects the picture, and
 * ReplaceFirst derives the wrong name from the right one. The right name is also kept in a member
 * for CorrectText.
 */
#include "Work/Scripts/Pattern/1.Moji/DakutenHandakuten/Scripts/DakutenHandakutenSelect3/DakutenHandakutenSelect3Controller.h"

#include <utility>
#include <vector>
#include "Base/Master/KanaVoicedMaster/Master/Generated/Scripts/Runtime/KanaVoicedMasters.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/DakutenHandakutenMaster/DakutenHandakutenMaster.h"
#include "Base/Scripts/Master/MasterText/MasterText.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Pattern/1.Moji/DakutenHandakuten/Scripts/Common/DakutenHandakutenPictures.h"

namespace MyProject::DakutenHandakutenSelect3 {

PLATFORM_REGISTER_COMPONENT(DakutenHandakutenSelect3Controller, DakutenHandakutenSelect3Controller);

// Rebuilds the name character by character, so a match is a whole character and never part of a
// multi-byte one. For かがみ with が replaced by か the result is かかみ.
std::string DakutenHandakutenSelect3Controller::ReplaceFirst(const std::string& name, const std::string& kana, const std::string& replacement) {
    std::vector<std::string> characters = MasterText::Characters(name);
    std::string out;
    bool replaced = false;
    for (const std::string& character : characters) {
        // Once a replacement is made, later matches are copied as they are: ばば with ば replaced by
        // は becomes はば.
        const bool here = !replaced && character == kana;
        replaced = replaced || here;
        out += here ? replacement : character;
    }
    return out;
}

Platform::Task<> DakutenHandakutenSelect3Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const int maxNameLength = setupData.Row().Int("max_name_length");
    // m_table is null unless SetMasterTable was called, so a custom table has to be set before
    // setup runs.
    const DakutenHandakutenMaster& row = DakutenHandakutenPictures::ReviewKana(m_table, setupData, maxNameLength);
    const DakutenHandakutenPictures::Pair pair = DakutenHandakutenPictures::DrawPair(row);
    const CommonSpriteMaster& picture = DakutenHandakutenPictures::Pick(pair.answer, row.IsKatakana(), maxNameLength);
    // Stored before the core's call because both words passed there are built from it.
    m_correctText = picture.GetName(row.IsKatakana());
    return m_coreController->SetupAsync(setupData, &picture, nullptr, m_correctText, ReplaceFirst(m_correctText, pair.answer, pair.other));
}

}  // namespace MyProject::DakutenHandakutenSelect3
