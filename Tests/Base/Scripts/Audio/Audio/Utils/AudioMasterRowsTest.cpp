/*
 * Compares the rows that the audio players look up by default with the master tables they come
 * from, for music, sound effects and voices. Both sides are asked for the same kind and compared
 * field by field, so a field that is swapped or left out in the conversion shows up.
 */
#include <gtest/gtest.h>
#include "Base/Scripts/Audio/Audio/Utils/AudioMasterRows.h"
#include "Base/Scripts/Master/BgmMaster/BgmMasterTable.h"
#include "Base/Scripts/Master/SeMaster/SeMasterTable.h"
#include "Base/Scripts/Master/VoiceMaster/VoiceMasterTable.h"

using namespace MyProject;

// The players' default rows are the master tables' rows, field for field.
TEST(AudioMasterRows, DefaultLookupsReadTheMasterTables) {
    // The lookups are replaceable globals, so the defaults are restored before they are tested.
    AudioSeam::ResetLookups();
    for (BgmType t : {BgmType::TITLE_WITH_INTRO, BgmType::TITLE, BgmType::CLEAR}) {
        const BgmMaster* master = BgmMasterTable::FindByBgmType(t);
        auto row = AudioSeam::FindByBgmType(t);
        // Guards the dereferences below: one side is a pointer and the other an optional, and
        // either may be empty.
        ASSERT_TRUE(master && row);
        EXPECT_EQ(row->GroupId, master->GroupId());
        EXPECT_EQ(row->HasIntro(), master->HasIntro());
        EXPECT_EQ(row->IntroAudioClipPath, master->IntroAudioClipPath());
        EXPECT_EQ(row->LoopAudioClipPath, master->LoopAudioClipPath());
        EXPECT_EQ(row->IsLoop, master->IsLoop());
        EXPECT_FLOAT_EQ(row->CorrectionVolume, master->CorrectionVolume());
    }
    // The loop shows only that both sides agree. These two checks pin the actual values, so a flag
    // that was false everywhere would be caught.
    EXPECT_TRUE(AudioSeam::FindByBgmType(BgmType::TITLE_WITH_INTRO)->HasIntro());
    EXPECT_FALSE(AudioSeam::FindByBgmType(BgmType::TITLE)->HasIntro());

    const SeMaster* se = SeMasterTable::FindBySeType(SeType::CORRECT);
    auto seRow = AudioSeam::FindBySeType(SeType::CORRECT);
    ASSERT_TRUE(se && seRow);
    EXPECT_EQ(seRow->AudioClipPath, se->AudioClipPath());
    EXPECT_FLOAT_EQ(seRow->CorrectionVolume, se->CorrectionVolume());

    const VoiceMaster* voice = VoiceMasterTable::FindByVoiceType(VoiceType::YATTANE);
    auto voiceRow = AudioSeam::FindByVoiceType(VoiceType::YATTANE);
    ASSERT_TRUE(voice && voiceRow);
    EXPECT_EQ(voiceRow->AudioClipFileName, voice->AudioClipFileName());
    EXPECT_FLOAT_EQ(voiceRow->CorrectionVolume, voice->CorrectionVolume());

    // The kind NONE gives an empty optional and not a row with blank paths, so callers can test
    // for a row before reading it.
    EXPECT_FALSE(AudioSeam::FindByBgmType(BgmType::NONE));
    EXPECT_FALSE(AudioSeam::FindBySeType(SeType::NONE));
    EXPECT_FALSE(AudioSeam::FindByVoiceType(VoiceType::NONE));
}
