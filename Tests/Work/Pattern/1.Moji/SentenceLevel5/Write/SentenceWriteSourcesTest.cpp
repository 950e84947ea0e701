// The handwriting fill sources over small fixture rows: which character is hidden, where the circle
// stands and where the pop lands, and the rows a source refuses at load, named.
#include <functional>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/SentencePatternMaster/Master/Generated/Scripts/Runtime/WorkSentencePatternMasters.h"
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkTaskPatternMaster.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/ColorTagExtensionMethods.h"
#include "Base/Scripts/Master/Framework/MasterDataException.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentenceAdjective/Master/Generated/Scripts/Runtime/WorkSentenceAdjectivePatternMastersExtras.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentenceParticle/Master/Generated/Scripts/Runtime/WorkSentenceParticle1PatternMasterExtras.h"
#include "Base/Scripts/Work/Rows/WorkRows.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Work/Scripts/Common/Common/Utils/SentenceLevel5Utils.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/Common/Write/SentenceWriteCheck.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/Common/Write/SentenceWriteSource.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/Common/Write/SentenceWriteSources.h"

namespace MyProject::SentenceWrite {
namespace {

using Sorvel::StringExtensionMethods::SplitByOneCharacter;

// Builds small pattern rows in memory, passes them to the writing sources and compares the tasks
// that come out, or the errors that refuse them. The row builders come first and fix the columns
// the tests do not vary. The first tests call a source directly, where a bad row gives an
// ArgumentException; the later ones go through CheckPatterns, which reports the same kind of fault
// as a MasterDataException naming table and row. The last test leaves the fixtures and runs the
// check over the shipped tables.
WorkSentenceAdjective1PatternMaster Adjective1(std::string subject, std::string particle, std::string adjective, std::string adjective2,
                                              std::string suffix, std::string subject2, int hideNumber, std::string incorrect, int id = 1) {
    // The values are positional, so they must follow the row's column order. One row serves two
    // sentence forms: subject, particle and adjective (ねこは, ちいさい), or adjective2, suffix and
    // subject2 (きれいな, はな). hideNumber counts characters from 1 within the adjective of the form in
    // use: 2 in ちいさい hides い.
    return {id, "dir", "pic", std::move(subject), std::move(particle), std::move(adjective), "", std::move(adjective2), std::move(suffix),
            std::move(subject2), hideNumber, std::move(incorrect), "voice/1.ogg", "voice/2.ogg", true};
}
WorkSentenceAdjective2PatternMaster Adjective2(std::string adjective1, std::string adjective2) {
    // Both halves get their own subject, picture and voice, so a test can tell from the task which
    // half was shown first and which was asked.
    return {1, "d1", "p1", "ぞう", "は", std::move(adjective1), "", "d2", "p2", "ねずみ", "は", std::move(adjective2), "", "voice/1.ogg", "voice/2.ogg"};
}
WorkSentenceParticle1PatternMaster Particle1(std::string subject, std::string particle, std::string verb, std::string incorrect) {
    // The sentence reads subject and particle on one line and the verb on the next, as in ねこが, ねる.
    // The incorrect particle only supplies the wrong character.
    return {1, "dir", "pic", std::move(subject), std::move(particle), std::move(verb), std::move(incorrect), 2, "voice/p1.ogg", true};
}
WorkSentenceAdjective3PatternMaster Adjective3(std::string w1, std::string w2, std::string w3, int adjectiveNumber, std::string incorrect, int id = 1) {
    // adjectiveNumber says which of the three words is the adjective, counted from 1: with ねこが,
    // ちいさく, なく and 2 it is ちいさく. The incorrect form must end in another character than that word,
    // since the two last characters are set against each other.
    return {id, "dir", "pic", std::move(w1), std::move(w2), std::move(w3), adjectiveNumber, std::move(incorrect), "voice/a.ogg", true};
}
WorkSentenceParticle2PatternMaster Particle2(std::string s1, std::string p1, std::string s2, std::string p2, std::string verb, std::string i1,
                                             std::string i2, int id = 1) {
    // The last two strings are the wrong particles, the first of them for the first particle and
    // the second for the second. Only first characters count, so まで against から becomes ま against
    // か.
    return {id, "dir", "pic", std::move(s1), std::move(p1), std::move(s2), std::move(p2), std::move(verb), std::move(i1), std::move(i2), "voice/p.ogg", true};
}
WorkSentenceVerb1PatternMaster Verb1(std::string w1, std::string p1, std::string w2, std::string p2, std::string verb) {
    // The row carries よむ as a wrong verb, yet the verb source is expected to leave the wrong
    // character empty, so this column does not reach the task.
    return {1, "dir", "pic", std::move(w1), std::move(p1), std::move(w2), std::move(p2), std::move(verb), {"よむ"}, "voice/v.ogg", true};
}

WorkSentenceHowToCount1PatternMaster Counter(std::string subject, int count, HowToCountType type) {
    // Takes no reading: the source works it out from count and type, so 3 with HIKI must come out
    // as さんびき and 1 with HON as いっぽん. The fixed wrong counter does not show in the expected tasks.
    return {1, 1, "dir", "pic", std::move(subject), count, type, {HowToCountType::HON}, "voice/c.ogg", true};
}
WorkSentenceOnomatopoeia1PatternMaster Sound(std::string subject, std::string particle1, std::string sound, std::string verb, std::string incorrect) {
    // The fixed と is joined to the sound word on the second line, giving ぴょんぴょんと. Only the last
    // string offers a wrong character; a single space there counts as none, and the task is then
    // written alone.
    return {1, "dir", "pic", std::move(subject), std::move(particle1), std::move(sound), "と", std::move(verb), "ころころ", "ふわふわ", std::move(incorrect),
            "voice/o.ogg", true};
}
WorkSentenceTime1PatternMaster Time(int id, std::string time, std::string subject, std::string target, std::string verb, int incorrectId) {
    // The id also goes into the picture and voice names, so two rows of one table stay
    // distinguishable. The time is given by name and shown as its reading: KINOU appears as きのう in
    // the sentence. incorrectId points to another row of the same table, which lends its verb or
    // time word.
    return {id, "dir", "pic" + std::to_string(id), std::move(time), std::move(subject), std::move(target), std::move(verb), incorrectId,
            "voice/t" + std::to_string(id) + ".ogg", true};
}
// The time rows the time sources read their wrong row from: 1 and 2 name each other.
const MasterTableObject<WorkSentenceTime1PatternMaster>& TimeRows() {
    // Static, so the table is built once and the reference stays valid for the case lambdas, which
    // capture nothing and call this function when they run.
    static const MasterTableObject<WorkSentenceTime1PatternMaster> rows(std::vector<WorkSentenceTime1PatternMaster>{
        Time(1, "KINOU", "ぼくは", "ごはんを", "たべた", 2), Time(2, "ASHITA", "ぼくは", "ごはんを", "たべる", 1)});
    return rows;
}

// The hidden sentence as plain characters, the circle's tag read as one "○".
std::string Plain(const std::string& hidden) {
    // Replaces every circle, not just the first, so a source that marked two places shows two ○
    // and fails the comparison with the expected text.
    std::string out = hidden;
    const std::string& circle = SentenceLevel5Utils::AquaCircle();
    for (size_t at = out.find(circle); at != std::string::npos; at = out.find(circle, at + 1)) out.replace(at, circle.size(), "○");
    return out;
}

// Runs one row through a source per case and checks that the full sentence, the sentence with the
// circle, the index and the two characters agree with one another.
TEST(SentenceWriteSources, EachSourceHidesItsCharacterWhereThePopLands) {
    struct Case {
        const char* name;
        // Deferred, so the row is built and the source called inside the loop, under the trace
        // that carries the case's name.
        std::function<WriteTask()> build;
        const char* sentence;
        const char* hidden;
        // Counted from 0 in characters of the whole sentence, with line breaks and spaces
        // included. In ねこが, ちいさく, なく the first line takes 0 to 2, the break 3, ち い さ take 4 to 6,
        // and the hidden く is 7.
        int circleIndex;
        const char* correct;
        // Empty where the character is written alone, with nothing set against it.
        const char* wrong;
        // Set only for the time cases: the key word that is not being asked. When the verb is
        // asked it is きのう, when the time word is asked it is たべた.
        const char* red = nullptr;
    };
    // The braces after the row are the draw. Only the source with two sentences gets a number in
    // it, which picks the order they are shown in.
    const Case cases[] = {
        {"adjective at the start, its last character against its wrong form's",
         [] { return Sources::Adjective3Adjective(Adjective3("あかい", "りんごが", "あります", 1, "あかく"), {}); }, "あかい\nりんごが\nあります",
         "あか○\nりんごが\nあります", 2, "い", "く"},
        {"adjective on the second line", [] { return Sources::Adjective3Adjective(Adjective3("ねこが", "ちいさく", "なく", 2, "ちいさい"), {}); },
         "ねこが\nちいさく\nなく", "ねこが\nちいさ○\nなく", 7, "く", "い"},
        // The adjective's text comes again inside a later word: one circle only, at the first.
        {"adjective whose text a later word holds", [] { return Sources::Adjective3Adjective(Adjective3("あかい", "あかいくつが", "ある", 1, "あかく"), {}); },
         "あかい\nあかいくつが\nある", "あか○\nあかいくつが\nある", 2, "い", "く"},
        {"adjective after subject and particle", [] { return Sources::Adjective1Adjective(Adjective1("ねこ", "は", "ちいさい", "ちいさ", "い", "ねこ", 2, "さ"), {}); },
         "ねこは\nちいさい", "ねこは\nち○さい", 5, "い", "さ"},
        {"adjective's last character", [] { return Sources::Adjective1Adjective(Adjective1("りんご", "は", "あかい", "あか", "い", "りんご", 3, "く"), {}); },
         "りんごは\nあかい", "りんごは\nあか○", 7, "い", "く"},
        {"adjective before its suffix and noun", [] { return Sources::Adjective1Adjective2(Adjective1("はなが", "", "きれい", "きれい", "な", "はな", 2, "わ"), {}); },
         "きれいな\nはな", "き○いな\nはな", 1, "れ", "わ"},
        {"particle of one line and the verb", [] { return Sources::Particle1Particle(Particle1("ねこ", "が", "ねる", "を"), {}); }, "ねこが\nねる",
         "ねこ○\nねる", 2, "が", "を"},
        {"the second of two sentences, the row's order", [] { return Sources::Adjective2Adjective(Adjective2("おおきい", "ちいさい"), {0}); },
         "ちいさい", "○いさい", 0, "ち", ""},
        {"the second of two sentences, swapped", [] { return Sources::Adjective2Adjective(Adjective2("おおきい", "ちいさい"), {1}); }, "おおきい",
         "○おきい", 0, "お", ""},
        {"first particle", [] { return Sources::Particle2Particle1(Particle2("ねこ", "が", "さかな", "を", "たべる", "を", "に"), {}); },
         "ねこが\nさかなを\nたべる", "ねこ○\nさかなを\nたべる", 2, "が", "を"},
        {"second particle", [] { return Sources::Particle2Particle2(Particle2("ねこ", "が", "さかな", "を", "たべる", "を", "に"), {}); },
         "ねこが\nさかなを\nたべる", "ねこが\nさかな○\nたべる", 7, "を", "に"},
        {"a particle of two characters gives its first", [] { return Sources::Particle2Particle2(Particle2("ぼく", "は", "こうえん", "まで", "はしる", "を", "から"), {}); },
         "ぼくは\nこうえんまで\nはしる", "ぼくは\nこうえん○で\nはしる", 8, "ま", "か"},
        {"verb, written alone", [] { return Sources::Verb1Verb(Verb1("ねこ", "が", "ミルク", "を", "のむ"), {}); }, "ねこが\nミルクを\nのむ",
         "ねこが\nミルクを\n○む", 9, "の", ""},
        {"how many with its counter, its first character alone", [] { return Sources::HowToCount1First(Counter("ねこ", 3, HowToCountType::HIKI), {}); },
         "ねこが\nさんびき\nいます", "ねこが\n○んびき\nいます", 4, "さ", ""},
        {"how many with its counter, its last character alone", [] { return Sources::HowToCount1Last(Counter("ねこ", 3, HowToCountType::HIKI), {}); },
         "ねこが\nさんびき\nいます", "ねこが\nさんび○\nいます", 7, "き", ""},
        // The reading keeps its sound change and a thing takes あります.
        {"a counted thing", [] { return Sources::HowToCount1Last(Counter("えんぴつ", 1, HowToCountType::HON), {}); }, "えんぴつが\nいっぽん\nあります",
         "えんぴつが\nいっぽ○\nあります", 9, "ん", ""},
        {"sound word with its wrong character", [] { return Sources::Onomatopoeia1First(Sound("かえる", "が", "ぴょんぴょん", "はねる", "ぽ"), {}); },
         "かえるが\nぴょんぴょんと\nはねる", "かえるが\n○ょんぴょんと\nはねる", 5, "ぴ", "ぽ"},
        {"sound word after a subject without particle, written alone",
         [] { return Sources::Onomatopoeia1First(Sound("いぬが", "", "わんわん", "なく", " "), {}); }, "いぬが\nわんわんと\nなく",
         "いぬが\n○んわんと\nなく", 4, "わ", ""},
        {"verb's last character against the wrong row's", [] { return Sources::Time1VerbLast(TimeRows().All()[0], TimeRows(), {}); },
         "きのう  ぼくは\nごはんを\nたべた", "きのう  ぼくは\nごはんを\nたべ○", 16, "た", "る", "きのう"},
        {"time word's first character against the wrong row's", [] { return Sources::Time1TimeFirst(TimeRows().All()[0], TimeRows(), {}); },
         "きのう  ぼくは\nごはんを\nたべた", "○のう  ぼくは\nごはんを\nたべた", 0, "き", "あ", "たべた"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const WriteTask task = c.build();
        EXPECT_EQ(task.correctSentence, c.sentence);
        // While the circle is open the other key word is red; the full sentence has no colour.
        std::string hidden = task.hiddenSentence;
        if (c.red) {
            // The colour tag is taken out again once it has been found, so that the remaining text
            // can be compared with the plain expected sentence. The assertion has to come first,
            // because replacing at npos would throw.
            const std::string red = ColorTagExtensionMethods::MarkAsRed(std::string(c.red));
            ASSERT_NE(hidden.find(red), std::string::npos) << hidden;
            hidden.replace(hidden.find(red), red.size(), c.red);
        }
        // Colour tags begin with <, so a single one left in the full sentence would show here.
        EXPECT_EQ(task.correctSentence.find('<'), std::string::npos);
        // Catches a circle in the wrong place as well as a second one, for instance in あかいくつが when
        // only the first あかい is asked.
        EXPECT_EQ(Plain(hidden), c.hidden);
        EXPECT_EQ(task.circleIndex, c.circleIndex);
        // Ties the index to the text itself: it must count characters, not bytes. The い of あかい is
        // character 2 but starts at byte 6 in UTF-8.
        EXPECT_EQ(SplitByOneCharacter(task.correctSentence).at(static_cast<size_t>(task.circleIndex)), c.correct) << "the pop lands on the written character";
        EXPECT_EQ(task.correctCharacter, c.correct);
        EXPECT_EQ(task.wrongCharacter, c.wrong);
    }
}

// The asked sentence is the second shown: its picture hops last and its voice is read.
TEST(SentenceWriteSources, TheTwoPictureSourceShowsTheRowsSentencesInTheDrawnOrderAndAsksTheSecond) {
    // The builder's first half is ぞう with おおきい and voice 1, its second ねずみ with ちいさい and voice 2.
    // Order 0 shows them as they stand and asks ちいさい; order 1 swaps them and asks おおきい.
    const WorkSentenceAdjective2PatternMaster row = Adjective2("おおきい", "ちいさい");
    struct Case {
        int orderIndex;
        std::vector<std::string> subjectParticles;
        // The adjective of the sentence shown first, which is not asked and is therefore given in
        // full.
        const char* firstAdjective;
        std::vector<std::string> spritePaths;
        const char* voice;
    };
    const Case cases[] = {
        {0, {"ぞうは", "ねずみは"}, "おおきい", {row.SpritePaths().at(0), row.SpritePaths().at(1)}, "voice/2.ogg"},
        {1, {"ねずみは", "ぞうは"}, "ちいさい", {row.SpritePaths().at(1), row.SpritePaths().at(0)}, "voice/1.ogg"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.orderIndex);
        // The order index is the whole draw here. With 1, the subjects, the pictures and the voice
        // must all change together; if one stayed in row order, the child would hear or see the
        // other sentence.
        const WriteTask task = Sources::Adjective2Adjective(row, {c.orderIndex});
        EXPECT_EQ(task.layout, Layout::Two);
        EXPECT_EQ(task.subjectParticles, c.subjectParticles);
        EXPECT_EQ(task.firstAdjective, c.firstAdjective);
        EXPECT_EQ(task.spritePaths, c.spritePaths);
        EXPECT_EQ(task.voiceFileName, c.voice);
    }
    // Guards the comparison above: with equal paths, the swapped and the unswapped order would
    // look the same and the picture check would prove nothing.
    EXPECT_NE(row.SpritePaths().at(0), row.SpritePaths().at(1));
}

// Collects rows that give no character to hide, or a wrong character that cannot be told from the
// right one. くろい against あかい is refused because both end in い, though the words differ.
TEST(SentenceWriteSources, ARowWithoutItsCharacterOrWithARightWrongCharacterIsRefused) {
    struct Case {
        const char* name;
        std::function<WriteTask()> build;
    };
    // The hide number is tried on both sides of its range. ちいさい has four characters, so 0 and 5
    // are refused; in the form that counts in ちいさ, 4 is already too far.
    const Case cases[] = {
        {"empty first particle", [] { return Sources::Particle2Particle1(Particle2("ねこ", "", "さかな", "を", "たべる", "を", "に"), {}); }},
        {"empty wrong second particle", [] { return Sources::Particle2Particle2(Particle2("ねこ", "が", "さかな", "を", "たべる", "を", ""), {}); }},
        {"wrong particle of the same first character", [] { return Sources::Particle2Particle1(Particle2("ねこ", "が", "さかな", "を", "たべる", "が", "に"), {}); }},
        {"wrong adjective ending like the right one", [] { return Sources::Adjective3Adjective(Adjective3("あかい", "りんごが", "ある", 1, "くろい"), {}); }},
        {"empty verb", [] { return Sources::Verb1Verb(Verb1("ねこ", "が", "ミルク", "を", ""), {}); }},
        {"hide number 0", [] { return Sources::Adjective1Adjective(Adjective1("ねこ", "は", "ちいさい", "ちいさ", "い", "ねこ", 0, "さ"), {}); }},
        {"hide number past the adjective", [] { return Sources::Adjective1Adjective(Adjective1("ねこ", "は", "ちいさい", "ちいさ", "い", "ねこ", 5, "さ"), {}); }},
        // The number counts in the adjective without its suffix in this form.
        {"hide number on the suffix", [] { return Sources::Adjective1Adjective2(Adjective1("ねこ", "は", "ちいさい", "ちいさ", "い", "ねこ", 4, "く"), {}); }},
        {"empty adjective", [] { return Sources::Adjective1Adjective(Adjective1("ねこ", "は", "", "ちいさ", "い", "ねこ", 1, "さ"), {}); }},
        {"empty adjective before its suffix", [] { return Sources::Adjective1Adjective2(Adjective1("ねこ", "は", "ちいさい", "", "い", "ねこ", 1, "さ"), {}); }},
        {"wrong character of two", [] { return Sources::Adjective1Adjective(Adjective1("ねこ", "は", "ちいさい", "ちいさ", "い", "ねこ", 2, "さい"), {}); }},
        {"wrong character the right one", [] { return Sources::Adjective1Adjective(Adjective1("ねこ", "は", "ちいさい", "ちいさ", "い", "ねこ", 2, "い"), {}); }},
        {"empty particle", [] { return Sources::Particle1Particle(Particle1("ねこ", "", "ねる", "を"), {}); }},
        {"empty second adjective asked", [] { return Sources::Adjective2Adjective(Adjective2("おおきい", ""), {0}); }},
        {"empty first adjective asked when swapped", [] { return Sources::Adjective2Adjective(Adjective2("", "ちいさい"), {1}); }},
        {"counter without an existence verb", [] { return Sources::HowToCount1First(Counter("ねこ", 3, HowToCountType::KAI), {}); }},
        {"no counter", [] { return Sources::HowToCount1Last(Counter("ねこ", 3, HowToCountType::NONE), {}); }},
        {"a number without a reading", [] { return Sources::HowToCount1First(Counter("ねこ", 99, HowToCountType::HIKI), {}); }},
        {"sound word's wrong character its first", [] { return Sources::Onomatopoeia1First(Sound("かえる", "が", "ぴょんぴょん", "はねる", "ぴ"), {}); }},
        {"sound word's wrong character of two", [] { return Sources::Onomatopoeia1First(Sound("かえる", "が", "ぴょんぴょん", "はねる", "ぽん"), {}); }},
        {"empty sound word", [] { return Sources::Onomatopoeia1First(Sound("かえる", "が", "", "はねる", "ぽ"), {}); }},
    };
    // The exact type matters: another exception fails the case just as a task that was built does.
    // The name is streamed because there is no trace in this loop.
    for (const Case& c : cases) EXPECT_THROW(c.build(), Platform::ArgumentException) << c.name;
}

// The time sources take their wrong character from the row IncorrectPatternId names.
TEST(SentenceWriteSources, ATimeRowWithoutAWrongRowThatDiffersIsRefused) {
    using TimeSource = WriteTask (*)(const WorkSentenceTime1PatternMaster&, const MasterTableObject<WorkSentenceTime1PatternMaster>&, Draw);
    // These sources also take the whole table, since the wrong character is read from a second
    // row. A case therefore brings its own rows.
    struct Case {
        const char* name;
        std::vector<WorkSentenceTime1PatternMaster> rows;  // the first is drawn
        TimeSource build;
        // Part of the expected message. It proves that the row was refused for the reason the case
        // is about and not for some other fault in the fixture.
        const char* fault;
    };
    // The faults lie in the link (no row 9, or the row itself), in the characters, or in the time
    // word. たべた and かくした both end in た; the words for IMA and IMAKARA begin alike. A missing time
    // word is refused in the drawn row even when only the verb is asked.
    const Case cases[] = {
        {"no row of its wrong pattern id", {Time(1, "KINOU", "ぼくは", "ごはんを", "たべた", 9)}, &Sources::Time1VerbLast, "no row 9"},
        {"its own pattern id as the wrong one", {Time(1, "KINOU", "ぼくは", "ごはんを", "たべた", 1)}, &Sources::Time1TimeFirst, "itself"},
        {"the wrong row's verb ends in the same character",
         {Time(1, "KINOU", "ぼくは", "ごはんを", "たべた", 2), Time(2, "SAKKI", "いぬが", "ほねを", "かくした", 1)}, &Sources::Time1VerbLast, "is the right one"},
        {"the wrong row's time word begins with the same character",
         {Time(1, "IMA", "ぼくは", "ごはんを", "たべている", 2), Time(2, "IMAKARA", "ぼくは", "ごはんを", "たべる", 1)}, &Sources::Time1TimeFirst,
         "is the right one"},
        {"no time word", {Time(1, "NONE", "ぼくは", "ごはんを", "たべた", 2), Time(2, "ASHITA", "ぼくは", "ごはんを", "たべる", 1)}, &Sources::Time1VerbLast,
         "no time word"},
        {"the wrong row without a time word", {Time(1, "KINOU", "ぼくは", "ごはんを", "たべた", 2), Time(2, "NONE", "ぼくは", "ごはんを", "たべる", 1)},
         &Sources::Time1TimeFirst, "no time word"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const MasterTableObject<WorkSentenceTime1PatternMaster> rows(c.rows);
        // Caught by hand, because the message has to be read as well as the type.
        try {
            c.build(rows.All()[0], rows, {});
            // Reached only if the source returned a task, that is, accepted the bad row.
            ADD_FAILURE() << "taken";
        } catch (const Platform::ArgumentException& e) {
            EXPECT_NE(std::string(e.what()).find(c.fault), std::string::npos) << e.what();
        }
    }
    // The same rows with a wrong row that differs are taken: a verb that ends otherwise (いく).
    const MasterTableObject<WorkSentenceTime1PatternMaster> good(std::vector<WorkSentenceTime1PatternMaster>{
        Time(1, "KINOU", "ぼくは", "ごはんを", "たべた", 2), Time(2, "ASHITA", "ぼくは", "えんそくに", "いく", 1)});
    // たべた gives た and いく gives く, so the pair differs and く becomes the wrong character. This
    // shows that the refusals above do not come from the fixtures in general.
    EXPECT_EQ(Sources::Time1VerbLast(good.All()[0], good, {}).wrongCharacter, "く");
}

// The pattern table holds one good row, 1, and one bad row, 7, whose wrong particle と equals its
// right one. The good tasks use only row 1 and pass, so a pattern is checked through the tasks
// that name it, not for merely being in the table.
TEST(SentenceWriteSources, TheLoadCheckNamesTheTableAndTheRowThatCannotBeWritten) {
    const MasterTableObject<WorkSentenceParticle2PatternMaster> patterns(std::vector<WorkSentenceParticle2PatternMaster>{
        Particle2("ねこ", "が", "さかな", "を", "たべる", "を", "に", 1), Particle2("いぬ", "と", "こうえん", "へ", "いく", "と", "が", 7)});
    const MasterTableObject<WorkTaskPatternMaster> goodTasks(std::vector<WorkTaskPatternMaster>{{1, {1}}, {2, {1}}});
    EXPECT_NO_THROW(CheckPatterns(goodTasks, "Master/tasks", patterns, "Master/patterns", 1, &Sources::Particle2Particle1));

    struct Case {
        std::vector<WorkTaskPatternMaster> tasks;
        // The start of the message shows where to look: the pattern table when the row itself is
        // bad, the task table when a task names a pattern that does not exist or names none.
        const char* named;
    };
    // In the first two cases task 1 is sound and the fault sits in task 2, so the check must go on
    // past the first task.
    const Case cases[] = {
        {{{1, {1}}, {2, {1, 7}}}, "Master/patterns pattern 7: "},  // its wrong particle is its right one
        {{{1, {1}}, {2, {9}}}, "Master/tasks task 2: no pattern 9"},
        {{{1, {}}}, "Master/tasks task 1: no pattern"},
    };
    for (const Case& c : cases) {
        const MasterTableObject<WorkTaskPatternMaster> tasks(c.tasks);
        try {
            // The source itself throws an ArgumentException without knowing its table. What is
            // expected here is the load error, with the path and the id put in front.
            CheckPatterns(tasks, "Master/tasks", patterns, "Master/patterns", 1, &Sources::Particle2Particle1);
            ADD_FAILURE() << "taken: " << c.named;
        } catch (const MasterDataException& e) {
            EXPECT_NE(std::string(e.what()).find(c.named), std::string::npos) << e.what();
        }
    }
}

// Uses one source per form to show that the message names the column the number was counted in,
// along with the word and the number.
TEST(SentenceWriteSources, APlaceOutsideItsWordOrAnEmptyWordIsRefusedAtLoadWithTheRowNamed) {
    const MasterTableObject<WorkSentenceAdjective1PatternMaster> patterns(std::vector<WorkSentenceAdjective1PatternMaster>{
        Adjective1("ねこ", "は", "ちいさい", "ちいさ", "い", "ねこ", 2, "さ", 1), Adjective1("くも", "は", "しろい", "しろ", "い", "くも", 4, "る", 4),
        Adjective1("うみ", "は", "", "", "い", "うみ", 1, "あ", 6)});
    struct Case {
        std::vector<WorkTaskPatternMaster> tasks;
        // The same row 4 goes through both forms. しろい has three characters and しろ two, so 4 lies
        // outside either, but the message must name Adjective in one case and Adjective2 in the
        // other.
        WriteTask (*build)(const WorkSentenceAdjective1PatternMaster&, Draw);
        const char* named;
    };
    const Case cases[] = {
        {{{1, {1, 4}}}, &Sources::Adjective1Adjective, "Master/patterns pattern 4: Adjective しろい has no character 4"},
        {{{1, {1, 4}}}, &Sources::Adjective1Adjective2, "Master/patterns pattern 4: Adjective2 しろ has no character 4"},
        {{{1, {1}}, {2, {6}}}, &Sources::Adjective1Adjective, "Master/patterns pattern 6: Adjective is empty"},
    };
    for (const Case& c : cases) {
        const MasterTableObject<WorkTaskPatternMaster> tasks(c.tasks);
        try {
            // Pattern 1 is valid in both forms and is named first in these cases, so the error
            // must come from the later row.
            CheckPatterns(tasks, "Master/tasks", patterns, "Master/patterns", 1, c.build);
            ADD_FAILURE() << "taken: " << c.named;
        } catch (const MasterDataException& e) {
            EXPECT_NE(std::string(e.what()).find(c.named), std::string::npos) << e.what();
        }
    }
}

// Checks the shipped data instead of fixtures, so an edit to a work row or a pattern table that
// the sources cannot handle fails here.
TEST(SentenceWriteSources, EveryShippedRowOfTheKindNamesASourceAndEveryTaskOfItsTablesCanBeWritten) {
    const WorkKind* kind = WorkRows::Shipped().FindKind("SentenceWrite");
    ASSERT_NE(kind, nullptr);
    const WorkParamSpec* source = kind->FindParam("source");
    ASSERT_NE(source, nullptr);
    // Compared as whole lists, so a source added on one side only, in the row kind or in the code,
    // is noticed.
    EXPECT_EQ(source->choices, SourceNames()) << "the kind's choices and the sources the code has";
    int rows = 0;
    for (const WorkRow& row : WorkRows::Shipped().Rows()) {
        // Compared by address: the kind was looked up in the same shipped rows, so a row of this
        // kind refers to that very object.
        if (&row.Kind() != kind) continue;
        ++rows;
        const TestSupport::ShippedWorkRow shipped(row.Id());
        // Mission 1 only serves to fill the setup data. The check below is given the complete task
        // table, so it is not limited to the tasks of that mission.
        WorkMixPatternSetupData data(nullptr, WorkId(row.Id()), MissionNumber(1), 1, 1, false, true);
        // Attach returns the setup data with the row's tables in it; the lookups that follow need
        // this result.
        data = shipped.Attach(data);
        const auto& tasks = data.Tables().Get<WorkTaskPatternMaster>("tasks");
        EXPECT_EQ(tasks.All().size(), 50u) << row.Id();
        // The row's source parameter selects the check, and the table path goes along so that an
        // error can name the table at fault.
        EXPECT_NO_THROW(FindSource(row.String("source")).Check(data.Tables(), tasks, row.TablePath("tasks"))) << row.Id();
    }
    // Without this the test would pass with nothing checked if no shipped row were of this kind.
    EXPECT_GT(rows, 0);
}

}  // namespace
}  // namespace MyProject::SentenceWrite
