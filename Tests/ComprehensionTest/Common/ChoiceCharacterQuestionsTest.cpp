/*
 * Checks how choice questions are drawn from master tables, using small hand-made tables of two
 * row kinds, particles and sound-alike kana. The helpers build rows, tables, levels and the
 * question request; a Creator takes the level's kana, picks rows whose right kana matches and
 * returns a record of the question. Draws can differ from call to call, so several tests repeat
 * them and check rules that must hold for every draw. An engine must exist before the first draw,
 * because the pickers keep their state in it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Base/Scenes/ComprehensionTest/Common/ChoiceIndexResultData.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/ColorTagExtensionMethods.h"
#include "ComprehensionTest/Common/ChoiceCharacter/ChoiceCharacterQuestions.h"
#include "Platform/Core/Engine.h"

namespace MyProject {
namespace {

using namespace ChoiceCharacterQuestions;
using ParticleRow = WorkParticle1PatternMaster;
using SoundRow = WorkCorrectHiragana1PatternMaster;

// Only the sentence, its particles and the wide flag vary. Both wrong slots must be filled, so a
// row with a single wrong particle repeats it, as ねこ does with を and を.
ParticleRow Particle(std::string text1, std::string particle, std::string text2, std::string wrong, std::string wrong2, bool wide = false) {
    return ParticleRow(std::move(text1), std::move(particle), std::move(text2), std::move(wrong), std::move(wrong2), "Sprites/particle/001.png",
                       "particle_1/001_particle_1.ogg", "", false, wide);
}

// A valid text has exactly one "x" where the kana belongs and two spaces between word groups: "ぼくx
// はしる" with は reads ぼくは はしる.
SoundRow Sound(int id, std::string text, std::string correct, std::string incorrect, bool wide = false) {
    return SoundRow(id, std::move(text), std::move(correct), std::move(incorrect), "common_sprite/sentence/id1.png", false, "v.ogg", false, wide);
}

template <class Row>
std::shared_ptr<const MasterTableObject<Row>> Table(std::vector<Row> rows) {
    auto table = std::make_shared<MasterTableObject<Row>>(std::move(rows));
    table->SetName("rows");
    return table;
}

// The asked level first; another level of the family may ask more kana.
std::shared_ptr<const ComprehensionTestLevelMasterTableObject> Levels(std::vector<std::string> kana, std::vector<std::string> otherLevel = {}) {
    std::vector<ComprehensionTestLevelMaster> rows{ComprehensionTestLevelMaster("word_particle_test", std::move(kana))};
    // The kana of a second level count as asked by the family too, which decides the sound-alike
    // pairs that may be drawn.
    if (!otherLevel.empty()) rows.emplace_back("word_particle_other", std::move(otherLevel));
    auto table = std::make_shared<ComprehensionTestLevelMasterTableObject>(std::move(rows));
    table->SetName("levels");
    return table;
}

// A null review asks for a fresh draw, a given one for a rebuild. The pointer is taken by value,
// so a caller can pass the same earlier result several times.
ComprehensionTestWorkPatternSetupData Question(ComprehensionTestResultPtr review = nullptr) {
    return ComprehensionTestWorkPatternSetupData(ComprehensionTestWorkPatternStatus("word_particle_test", WorkType::MOJI, 1, false), nullptr,
                                                 std::move(review));
}

// The tests depend on these counts: が and を have two rows each, は has one and it is wide, に has
// none. Adding or widening a row changes the expected faults and the possible draws.
std::vector<ParticleRow> ParticleRows() {
    return {Particle("いぬ", "が", "はしる", "を", "に"), Particle("ねこ", "が", "なく", "を", "を"), Particle("ほん", "を", "よむ", "が", "で"),
            Particle("ぱん", "を", "たべる", "が", "に"), Particle("ぞう", "は", "おおきい", "を", "に", true)};
}

// は, わ, を and お have two rows each, none wide, which is just enough for a two-picture question.
// The pairs are mirrored: は is offered against わ and わ against は, likewise を and お.
std::vector<SoundRow> SoundRows() {
    return {Sound(1, "ぼくx  はしる", "は", "わ"), Sound(2, "わたしx  うたう", "は", "わ"), Sound(3, "xにが  およぐ", "わ", "は"),
            Sound(4, "xにが  あるく", "わ", "は"), Sound(5, "ほんx  よむ", "を", "お"), Sound(6, "おちゃx  のむ", "を", "お"),
            Sound(7, "xにが  くる", "お", "を"), Sound(8, "xかしを  たべる", "お", "を")};
}

// Rows a question would show wrong are refused, naming the table and the row.
TEST(ChoiceCharacterRowFaults, NameTheTableTheRowAndTheFault) {
    struct Case {
        const char* name;
        std::vector<std::string> faults;
        const char* expected;  // nullptr: no fault
    };
    const Case cases[] = {
        {"sound particle row", RowFaults("t", 0, Particle("いぬ", "が", "はしる", "を", "に")), nullptr},
        {"own particle as wrong", RowFaults("t", 3, Particle("いぬ", "が", "はしる", "が", "に")), "t row 3: lists its own particle が as wrong"},
        {"only its own particle", RowFaults("t", 1, Particle("いぬ", "が", "はしる", "が", "が")), "t row 1: no wrong particle"},
        {"empty second wrong", RowFaults("t", 2, Particle("いぬ", "が", "はしる", "を", "")), "t row 2: an empty wrong particle"},
        {"sound sound-alike row", RowFaults("s", 0, Sound(1, "ぼくx  はしる", "は", "わ")), nullptr},
        {"no placeholder", RowFaults("s", 4, Sound(1, "ぼくは  はしる", "は", "わ")), "s row 4: needs one \"x\" in its sentence, has 0"},
        {"two placeholders", RowFaults("s", 4, Sound(1, "xくx  はしる", "は", "わ")), "s row 4: needs one \"x\" in its sentence, has 2"},
        {"two-kana answer", RowFaults("s", 5, Sound(1, "ぼくx  はしる", "はは", "わ")), "s row 5: right kana \"はは\" is not one kana"},
        {"same kana twice", RowFaults("s", 6, Sound(1, "ぼくx  はしる", "は", "は")), "s row 6: wrong kana equals the right one"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (!c.expected) {
            // front() on an empty list is undefined, but gtest evaluates the message only when the
            // check fails, and then the list has an entry.
            EXPECT_TRUE(c.faults.empty()) << c.faults.front();
            continue;
        }
        bool found = false;
        // Other faults may stand beside the expected one, so it only has to be among them, but its
        // whole text must match, table name and row number included.
        for (const std::string& fault : c.faults) found = found || fault == c.expected;
        EXPECT_TRUE(found) << (c.faults.empty() ? std::string("no fault") : c.faults.front());
    }
}

TEST(ChoiceCharacterCreator, RefusesLevelsItCannotDrawAtLoad) {
    // に has no sentence; は has one, and it is wide, so level 3's two pictures cannot be shown.
    const auto faults = Creator<ParticleRow>::Faults(*Levels({"が", "に", "は"}), "levels", *Table(ParticleRows()), "rows");
    // Comparing the whole list also proves that が raises nothing, as いぬ and ねこ both lack a wide
    // picture. は counts 0 and not 1 because its only row is wide.
    EXPECT_EQ(faults, (std::vector<std::string>{"levels row 0 (word_particle_test): no sentence of に in rows",
                                                "levels row 0 (word_particle_test): は has 0 sentence(s) without a wide picture in rows, two pictures need 2"}));
    std::vector<ParticleRow> rows = ParticleRows();
    // This sixth row is reported as row 5, since rows count from 0. The level below asks only for
    // が, which has enough sentences, so the refusal comes from the row itself.
    rows.push_back(Particle("くま", "が", "ねる", "が", "で"));
    try {
        Creator<ParticleRow> creator(Levels({"が"}), Table(rows));
        FAIL() << "a row with its own particle as wrong was taken";
    } catch (const MasterDataException& e) {
        EXPECT_NE(std::string(e.what()).find("rows row 5: lists its own particle が as wrong"), std::string::npos) << e.what();
    }
}

// Levels 1, 2 and 5 offer the right kana and one wrong one of the row, the right one at the correct index.
TEST(ChoiceCharacterCreator, OffersTheRightKanaAndOneWrongKanaOfTheDrawnRow) {
    Platform::Engine engine;  // the no-repeat pickers live in the engine
    const Creator<ParticleRow> particles(Levels({"が"}), Table(ParticleRows()));
    // The table also holds a look-alike pair of は (ほ), which no level of the family asks.
    std::vector<SoundRow> soundRows = SoundRows();
    // If this row were drawn, the choices would be は and ほ, and the comparison with {は, わ} below
    // would fail.
    soundRows.push_back(Sound(9, "xちが  とぶ", "は", "ほ"));
    const Creator<SoundRow> sounds(Levels({"は"}, {"わ"}), Table(soundRows));
    std::set<int> places;
    // Repeated so that both places turn up: if they are equally likely, the chance of seeing only
    // one in 40 draws is 2 / 2^40.
    for (int k = 0; k < 40; ++k) {
        const SetupData1<ParticleRow> p = particles.Create1(Question());
        ASSERT_EQ(p.m_choiceCharacters.size(), 2u);
        EXPECT_EQ(p.m_patternMaster->Particle(), "が");
        EXPECT_EQ(p.m_choiceCharacters[static_cast<size_t>(p.m_correctIndex)], "が");
        const std::string wrong = p.m_choiceCharacters[static_cast<size_t>(1 - p.m_correctIndex)];
        EXPECT_TRUE(wrong == "を" || wrong == "に") << wrong;
        places.insert(p.m_correctIndex);

        // A row whose wrong kana is は (the わ rows) is never drawn for は, nor a look-alike pair.
        const SetupData1<SoundRow> s = sounds.Create1(Question());
        EXPECT_EQ(s.m_patternMaster->Correct(), "は");
        // A multiset ignores the order of the choices but still counts them, so an extra copy of a
        // kana would not pass.
        EXPECT_EQ(std::multiset<std::string>(s.m_choiceCharacters.begin(), s.m_choiceCharacters.end()), (std::multiset<std::string>{"は", "わ"}));
        EXPECT_EQ(s.m_choiceCharacters[static_cast<size_t>(s.m_correctIndex)], "は");

        const SetupData5<SoundRow> w = sounds.Create5(Question());
        EXPECT_EQ(w.m_correctCharacter, "は");
        EXPECT_EQ(w.m_choiceCharacters[static_cast<size_t>(w.m_correctIndex)], "は");
        // The circle stands where "x" is in the stored text (two spaces between the word groups).
        EXPECT_EQ(w.m_hideIndex, w.m_patternMaster->HideIndex2());
    }
    EXPECT_EQ(places, (std::set<int>{0, 1})) << "the right particle always stands at one place";
}

// Create3 shows two rows with the same right kana, one named by its true sentence and the other
// with a wrong kana put in. Both tables hold exactly two usable rows for the level's kana, so each
// question has to use both.
TEST(ChoiceCharacterCreator, TwoPicturesOfOneKanaOneOfThemWrong) {
    Platform::Engine engine;  // the no-repeat pickers live in the engine
    const Creator<ParticleRow> particles(Levels({"を"}), Table(ParticleRows()));
    const Creator<SoundRow> sounds(Levels({"わ"}, {"は"}), Table(SoundRows()));
    for (int k = 0; k < 20; ++k) {
        const SetupData3<ParticleRow> p = particles.Create3(Question());
        ASSERT_EQ(p.m_choicePatternMasters.size(), 2u);
        EXPECT_NE(p.m_choicePatternMasters[0].get(), p.m_choicePatternMasters[1].get());
        EXPECT_EQ(p.m_correctPatternMaster.get(), p.m_choicePatternMasters[static_cast<size_t>(p.m_correctIndex)].get());
        for (int i = 0; i < 2; ++i) {
            const ParticleRow& row = *p.m_choicePatternMasters[static_cast<size_t>(i)];
            EXPECT_EQ(row.Particle(), "を");
            const std::string name = p.m_pairNames[static_cast<size_t>(i)];
            // The other picture may use either wrong particle of its row, for example が or で for
            // ほん. The unbraced if and else work here because gtest's macros guard against a
            // dangling else.
            if (i == p.m_correctIndex) EXPECT_EQ(name, row.MultilineSentenceMarkAsRed());
            else
                EXPECT_TRUE(name == row.GetResultCellSentence(ColorTagExtensionMethods::MarkAsRed(row.IncorrectParticle())) ||
                            name == row.GetResultCellSentence(ColorTagExtensionMethods::MarkAsRed(row.IncorrectParticle2())))
                    << name;
        }
        const SetupData3<SoundRow> s = sounds.Create3(Question());
        const SoundRow& wrongRow = *s.m_choicePatternMasters[static_cast<size_t>(1 - s.m_correctIndex)];
        // Both わ rows have は as their wrong kana, so the expected text does not depend on which of
        // them is the wrong picture.
        EXPECT_EQ(s.m_pairNames[static_cast<size_t>(1 - s.m_correctIndex)], wrongRow.GetReplacedMultilineSentence(ColorTagExtensionMethods::MarkAsRed("は")));
    }
}

// Level 4: the wrong kana stands at the row's hide index of the one-line sentence, with every character of
// a longer wrong particle counted.
TEST(ChoiceCharacterCreator, FindTheWrongKanaCountsPositionsInTheShownSentence) {
    Platform::Engine engine;  // the no-repeat pickers live in the engine
    // Both rows fill both wrong slots with から, so the checks below hold whichever row and slot is
    // drawn.
    const Creator<ParticleRow> particles(Levels({"と"}), Table(std::vector<ParticleRow>{Particle("おかあさん", "と", "うたう", "から", "から"),
                                                                                          Particle("ねこ", "と", "ねる", "から", "から")}));
    const SetupData4<ParticleRow> p = particles.Create4(Question());
    // Each entry is one character of the shown sentence. After the five characters of おかあさん, か is
    // at 5, ら at 6 and the space at 7; after ねこ they are at 2, 3 and 4.
    EXPECT_EQ(p.m_correctIndex, static_cast<int>(p.m_patternMaster->HideIndex()));
    EXPECT_EQ(p.m_wrongLength, 2);
    EXPECT_EQ(p.m_choiceCharacters[static_cast<size_t>(p.m_correctIndex)], "か");
    EXPECT_EQ(p.m_choiceCharacters[static_cast<size_t>(p.m_correctIndex + 1)], "ら");
    EXPECT_EQ(p.m_choiceCharacters[static_cast<size_t>(p.m_correctIndex + 2)], " ");

    const Creator<SoundRow> sounds(Levels({"を"}, {"お"}), Table(SoundRows()));
    const SetupData4<SoundRow> s = sounds.Create4(Question());
    // The wrong お takes the place of を: index 2 after ほん, or index 3 after おちゃ.
    EXPECT_EQ(s.m_choiceCharacters[static_cast<size_t>(s.m_correctIndex)], "お");
    EXPECT_EQ(s.m_choiceCharacters[static_cast<size_t>(s.m_correctIndex) + 1], " ") << "one space between the word groups";
}

TEST(ChoiceCharacterCreator, AReviewRebuildsTheQuestionWithoutDrawing) {
    Platform::Engine engine;  // the no-repeat pickers live in the engine
    // Two kana with two rows each leave several possible questions, so fresh draws would be
    // unlikely to match the first one five times running.
    const Creator<ParticleRow> particles(Levels({"が", "を"}), Table(ParticleRows()));
    const SetupData3<ParticleRow> first = particles.Create3(Question());
    // The stored choice is the wrong one, 1 - m_correctIndex, so a rebuild that took the chosen
    // index for the correct one would fail the first check in the loop.
    auto earlier = ChoiceIndexResultDataCreator::Create(ComprehensionTestWorkPatternStatus("word_particle_test", WorkType::MOJI, 1, false), false, first,
                                                        1 - first.m_correctIndex);
    for (int k = 0; k < 5; ++k) {
        const SetupData3<ParticleRow> again = particles.Create3(Question(earlier));
        EXPECT_EQ(again.m_correctIndex, first.m_correctIndex);
        EXPECT_EQ(again.m_pairNames, first.m_pairNames);
        EXPECT_EQ(again.m_choicePatternMasters, first.m_choicePatternMasters);
    }
    // The earlier result was made from a SetupData3 record, while Create1 builds a SetupData1; the
    // check leaves the exception type open.
    EXPECT_ANY_THROW(particles.Create1(Question(earlier))) << "review data of another record is refused";
}

}  // namespace
}  // namespace MyProject
