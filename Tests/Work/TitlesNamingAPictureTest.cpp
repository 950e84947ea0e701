// Number works whose title opens with the picture they count: the title names it by the catalogue's name,
// in hiragana even for a loanword, and speaks it first with the picture's own voice. Each work is played
// until a loanword picture has come up (where it draws from any), on the host's header as the child sees it.
#include <gtest/gtest.h>
#include <algorithm>
#include <regex>
#include <string>
#include <vector>
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterTable.h"
#include "Base/Scripts/Master/MasterText/MasterText.h"
#include "Base/Scripts/Work/Header/WorkHeaderTitleText.h"
#include "Platform/Core/Node.h"
#include "Platform/UI/UITestInput.h"
#include "Tests/Support/WorkPlayer/TextTapFinder.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include "Tests/Work/PlayableWorks.h"
#include "Tests/Work/TestWork/TestChoiceWork.h"

namespace MyProject {
namespace {

// The title as it was set: the header's text without the readings set over its katakana.
std::string WithoutReadings(const std::string& shown) {
    static const std::regex readings("<nobr>|<space=[^>]*>|<voffset=[^>]*>.*?</voffset>|<size=0%>.*?</size>");
    return std::regex_replace(shown, readings, "");
}

std::vector<std::string> HeaderVoices() {
    Platform::Node* header = Platform::UITestInput::Find("WorkHeader");
    auto* title = header ? header->GetComponentInChildren<WorkHeaderTitleText>(true) : nullptr;
    return title ? title->VoiceFileNames() : std::vector<std::string>{};
}

// A number in a title (the target of the how-many-more work) stands as "{n}".
std::string NumbersMarked(const std::string& text) {
    static const std::regex number("[0-9]+");
    return std::regex_replace(text, number, "{n}");
}

struct Case {
    const char* workId;
    // "{name}" for the picture's name, "{n}" for a number.
    const char* title;
    // The voice after the picture's, and the last one.
    const char* secondVoice;
    const char* lastVoice;
    // Whether the pictures it draws from hold a loanword (the small counting pictures hold none).
    bool drawsLoanwords = true;
};

const Case kCases[] = {
    {"trace_number_1", "<style=em>{name}</style>の  かずを  なぞってみよう", "work_header/009_work_header.ogg", "work_header/009_work_header.ogg"},
    {"trace_number_2", "<style=em>{name}</style>の  かずは  いくつかな？\nすうじを  <style=em>なぞって</style>  こたえてね",
     "work_header/154_work_header.ogg", "work_header/154_work_header.ogg"},
    {"number_addition_three_carry_up_4", "{name}の  かずを  <style=em>ぜんぶ  あわせる</style>と\nいくつに  なるかな？",
     "work_header_2/464_work_header_2.ogg", "work_header_2/464_work_header_2.ogg", false},
    {"number_half_3", "{name}の  かずが\n<style=em>はんぶん</style>の  ものを  えらんでね", "work_header_kazu_1/034_work_header_kazu_1.ogg",
     "work_header_kazu_1/034_work_header_kazu_1.ogg"},
    {"number_select_total_count_3", "{name}は  <style=em>あと  なんこ</style>で  <style=em>{n} こ</style>に  なるかな？\nゆびで  うごかして  こたえてね",
     "work_header/189_work_header.ogg", "work_header/190_work_header.ogg"},
};

class TitlesNamingAPicture : public testing::TestWithParam<Case> {};

TEST_P(TitlesNamingAPicture, NameThePictureByTheCataloguesHiraganaNameAndSpeakItFirst) {
    const Case& c = GetParam();
    const auto work = std::ranges::find_if(PlayableWorks(), [&](const PlayableWork& w) { return w.workId == c.workId; });
    ASSERT_NE(work, PlayableWorks().end()) << c.workId << " is not on the menu";
    ASSERT_NE(work->finder, nullptr) << work->unanswered;
    bool loanwordSeen = false;
    for (int mission = 1; mission <= (c.drawsLoanwords ? 4 : 1) && !loanwordSeen; ++mission) {
        WorkPlayerSupport::WorkPlayer player(TestWork::AllContents());
        WorkPlayerSupport::PlayOptions options;
        options.sceneName = work->sceneName;
        ASSERT_TRUE(player.Open(WorkId(c.workId), MissionNumber(mission), options)) << player.Finish().failure;
        const WorkPlayerSupport::AnswerFinder finder = work->finder();
        for (int task = 1; task <= 5; ++task) {
            SCOPED_TRACE("mission " + std::to_string(mission) + ", task " + std::to_string(task));
            const std::vector<std::string> voices = HeaderVoices();
            ASSERT_GE(voices.size(), 2u);
            const CommonSpriteMaster* picture = nullptr;
            for (const CommonSpriteMaster& row : CommonSpriteMasterTable::All())
                if (row.VoiceFileName() == voices.front()) picture = &row;
            ASSERT_NE(picture, nullptr) << "the first voice is no picture's: " << voices.front();
            EXPECT_EQ(NumbersMarked(WithoutReadings(WorkPlayerSupport::HeaderTitleText())), MasterText::ReplaceAll(c.title, "{name}", picture->Name()));
            EXPECT_EQ(voices[1], c.secondVoice);
            EXPECT_EQ(voices.back(), c.lastVoice);
            loanwordSeen = loanwordSeen || picture->IsLoanword();
            if (!player.PlayTask(finder, 0)) break;
        }
        EXPECT_EQ(player.Finish().failure, "");
    }
    EXPECT_EQ(loanwordSeen, c.drawsLoanwords) << "a loanword picture came up, or none";
}

INSTANTIATE_TEST_SUITE_P(NumberWorks, TitlesNamingAPicture, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.workId); });

}  // namespace
}  // namespace MyProject
