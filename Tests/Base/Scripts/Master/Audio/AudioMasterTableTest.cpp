#include <gtest/gtest.h>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include "Base/Master/NameVoiceMaster/Master/Generated/Scripts/Runtime/NameVoiceMaster.h"
#include "Base/Scripts/Master/BgmMaster/BgmMasterTable.h"
#include "Base/Scripts/Master/MasterTestSupport.h"
#include "Base/Scripts/Master/Misc/CorrectionVolume.h"
#include "Base/Scripts/Master/SeMaster/SeMasterTable.h"
#include "Base/Scripts/Master/VoiceMaster/VoiceMasterTable.h"

using namespace MyProject;

TEST(CorrectionVolume, KeepsTheAndroidValue) {
    constexpr CorrectionVolume v(0.35f, 0.8f);
    constexpr float f = v;
    EXPECT_FLOAT_EQ(f, 0.8f);
    EXPECT_FLOAT_EQ(0.5f * CorrectionVolume(1.0f, 0.5f), 0.25f);
}

TEST(AudioTables, NoneHasNoRowAnywhere) {
    EXPECT_EQ(BgmMasterTable::FindByBgmType(BgmType::NONE), nullptr);
    EXPECT_EQ(SeMasterTable::FindBySeType(SeType::NONE), nullptr);
    EXPECT_EQ(VoiceMasterTable::FindByVoiceType(VoiceType::NONE), nullptr);
    EXPECT_EQ(BgmMasterTable::FindByBgmType(static_cast<BgmType>(8)), nullptr);
}

TEST(BgmMasterTable, RowsGroupsIntroAndLoop) {
    struct Case {
        BgmType type;
        int group;
        const char* loop;
        bool isLoop;
    };
    const Case cases[] = {
        {BgmType::TITLE_WITH_INTRO, 1, "Audio/BGM/opening_loop.ogg", true},
        {BgmType::TITLE, 1, "Audio/BGM/opening_loop.ogg", true},
        {BgmType::TITLE_REST, 6, "Audio/BGM/opening_musicbox_80_44.1kHz24bit_target-6.wav", true},
        {BgmType::WORK_1, 2, "Audio/BGM/Thinking.ogg", true},
        {BgmType::WORK_2, 3, "Audio/BGM/Building.ogg", true},
        {BgmType::WORK_3, 4, "Audio/BGM/Toy.ogg", true},
        {BgmType::CLEAR, 5, "Audio/BGM/Jingle.ogg", false},
    };
    std::set<int> groupsOfOthers;
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        const BgmMaster* row = BgmMasterTable::FindByBgmType(c.type);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->GroupId(), c.group);
        EXPECT_EQ(row->LoopAudioClipPath(), c.loop);
        EXPECT_EQ(row->IsLoop(), c.isLoop);
        EXPECT_FLOAT_EQ(row->CorrectionVolume(), 1.0f);
        const bool withIntro = c.type == BgmType::TITLE_WITH_INTRO;
        EXPECT_EQ(row->HasIntro(), withIntro);
        EXPECT_EQ(row->IntroAudioClipPath(), withIntro ? "Audio/BGM/opening_intro.ogg" : "Audio/BGM/");
        if (c.type != BgmType::TITLE_WITH_INTRO && c.type != BgmType::TITLE) {
            EXPECT_TRUE(groupsOfOthers.insert(c.group).second);
        }
    }
    EXPECT_EQ(groupsOfOthers.count(1), 0u);
}

TEST(BgmMaster, WhiteSpaceIntroIsNoIntro) {
    EXPECT_FALSE(BgmMaster(9, " \t", "a.ogg", true, 0.1f, 0.7f).HasIntro());
    const BgmMaster row(9, "i.ogg", "a.ogg", false, 0.1f, 0.7f);
    EXPECT_TRUE(row.HasIntro());
    EXPECT_FLOAT_EQ(row.CorrectionVolume(), 0.7f);
}

TEST(SeMasterTable, EveryEffectHasItsFile) {
    const std::pair<SeType, const char*> cases[] = {
        {SeType::FRUIT_APPEAR, "Audio/SE/Accent32-1.mp3"},   {SeType::IN_CORRECT, "Audio/SE/Accent34-3.mp3"},
        {SeType::CORRECT, "Audio/SE/punyon_mijikai_3.mp3"},  {SeType::STAR_APPEAR, "Audio/SE/celebration.wav"},
        {SeType::STAR_DISAPPEAR, "Audio/SE/peta.mp3"},       {SeType::CHEERS, "Audio/SE/cheers.mp3"},
        {SeType::POCO, "Audio/SE/Motion-Pop11-1.ogg"},
    };
    for (const auto& [type, path] : cases) {
        const SeMaster* row = SeMasterTable::FindBySeType(type);
        ASSERT_NE(row, nullptr) << static_cast<int>(type);
        EXPECT_EQ(row->AudioClipPath(), path);
        EXPECT_FLOAT_EQ(row->CorrectionVolume(), 1.0f);
    }
}

TEST(VoiceMasterTable, FilesAreUnprefixedWithTheirVolumes) {
    const std::tuple<VoiceType, const char*, float> cases[] = {
        {VoiceType::YATTANE, "other/yattane.ogg", 0.9f}, {VoiceType::SAME, "common/002_common.ogg", 0.8f},
        {VoiceType::DIFFERENT, "common/003_common.ogg", 0.8f}, {VoiceType::YES, "common/110_common.ogg", 0.8f},
        {VoiceType::NO, "common/111_common.ogg", 0.8f},
    };
    for (const auto& [type, file, volume] : cases) {
        const VoiceMaster* row = VoiceMasterTable::FindByVoiceType(type);
        ASSERT_NE(row, nullptr) << static_cast<int>(type);
        EXPECT_EQ(row->AudioClipFileName(), file);
        EXPECT_FLOAT_EQ(row->CorrectionVolume(), volume);
    }
}

TEST(NameVoiceMasterTable, ShippedRowsHaveUniqueNamesAndVoicesAndReadBack) {
    MasterTest::RootScope root{MasterTest::ShippedRoot()};
    const auto& all = NameVoiceMasterTable::All();
    ASSERT_FALSE(all.empty());
    std::set<std::string> names, voices;
    for (const NameVoiceMaster& row : all) {
        EXPECT_TRUE(names.insert(row.Name()).second) << row.Name();
        EXPECT_TRUE(voices.insert(row.VoiceFileName()).second) << row.VoiceFileName();
        EXPECT_EQ(row.VoiceFileName().rfind("name/", 0), 0u) << row.VoiceFileName();
    }
    EXPECT_EQ(&NameVoiceMasterTable::All(), &all);
    EXPECT_EQ(NameVoiceMaster("ほし", "name/001_name.ogg").ToString(), "{\n    \"a\": \"ほし\",\n    \"b\": \"name/001_name.ogg\"\n}");
}
