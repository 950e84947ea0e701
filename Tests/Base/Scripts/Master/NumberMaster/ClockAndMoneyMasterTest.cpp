/*
 * Checks the clock and money tables, the spoken form of times and amounts, and the coin exercise
 * rows built on them. Most expected values are literal texts and file names, so a change to the
 * numbering of voice files or to the table order shows up here. The clock tests go from the stored
 * rows to times made by CreateByMinute, which reuse the same hour clips. The money tests tie each
 * table row to MoneyCoinVoicePlayer, and the exercise rows then add up their coins and ask for the
 * voice of the sum. Rows are also written out with ToString and parsed back.
 */
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "Base/Master/ClockMaster/Master/Generated/Scripts/Runtime/ClockSpriteMasters.h"
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/KanjiWordMaster.h"
#include "Base/Master/MoneyMaster/Master/Generated/Scripts/Runtime/WorkMoneyCoinMasters.h"
#include "Base/Scripts/Master/ClockMaster/ClockMaster.h"
#include "Base/Scripts/Master/Framework/MasterDataException.h"
#include "Base/Scripts/Master/MasterTestSupport.h"
#include "Base/Scripts/Master/MoneyMaster/MoneyCoinVoicePlayer.h"
#include "Base/Scripts/Master/MoneyMaster/MoneyMaster.h"
#include "Platform/Core/Exceptions.h"

using namespace MyProject;
using Strings = std::vector<std::string>;

// Rows 0 to 11 are the whole hours and rows 12 to 23 the half hours, so hour h sits at h - 1, or
// at h + 11 with a half. Half past twelve is therefore row 23, and its clip carries the same
// number.
TEST(ClockMasterTable, HoldsTheWholeAndHalfHoursInOrder) {
    const auto& all = ClockMasterTable::All();
    ASSERT_EQ(all.size(), 24u);
    EXPECT_EQ(all[0].Text(), "1じ");
    EXPECT_EQ(all[11].Text(), "12じ");
    EXPECT_EQ(all[12].Text(), "1じ  はん");
    EXPECT_EQ(all[23].HourVoiceFileName(), "clock/023_clock.ogg");
    for (const ClockMaster& row : all) {
        // IsOnlyHour holds for the half-hour rows too. It goes with having one single clip for the
        // whole time, not with the minute being 0.
        EXPECT_TRUE(row.IsOnlyHour());
        EXPECT_EQ(row.Minute(), row.IsHalfHour() ? 30 : 0);
        EXPECT_EQ(row.VoiceFileNames().size(), 1u) << row.Text();
    }
}

TEST(ClockMasterTable, FindByHourMatchesHourAndHalf) {
    const ClockMaster* half = ClockMasterTable::FindByHour(12, true);
    ASSERT_NE(half, nullptr);
    EXPECT_EQ(half->Text(), "12じ  はん");
    EXPECT_EQ(half->Minute(), 30);
    EXPECT_EQ(half->VoiceFileNames(), Strings{"clock/023_clock.ogg"});
    EXPECT_EQ(half->FullWidthText(), "１２じ  はん");
    const ClockMaster* one = ClockMasterTable::FindByHour(1, false);
    ASSERT_NE(one, nullptr);
    EXPECT_EQ(one->Text(), "1じ");
    EXPECT_EQ(one->HourVoiceFileName(), "clock/000_clock.ogg");
    // Hours outside 1 to 12 give nullptr rather than an exception, so a caller has to test the
    // result before using it.
    EXPECT_EQ(ClockMasterTable::FindByHour(13, false), nullptr);
    EXPECT_EQ(ClockMasterTable::FindByHour(0, true), nullptr);
    // The list search gives one entry per hour asked for, in the order asked. The impossible hour
    // 0 leaves a nullptr in its place, so positions in the result still match positions in the
    // request.
    const std::vector<int> hours{3, 0, 5};
    const auto found = ClockMasterTable::FindAllByHour(hours, false);
    ASSERT_EQ(found.size(), 3u);
    EXPECT_EQ(found[0]->Hour(), 3);
    EXPECT_EQ(found[1], nullptr);
    EXPECT_EQ(found[2]->Text(), "5じ");
}

// A time made from hour and minute speaks an hour clip and then a minute clip. The hour clip is h
// - 1, and the minute clip is 23 + minute / 5: 7:45 gives 006 and 23 + 9 = 032. The text also
// changes with the minute: 20 and 30 end in ぷん, while 5, 45 and 55 end in ふん.
TEST(ClockMaster, CreateByMinuteReadsAndSpeaksTheTime) {
    struct Case {
        int hour, minute;
        const char* text;
        Strings voices;
    };
    for (const Case& c : {Case{7, 0, "7じ", {"clock/006_clock.ogg"}}, Case{7, 45, "7じ45ふん", {"clock/006_clock.ogg", "clock/032_clock.ogg"}},
                          Case{10, 30, "10じ30ぷん", {"clock/009_clock.ogg", "clock/029_clock.ogg"}},
                          Case{3, 20, "3じ20ぷん", {"clock/002_clock.ogg", "clock/027_clock.ogg"}},
                          Case{3, 5, "3じ5ふん", {"clock/002_clock.ogg", "clock/024_clock.ogg"}},
                          Case{12, 55, "12じ55ふん", {"clock/011_clock.ogg", "clock/034_clock.ogg"}}}) {
        const ClockMaster time = ClockMaster::CreateByMinute(c.hour, c.minute);
        EXPECT_EQ(time.Text(), c.text);
        EXPECT_EQ(time.VoiceFileNames(), c.voices) << c.text;
        // Both flags stay false even for 10:30 and 7:00. They mark how a row was made and voiced,
        // so code that wants to know whether a created time is on the hour must look at Minute.
        EXPECT_FALSE(time.IsHalfHour()) << c.text;
        EXPECT_FALSE(time.IsOnlyHour()) << c.text;
        // Twelve counts as twelve hours and does not wrap to 0: 12:55 gives 12 * 60 + 55 = 775.
        EXPECT_EQ(time.TotalMinutes(), c.hour * 60 + c.minute);
    }
}

TEST(ClockMaster, MinutesWithoutAVoiceOfTheirOwnAreNotSpokenAsAnother) {
    // Minute 0 must be kept out of the clip arithmetic. It would lead to number 023, which is the
    // clip for half past twelve.
    EXPECT_EQ(ClockMaster::GetVoiceFileNameByMinute(0), "");
    EXPECT_EQ(ClockMaster::GetVoiceFileNameByMinute(7), "");
    EXPECT_EQ(ClockMaster::GetVoiceFileNameByMinute(60), "");
    // With no clip for minute 7, the time is spoken by its hour clip alone. The list gets shorter
    // and holds no empty name.
    EXPECT_EQ(ClockMaster::CreateByMinute(4, 7).VoiceFileNames(), Strings{"clock/003_clock.ogg"});
}

TEST(ClockMaster, VoiceListIsBuiltOnceAndKept) {
    const ClockMaster time = ClockMaster::CreateByMinute(2, 15);
    // The address is kept, not a copy, because equal contents would not show that the second call
    // returns the very same list.
    const std::vector<std::string>* first = &time.VoiceFileNames();
    EXPECT_EQ(&time.VoiceFileNames(), first);
    // One voice is a single space and the other is empty. Both count as blank, so the list ends up
    // with no entries at all.
    const ClockMaster bare(5, 0, false, false, "5じ", " ", "");
    EXPECT_TRUE(bare.VoiceFileNames().empty()) << "blank voices are left out";
}

TEST(ClockSprites, FacePathIsUnderSpritesAndRowsLoadAsStored) {
    const ClockSpriteMaster face(1, true, "clock_face/digital_1", Platform::Color(1, 0, 0, 1), 1);
    EXPECT_EQ(face.SpritePath(), "Sprites/clock_face/digital_1.png");
    // ToString gives one JSON object, so putting it inside an m_all array makes a complete table
    // text that ParseTable can read. Comparing the two texts afterwards covers the written columns
    // in one step.
    const auto rows = ClockSpriteMaster::ParseTable("{\"m_all\": [" + face.ToString() + "]}", "clock_sprite");
    EXPECT_EQ(rows.at(0).ToString(), face.ToString());
}

TEST(MoneyMasterTable, NineKindsInValueOrderWithTheirNames) {
    const auto& all = MoneyMasterTable::All();
    ASSERT_EQ(all.size(), 9u);
    EXPECT_EQ(all.front().GetMoneyType(), MoneyType::D_1);
    EXPECT_EQ(all.back().GetMoneyType(), MoneyType::D_10000);
    const MoneyMaster& thousand = MoneyMasterTable::FindByValue(1000);
    // Name uses full-width digits and NameHalf ordinary ones. They are different strings, so one
    // cannot be used to search for the other.
    EXPECT_EQ(thousand.Name(), "１０００えん");
    EXPECT_EQ(thousand.NameHalf(), "1000えん");
    EXPECT_TRUE(thousand.IsBill());
    EXPECT_FALSE(MoneyMasterTable::FindByValue(500).IsBill());
    // The stored colour is given in bytes and read back as fractions of 255, for example 0x69 =
    // 105 and 105 / 255 = about 0.412. The small tolerance allows for float rounding.
    const Platform::Color c = MoneyMasterTable::FindByValue(10).Color();
    EXPECT_NEAR(c.r, 0x69 / 255.0f, 1e-4);
    EXPECT_NEAR(c.g, 0x40 / 255.0f, 1e-4);
    EXPECT_NEAR(c.b, 0x18 / 255.0f, 1e-4);
    EXPECT_FLOAT_EQ(c.a, 1.0f);
    // Each amount voice is the one the money-voice numbering gives for its value.
    for (const MoneyMaster& row : all) EXPECT_EQ(Strings{row.VoiceFileName()}, MoneyCoinVoicePlayer::GetVoiceFileNames(row.Value())) << row.Value();
    // The 10000-yen note has no kanji name or voice: the kanji works give only the other eight.
    EXPECT_EQ(all.back().KanjiName(), "");
    EXPECT_EQ(all.back().KanjiVoiceFileName(), "");
    EXPECT_EQ(all.back().GetKanjiWordMaster(), nullptr);
}

TEST(MoneyMasterTable, EachCoinAndNoteHasItsKanjiWordWithReadings) {
    struct Case {
        int value;
        const char* reading;
        size_t kanjiWithRuby;
    };
    const Case cases[] = {{1, "いちえんだま", 3},      {5, "ごえんだま", 3},       {10, "じゅうえんだま", 3},
                          {50, "ごじゅうえんだま", 4}, {100, "ひゃくえんだま", 3}, {500, "ごひゃくえんだま", 4},
                          {1000, "せんえんさつ", 2},   {5000, "ごせんえんさつ", 3}};
    for (const Case& c : cases) {
        const MoneyMaster& row = MoneyMasterTable::FindByValue(c.value);
        const KanjiWordMaster* word = row.GetKanjiWordMaster();
        // The lines below dereference the word, so a missing one has to stop the test here. The
        // 10000 note has none and is left out of the cases for that reason.
        ASSERT_NE(word, nullptr) << c.value;
        EXPECT_EQ(word->HiraganaWord(), c.reading) << c.value;
        // Kana after the kanji carry no ruby of their own.
        size_t withRuby = 0;
        // An entry may have no ruby at all, so its presence is tested before its text is read. The
        // condition adds 1 or 0 to the sum.
        for (const KanjiRubyData& ruby : row.KanjiRubyDatas()) withRuby += ruby.Ruby() && !ruby.Ruby()->empty();
        EXPECT_EQ(withRuby, c.kanjiWithRuby) << c.value;
    }
}

// Order and repeats of the request are kept: 100, 10, 10 gives three entries, and the last two are
// the same pointer because both lead to one table row.
TEST(MoneyMasterTable, LookupByValueFailsForAnythingButACoinOrNote) {
    const std::vector<int> values{100, 10, 10};
    const auto rows = MoneyMasterTable::FindByValues(values);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0]->Value(), 100);
    EXPECT_EQ(rows[1], rows[2]);
    EXPECT_EQ(rows[1]->Value(), 10);
    // Unlike the clock lookup, an unknown value throws here instead of giving nullptr.
    EXPECT_THROW(MoneyMasterTable::FindByValue(0), Platform::InvalidOperationException);
    EXPECT_THROW(MoneyMasterTable::FindByValue(2), Platform::InvalidOperationException);
    const std::vector<std::vector<int>> sets{{1, 5}, {2}};
    // One bad value fails the whole call. The first set is valid, but the 2 in the second set
    // means that no partial result comes back.
    EXPECT_THROW(MoneyMasterTable::FindByValuesArray(sets), Platform::InvalidOperationException);
    EXPECT_EQ(MoneyMasterExtensionMethods::GetNameHalf(rows), (Strings{"100えん", "10えん", "10えん"}));
}

// The clip numbers follow the amount. 1 to 99 use n - 1, full hundreds use 98 + h, and a hundred
// that is followed by more uses 107 + h and then the clip for the rest. So 300 is 101, while 199
// is 108 and then 98. The values 0, 1000, 5000 and 10000 have clips of their own, 117 to 120.
TEST(MoneyCoinVoicePlayer, ReadsAmountsByTheVoiceNumbering) {
    const auto file = [](int n) { return MoneyCoinVoicePlayer::GetFileName(n); };
    EXPECT_EQ(file(7), "money_coin/007_money_coin.ogg");
    EXPECT_EQ(file(120), "money_coin/120_money_coin.ogg");
    struct Case {
        int amount;
        std::vector<int> files;
    };
    // 0 has a file of its own (not 000); amounts above 999 other than the three notes are not read.
    for (const Case& c : {Case{0, {117}}, Case{1, {0}}, Case{10, {9}}, Case{99, {98}}, Case{100, {99}}, Case{300, {101}},
                          Case{900, {107}}, Case{101, {108, 0}}, Case{150, {108, 49}}, Case{199, {108, 98}}, Case{901, {116, 0}},
                          Case{999, {116, 98}}, Case{1000, {118}}, Case{5000, {119}}, Case{10000, {120}}, Case{1001, {}},
                          Case{1100, {}}, Case{1500, {}}, Case{2000, {}}, Case{9999, {}}, Case{10001, {}}}) {
        Strings expected;
        for (int n : c.files) expected.push_back(file(n));
        EXPECT_EQ(MoneyCoinVoicePlayer::GetVoiceFileNames(c.amount), expected) << c.amount;
    }
    // The whole range below 100 is walked because each of these amounts has one clip of its own,
    // with no split into tens and ones.
    for (int amount = 1; amount <= 99; ++amount) EXPECT_EQ(MoneyCoinVoicePlayer::GetVoiceFileNames(amount), Strings{file(amount - 1)}) << amount;
}

// The coins are added up first and only the sum is spoken. 500 + 100 + 50 = 650 gives 107 + 6 =
// 113 and then 049 for the 50. An empty group counts as 0 and is still spoken, by clip 117.
TEST(MoneyCoinVoicePlayer, ReadsAGroupAsItsTotal) {
    const std::vector<int> coins{500, 500}, mixed{500, 100, 50}, none;
    EXPECT_EQ(MoneyCoinVoicePlayer::GetVoiceFileNames(coins), Strings{"money_coin/118_money_coin.ogg"});
    EXPECT_EQ(MoneyCoinVoicePlayer::GetVoiceFileNames(mixed), (Strings{"money_coin/113_money_coin.ogg", "money_coin/049_money_coin.ogg"}));
    EXPECT_EQ(MoneyCoinVoicePlayer::GetVoiceFileNames(none), Strings{"money_coin/117_money_coin.ogg"});
}

TEST(CoinWorkRows, SelectCorrectTotalsAndSpeaksItsAmount) {
    const WorkMoneyCoinSelectCorrect1Master row(MissionNumber(2), {100, 50, 10});
    EXPECT_EQ(row.TotalValue(), 160);
    EXPECT_EQ(row.TotalValueWithYen(), "160えん");
    EXPECT_EQ(row.VoiceFileNames(), (Strings{"money_coin/108_money_coin.ogg", "money_coin/059_money_coin.ogg"}));
    EXPECT_EQ(row.Count(), 3);
    EXPECT_EQ(row.GetMissionNumber(), MissionNumber(2));
    // Two 500 coins make 1000, so the row speaks the single clip for 1000. The voice depends on
    // the total and not on which coins were used.
    const WorkMoneyCoinSelectCorrect1Master note(MissionNumber(1), {500, 500});
    EXPECT_EQ(note.TotalValue(), 1000);
    EXPECT_EQ(note.VoiceFileNames(), Strings{"money_coin/118_money_coin.ogg"});
    const std::vector<const WorkMoneyCoinSelectCorrect1Master*> rows{&row, &note};
    EXPECT_EQ(WorkMoneyCoinSelectCorrect1MasterExtensionMethods::GetTotalValueWithYen(rows), (Strings{"160えん", "1000えん"}));
    const auto back = WorkMoneyCoinSelectCorrect1Master::ParseTable("{\"m_all\": [" + row.ToString() + "]}", "t");
    EXPECT_EQ(back.at(0).TotalValueWithYen(), "160えん");
}

// Only the sums are compared, not the coins: 100 + 10 and 50 + 50 + 10 are both 110 and count as
// the same, while 100 against 60 does not.
TEST(CoinWorkRows, SelectSameComparesTheTwoSums) {
    const WorkMoneyCoinSelectSameMaster same(1, {100, 10}, {50, 50, 10});
    const WorkMoneyCoinSelectSameMaster different(2, {100}, {50, 10});
    EXPECT_TRUE(same.IsSame());
    EXPECT_FALSE(different.IsSame());
    EXPECT_EQ(same.ValuesArray()[1], (std::vector<int>{50, 50, 10}));
    EXPECT_EQ(&same.ValuesArray(), &same.ValuesArray());
}

TEST(CoinWorkRows, DamagedValueListNamesTheField) {
    try {
        // The text "5" stands where a number is needed and is not converted. If parsing went
        // through without an exception, ADD_FAILURE would make the test fail.
        WorkMoneyCoinSelectMaster::ParseTable(R"({"m_all": [{"a": 1, "b": [1, "5"], "c": [1]}]})", "work_money_coin_select");
        ADD_FAILURE();
    } catch (const MasterDataException& e) {
        // The message has to name the table, the row, the column and the position in the list, all
        // counted from 0. That is what leads someone from a failed load to the damaged cell.
        EXPECT_NE(std::string(e.what()).find("work_money_coin_select row 0 field 'b'[1]"), std::string::npos) << e.what();
    }
}
