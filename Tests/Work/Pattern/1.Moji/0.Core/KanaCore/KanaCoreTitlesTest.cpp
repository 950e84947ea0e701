// The kana cores' titles live in their kinds (Resources/Work/Rows/moji_kana_cores.json): every core a
// driver names has a title for each script, every fixed voice of it is spoken, and a kind the rows lack
// is refused by name rather than shown empty. The titles of the character works and of the kana
// selection works are held word for word to what the child must read and hear.
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Scripts/Audio/Audio/Utils/VoiceTextTable.h"
#include "Base/Scripts/Master/MasterTestSupport.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Base/Scripts/Work/Rows/WorkRows.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Exceptions.h"
#include "Work/Scripts/Pattern/1.Moji/0.Core/KanaCoreTitle/KanaCoreTitle.h"

namespace MyProject {
namespace {

// Reads the shipped title rows and checks them three ways: that the cores have a title for each
// case with its fixed voices in the voice table, that a long table of works formats to the exact
// text and voices, and that an unknown kind is refused. No core is placed here; titles are looked
// up in WorkRows and formatted directly. The fixture's members are built before its constructor
// body, so the voice table is reloaded with the shipped root already in place, and the reload in
// the destructor runs before that root is given up.
struct KanaCoreTitles : ::testing::Test {
    KanaCoreTitles() { VoiceTextTable::Reload(); }
    ~KanaCoreTitles() override { VoiceTextTable::Reload(); }
    MasterTest::RootScope root{MasterTest::ShippedRoot()};
    Platform::Engine engine;
};

// True for an entry that is nothing but a name in braces, such as {kana}. A file name with braces
// only at its start does not count, and neither does a bare {} because of the size test. That test
// also comes first for a reason: front and back may not be called on an empty string.
bool IsPlaceholder(const std::string& voice) { return voice.size() > 2 && voice.front() == '{' && voice.back() == '}'; }

TEST_F(KanaCoreTitles, EveryCoreHasASpokenTitleForEachScript) {
    // These are the names under which the rows file lists the kinds. A core added to the game has
    // to be added here by hand to be covered by this test.
    for (const char* kind : {"CharacterFillCore", "DragCharacterCore", "FillCharacterCore", "CharacterIncorrectCore1", "CharacterIncorrectCore2",
                             "CharacterTableDrawCore", "CharacterTableSelectCore", "CharacterTableSelectFindCore", "DrawCharacterFillCore",
                             "Sentence1Core", "Sentence2Core", "DrawCharacterOrder"}) {
        SCOPED_TRACE(kind);
        const WorkKind* found = WorkRows::Shipped().FindKind(kind);
        // The pointer is read just below, so a kind that is not found has to end the test here.
        // The trace set above puts the kind's name into the failure.
        ASSERT_NE(found, nullptr);
        // A kind with title variants is taken to vary by script and must then have both scripts.
        // One without them has a single title stored under the empty case, which is how
        // Sentence1Core is listed in the table further down, while FillCharacterCore is listed
        // under hiragana and katakana.
        const bool byScript = !found->titleVariants.empty();
        const std::vector<std::string> cases = byScript ? std::vector<std::string>{"hiragana", "katakana"} : std::vector<std::string>{""};
        for (const std::string& titleCase : cases) {
            auto title = found->titles.find(titleCase);
            // Asserted rather than expected, because the iterator is followed on the next lines
            // and the end of the map may not be.
            ASSERT_NE(title, found->titles.end()) << "case " << titleCase;
            EXPECT_FALSE(title->second.text.empty());
            // An entry that is wholly a placeholder gets its voice from a value when the title is
            // formatted, so there is no fixed file to look up. The remaining entries are file
            // names and must have a row in the voice table.
            for (const std::string& voice : title->second.voices)
                if (!IsPlaceholder(voice)) {
                    EXPECT_TRUE(VoiceTextTable::Find(voice).has_value()) << "no voice text for " << voice;
                }
        }
    }
}

// A title as shown and spoken, its values filled with a sample kana "か" (voice "か.ogg") or word.
struct ShownTitle {
    const char* owner;  // a kind (its default title) or a row id
    // The case inside that owner, such as a script, or all and one for the selection works. An
    // empty string asks for the title that has no case.
    const char* titleCase;
    // The text after formatting, compared character for character: the style tags, the double
    // spaces between words and the line breaks all count.
    std::string text;
    // The voice files in the order they are spoken. An empty list is a statement too: that title
    // must have no voice.
    std::vector<std::string> voices;
};

// Goes through the titles as a child would meet them. The raw title comes from the rows, the
// sample values are put in, and the result must equal the table entry, so a change of wording in
// the rows needs the same change here.
TEST_F(KanaCoreTitles, EveryCharacterWorkShowsAndSpeaksItsOwnTitle) {
    // One value for each placeholder name the titles may use, given as name, shown text and voice
    // file. Most of them are the same か, as no title here needs to tell them apart. The value
    // named second is が, so that a title with two kana, like that of Sentence2Core, also proves
    // their order: 「か」「が」 in the text and か.ogg before が.ogg in the voices.
    const std::vector<WorkTitleValue> values{{"character", "か", "か.ogg"}, {"kana", "か", "か.ogg"},       {"capital", "か", "か.ogg"},
                                             {"start", "か", "か.ogg"},     {"first", "か", "か.ogg"},      {"second", "が", "が.ogg"},
                                             {"category", "たべもの", "たべもの.ogg"}, {"colour", "あか", "あか.ogg"},
                                             {"sample", "か", "か.ogg"}};
    // The closing words shared by the maze titles. What stands before them is left to each entry,
    // because some titles join them with two spaces and others with a line break.
    const std::string goal = "<style=em>ゴール</style>まで  すすもう";
    // An owner appears once for each of its cases. The place of a sample voice is part of what is
    // checked: character_capital_maze_1_1 speaks か.ogg before its sentence, while
    // character_name_empty_maze_1_1 speaks it between two halves, 529 and 530. Works without a
    // voice, such as select_any_number_1_1, are listed with an empty list.
    const std::vector<ShownTitle> titles{
        {"DragConnectCharacterCore", "", "ただしい  <style=em>くみあわせ</style>に  なるように\nてんと  てんを  せんで  つなげてね",
         {"work_header/216_work_header.ogg"}},
        {"DragCharacterCore", "hiragana", "なまえに  あう  ひらがなを  <style=em>うごかしてね</style>", {"work_header/212_work_header.ogg"}},
        {"DragCharacterCore", "katakana", "なまえに  あう  カタカナを  <style=em>うごかしてね</style>", {"work_header/235_work_header.ogg"}},
        {"CharacterIncorrectCore1", "hiragana", "<style=em>まちがっている  ひらがな</style>を  えらんでね", {"work_header_2/572_work_header_2.ogg"}},
        {"CharacterIncorrectCore1", "katakana", "<style=em>まちがっている  カタカナ</style>を  えらんでね", {"work_header_2/195_work_header_2.ogg"}},
        {"CharacterIncorrectCore2", "hiragana", "<style=em>まちがっている  ひらがな</style>を  みつけて  えらんでね",
         {"work_header_2/573_work_header_2.ogg"}},
        {"CharacterIncorrectCore2", "katakana", "<style=em>まちがっている  カタカナ</style>を  みつけて  えらんでね",
         {"work_header_2/196_work_header_2.ogg"}},
        {"CharacterFillCore", "hiragana", "ひらがなを  うごかして  <style=em>なまえ</style>を  つくってね", {"work_header/218_work_header.ogg"}},
        {"CharacterFillCore", "katakana", "カタカナを  うごかして  <style=em>なまえ</style>を  つくってね", {"work_header/217_work_header.ogg"}},
        {"FillCharacterCore", "hiragana", "○ に  <style=em>はいる</style>  ひらがなを  えらんでね", {"work_header_2/281_work_header_2.ogg"}},
        {"FillCharacterCore", "katakana", "○ に  <style=em>はいる</style>  カタカナを  えらんでね", {"work_header_2/280_work_header_2.ogg"}},
        {"Sentence1Core", "", "<style=em>まちがっている  ひらがな</style>を  えらんでね", {"work_header_2/275_work_header_2.ogg"}},
        {"Sentence2Core", "", "○ に  <style=em>はいる</style>  ひらがなは\n「か」「が」の  どちらかな？",
         {"work_header_2/132_work_header_2.ogg", "か.ogg", "が.ogg", "work_header_2/133_work_header_2.ogg"}},
        {"character_capital_maze_1_1", "", "「<style=em>か</style>」から  はじまる  なまえを  なぞって\n" + goal,
         {"か.ogg", "work_header_2/517_work_header_2.ogg"}},
        {"character_dakuon_handakuon_maze_1_1", "", "<style=em>ただしい  なまえ</style>を  なぞって  " + goal, {"work_header_2/500_work_header_2.ogg"}},
        {"character_long_vowel_maze_1_1", "", "<style=em>ただしい  なまえ</style>を  なぞって  " + goal, {"work_header_2/500_work_header_2.ogg"}},
        {"character_small_maze_1_1", "", "<style=em>ただしい  なまえ</style>を  なぞって  " + goal, {"work_header_2/500_work_header_2.ogg"}},
        {"character_name_empty_maze_1_1", "", "○ に  「<style=em>か</style>」が  はいる  なまえを  なぞって\n" + goal,
         {"work_header_2/529_work_header_2.ogg", "か.ogg", "work_header_2/530_work_header_2.ogg"}},
        {"character_name_find_maze_1_1", "hiragana", "みほんの  えに  あう  <style=em>ひらがなの  なまえ</style>を  なぞって\n" + goal,
         {"work_header_2/531_work_header_2.ogg"}},
        {"character_name_find_maze_1_1", "katakana", "みほんの  えに  あう  <style=em>カタカナの  なまえ</style>を  なぞって\n" + goal,
         {"work_header_2/532_work_header_2.ogg"}},
        {"character_name_sprite_maze_1_1", "", "えに  あう  <style=em>なまえ</style>を  なぞって  " + goal, {"work_header_2/520_work_header_2.ogg"}},
        {"character_sample_maze_1_1", "kanji", "<style=em>みほんと  おなじ  かんじ</style>を  なぞって  " + goal, {"work_header_2/528_work_header_2.ogg"}},
        {"character_sample_maze_1_1", "katakana", "<style=em>みほんと  おなじ  カタカナ</style>を  なぞって  " + goal,
         {"work_header_2/527_work_header_2.ogg"}},
        {"character_sample_maze_1_1", "hiragana", "<style=em>みほんと  おなじ  ひらがな</style>を  なぞって  " + goal,
         {"work_header_2/526_work_header_2.ogg"}},
        {"character_similar_maze_1_1", "katakana", "カタカナの  なまえが  <style=em>ただしい</style>  ものを  なぞって\n" + goal,
         {"work_header_2/518_work_header_2.ogg"}},
        {"character_similar_maze_1_1", "hiragana", "ひらがなの  なまえが  <style=em>ただしい</style>  ものを  なぞって\n" + goal,
         {"work_header_2/519_work_header_2.ogg"}},
        {"character_maze_1_1", "", "「<style=em>か</style>」から  <style=em>じゅんばん</style>に  なぞって  " + goal,
         {"か.ogg", "work_header_2/504_work_header_2.ogg"}},
        {"character_transform_1_1", "", "ひだりの  ことばに  もじを  <style=em>ひとつ  ふやして</style>\nたべものの  ことばに  してね",
         {"たべもの.ogg", "work_header_2/503_work_header_2.ogg"}},
        {"character_overlap_1_1", "hiragana", "<style=em>かさなっている</style>  ひらがなに  かくれているのは\nどれの  なまえかな？",
         {"work_header_2/225_work_header_2.ogg"}},
        {"character_overlap_1_1", "katakana", "<style=em>かさなっている</style>  カタカナに  かくれているのは\nどれの  なまえかな？",
         {"work_header_2/224_work_header_2.ogg"}},
        {"character_overlap_2_1", "hiragana", "<style=em>かさなっている</style>  ひらがなを\n<style=em>すべて</style>  えらんでね",
         {"work_header_2/228_work_header_2.ogg"}},
        {"character_overlap_2_1", "katakana", "<style=em>かさなっている</style>  カタカナを\n<style=em>すべて</style>  えらんでね",
         {"work_header_2/226_work_header_2.ogg"}},
        {"character_overlap_3_1", "hiragana", "あかの  ひらがなを  <style=em>かいてね</style>", {"あか.ogg", "work_header_2/236_work_header_2.ogg"}},
        {"character_overlap_3_1", "katakana", "あかの  カタカナを  <style=em>かいてね</style>", {"あか.ogg", "work_header_2/235_work_header_2.ogg"}},
        {"character_fit_puzzle_1_1", "hiragana", "「<style=em>?</style>」に  あう  ピースを  <style=em>はめて</style>  ひらがなを  かんせい  させてね",
         {"work_header_2/544_work_header_2.ogg"}},
        {"character_fit_puzzle_1_1", "katakana", "「<style=em>?</style>」に  あう  ピースを  <style=em>はめて</style>  カタカナを  かんせい  させてね",
         {"work_header_2/545_work_header_2.ogg"}},
        {"character_fit_puzzle_1_1", "kanji", "「<style=em>?</style>」に  あう  ピースを  <style=em>はめて</style>  かんじを  かんせい  させてね",
         {"work_header_2/546_work_header_2.ogg"}},
        {"character_name_sort_puzzle_1_1", "hiragana", "ひらがなを  ゆびで  ならべかえて\nえに  あう  <style=em>なまえ</style>を  つくってね",
         {"work_header_2/550_work_header_2.ogg"}},
        {"character_name_sort_puzzle_1_1", "katakana", "カタカナを  ゆびで  ならべかえて\nえに  あう  <style=em>なまえ</style>を  つくってね",
         {"work_header_2/551_work_header_2.ogg"}},
        {"CharacterTableSelectCore", "katakana", "あいた  □ に  はいる  カタカナを  <style=em>うごかしてね</style>", {"work_header/242_work_header.ogg"}},
        {"CharacterTableSelectCore", "hiragana", "あいた  □ に  はいる  ひらがなを  <style=em>うごかしてね</style>", {"work_header/243_work_header.ogg"}},
        {"CharacterTableSelectFindCore", "", "「<style=em>か</style>」は  どこかな？\nさがして  えらんでね", {"か.ogg", "work_header/250_work_header.ogg"}},
        {"CharacterTableDrawCore", "katakana", "○ に  <style=em>はいる</style>  カタカナを  かいてね", {"work_header/222_work_header.ogg"}},
        {"CharacterTableDrawCore", "hiragana", "○ に  <style=em>はいる</style>  ひらがなを  かいてね", {"work_header/223_work_header.ogg"}},
        {"DrawCharacterFillCore", "hiragana", "○ に  <style=em>はいる</style>  ひらがなを  かいてね", {"work_header/223_work_header.ogg"}},
        {"character_table_picture_1_1", "", "ひらがなを  ゆびで  うごかして\n<style=em>ひょう</style>を  かんせいさせてね", {}},
        {"character_find_1_1", "", "えに  あう  <style=em>なまえ</style>を  みつけて  えらんでね", {"work_header/249_work_header.ogg"}},
        {"long_vowel_small_character_1_1", "", "ただしい  <style=em>ぶんしょう</style>を  えらんでね", {"work_header_2/276_work_header_2.ogg"}},
        {"DrawCharacterFillCore", "katakana", "○ に  <style=em>はいる</style>  カタカナを  かいてね", {"work_header/222_work_header.ogg"}},
        // The kana selection works: hiragana, katakana and numerals picked by sound, name, pair or odd one.
        {"select_any_hiragana_1_1", "all", "<style=em>ひらがな</style>を  <style=em>すべて</style>  えらんでね", {"work_header_2/177_work_header_2.ogg"}},
        {"select_any_hiragana_1_1", "one", "<style=em>ひらがな</style>を  えらんでね", {"work_header_2/178_work_header_2.ogg"}},
        {"select_any_hiragana_2_1", "all", "<style=em>ひらがな</style>を  <style=em>すべて</style>  ゆびで  うごかしてね",
         {"work_header_2/179_work_header_2.ogg"}},
        {"select_any_hiragana_2_1", "one", "<style=em>ひらがな</style>を  ゆびで  うごかしてね", {"work_header_2/180_work_header_2.ogg"}},
        {"select_any_number_1_1", "all", "<style=em>すうじ</style>を  <style=em>すべて</style>  えらんでね", {}},
        {"select_any_number_1_1", "one", "<style=em>すうじ</style>を  えらんでね", {}},
        {"select_any_number_2_1", "all", "<style=em>すうじ</style>を  <style=em>すべて</style>  うごかしてね", {}},
        {"select_any_number_2_1", "one", "<style=em>すうじ</style>を  うごかしてね", {}},
        {"select_hiragana_1_1", "all", "「<style=em>か</style>」を  <style=em>すべて</style>  えらんでね", {"か.ogg", "work_header/121_work_header.ogg"}},
        {"select_hiragana_1_1", "one", "「<style=em>か</style>」を  えらんでね", {"か.ogg", "work_header/120_work_header.ogg"}},
        {"select_capital_hiragana_1_1", "", "「<style=em>か</style>」から  <style=em>はじまる</style>ものを  えらんでね",
         {"か.ogg", "work_header/123_work_header.ogg"}},
        {"select_same_hiragana_1_1", "all", "<style=em>おなじ  ひらがな</style>を  <style=em>すべて</style>  ゆびで  うごかしてね",
         {"work_header_2/181_work_header_2.ogg"}},
        {"select_same_hiragana_1_1", "one", "<style=em>おなじ  ひらがな</style>を  ゆびで  うごかしてね", {"work_header_2/182_work_header_2.ogg"}},
        {"select_same_hiragana_2_1", "", "<style=em>おなじ  ひらがな</style>を  せんで  つなげてね", {"work_header_2/183_work_header_2.ogg"}},
        {"SelectAnyKatakana1Core", "all", "<style=em>カタカナ</style>を  <style=em>すべて</style>  えらんでね", {"work_header_2/199_work_header_2.ogg"}},
        {"SelectAnyKatakana1Core", "one", "<style=em>カタカナ</style>を  えらんでね", {"work_header_2/190_work_header_2.ogg"}},
        {"select_any_katakana_2_1", "", "<style=em>カタカナ</style>の  なまえを  えらんでね", {"work_header_2/191_work_header_2.ogg"}},
        {"select_any_katakana_3_1", "", "<style=em>カタカナ</style>の  なまえを  <style=em>ゆびで  うごかしてね</style>", {"work_header_2/192_work_header_2.ogg"}},
        {"similar_character_select_1_1", "katakana", "○ に  はいる  <style=em>カタカナ</style>を  えらんでね", {"work_header/164_work_header.ogg"}},
        {"similar_character_select_1_1", "hiragana", "○ に  はいる  <style=em>ひらがな</style>を  えらんでね", {"work_header/182_work_header.ogg"}},
        {"similar_character_select_4_1", "", "<style=em>ただしい  なまえ</style>を  <style=em>ゆびで  うごかしてね</style>", {"work_header_2/202_work_header_2.ogg"}},
        {"SelectPairCharacter1Core", "katakana", "「<style=em>か</style>」と  <style=em>おなじ  よみかた</style>の  カタカナを\nゆびで  うごかしてね",
         {"か.ogg", "work_header_2/193_work_header_2.ogg"}},
        {"SelectPairCharacter1Core", "hiragana", "「<style=em>か</style>」と  <style=em>おなじ  よみかた</style>の  ひらがなを\nゆびで  うごかしてね",
         {"か.ogg", "work_header_2/200_work_header_2.ogg"}},
        {"SelectPairCharacter2Core", "katakana", "ひらがなと  <style=em>おなじ  よみかた</style>の  カタカナを\n<style=em>すべて</style>  ゆびで  うごかしてね",
         {"work_header_2/194_work_header_2.ogg"}},
        {"SelectPairCharacter2Core", "hiragana", "カタカナと  <style=em>おなじ  よみかた</style>の  ひらがなを\n<style=em>すべて</style>  ゆびで  うごかしてね",
         {"work_header_2/201_work_header_2.ogg"}},
        {"SelectCharacterForCore", "katakana", "みほんの  ひらがなと  <style=em>おなじ  よみかた</style>の\nカタカナを  えらんでね", {"work_header/236_work_header.ogg"}},
        {"SelectCharacterForCore", "hiragana", "みほんの  カタカナと  <style=em>おなじ  よみかた</style>の\nひらがなを  えらんでね", {"work_header/156_work_header.ogg"}},
        {"select_pair_hiragana_4_1", "", "ただしい  <style=em>くみあわせ</style>に  なるように\nてんと  てんを  せんで  つなげてね",
         {"work_header/216_work_header.ogg"}},
        {"select_pair_hiragana_5_1", "katakana", "みほんの  ひらがなと  おなじ  よみかたの\n<style=em>カタカナ</style>を  かいてね", {"work_header/237_work_header.ogg"}},
        {"select_pair_hiragana_5_1", "hiragana", "みほんの  カタカナと  おなじ  よみかたの\n<style=em>ひらがな</style>を  かいてね", {"work_header/238_work_header.ogg"}},
        {"WhichCharacterCore", "", "どれの  <style=em>なまえ</style>かな", {"work_header/127_work_header.ogg"}},
        {"select_katakana_name_3_1", "", "「<style=em>か</style>」から  <style=em>はじまる</style>ものを  えらんでね", {"か.ogg", "work_header/123_work_header.ogg"}},
        {"select_incorrect_katakana_3_1", "", "<style=em>まちがっている  カタカナ</style>を  みつけて\n<style=em>ただしい  カタカナ</style>を  かいてね",
         {"work_header_2/197_work_header_2.ogg"}},
        {"small_character_trace_1_1", "katakana", "<style=em>ちいさい  カタカナ</style>を  なぞってみよう", {"work_header/239_work_header.ogg"}},
        {"small_character_trace_1_1", "hiragana", "<style=em>ちいさい  ひらがな</style>を  なぞってみよう", {"work_header/240_work_header.ogg"}},
        {"spot_the_difference_character_1", "katakana", "ひとつだけ  <style=em>ちがう</style>  カタカナを  えらんでね", {"work_header/163_work_header.ogg"}},
        {"spot_the_difference_character_1", "hiragana", "ひとつだけ  <style=em>ちがう</style>  ひらがなを  えらんでね", {"work_header/162_work_header.ogg"}},
    };
    for (const ShownTitle& t : titles) {
        // Many entries share an owner, so the case is part of the trace; without it a failure
        // could not be matched to its entry.
        SCOPED_TRACE(std::string(t.owner) + " " + t.titleCase);
        // Points into the shipped rows and owns nothing. It stays null when neither lookup below
        // gives a title, which the assertion after them turns into a failure.
        const WorkRowTitle* raw = nullptr;
        // The owner is tried as a kind first and as a row id second. A kind that is found but
        // lacks the case leaves the pointer null; the row lookup is not tried for it, so a
        // misspelled case is reported instead of being hidden by another title.
        if (const WorkKind* kind = WorkRows::Shipped().FindKind(t.owner)) {
            auto found = kind->titles.find(std::string_view(t.titleCase));
            if (found != kind->titles.end()) raw = &found->second;
        } else if (const WorkRow* row = WorkRows::FindShipped(t.owner)) {
            // Taking the address relies on Title returning a reference into the row. If it were
            // changed to return a copy, this pointer would have nothing lasting to point to.
            raw = &row->Title(t.titleCase);
        }
        // Ends the test at the first entry without a title, since the pointer is followed right
        // after. The entries behind it are then not checked in that run.
        ASSERT_NE(raw, nullptr);
        std::vector<WorkTitleValue> used;
        // Passes on just the values the text asks for. The search has the opening brace but not
        // the closing one, so it finds a placeholder even if more follows the name inside the
        // braces. No name in the list is the beginning of another, so one placeholder cannot pull
        // in a second value. A text with {first} and {second}, for example, gets か and が and none
        // of the rest. The voices are not searched, so a value has to appear in the text to be
        // handed over.
        for (const WorkTitleValue& value : values)
            if (raw->text.find("{" + value.name) != std::string::npos) used.push_back(value);
        // The same formatter turns the placeholders of both the text and the voices into the
        // sample values, so one call gives the two halves that are compared next.
        const WorkTitle shown = WorkRowTitleFormat::Format(*raw, used);
        // Text and voices are expected separately, so an entry that is wrong in both reports both,
        // and the loop goes on to the entries after it.
        EXPECT_EQ(shown.text, t.text);
        EXPECT_EQ(shown.voices, t.voices);
    }
}

TEST_F(KanaCoreTitles, AKindTheRowsLackIsRefusedByName) {
    // There is no host behind this setup data. The refusal therefore has to come from looking up
    // the kind, before a title would be handed to anyone.
    const WorkMixPatternSetupData setupData(nullptr, WorkId("w"), MissionNumber(1), 1, 1, false, false);
    try {
        KanaCoreTitle::Set(setupData, "NoSuchCore", false);
        // Reached only when Set returns normally, which would mean the unknown kind was taken
        // without a word.
        ADD_FAILURE() << "accepted";
    } catch (const Platform::InvalidOperationException& e) {
        // The exception is caught by hand because the message matters, not just the type: it must
        // contain the kind's name, so that whoever reads it knows which entry to add to the rows.
        // An exception of a type not derived from this one is not caught here and fails the test.
        EXPECT_NE(std::string(e.what()).find("NoSuchCore"), std::string::npos) << e.what();
    }
}

}  // namespace
}  // namespace MyProject
