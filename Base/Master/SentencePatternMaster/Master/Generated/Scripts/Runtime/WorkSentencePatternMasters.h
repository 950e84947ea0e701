/*
 * Defines seven kinds of sentence problem row with a common build. Fields with one letter hold the
 * stored columns and those with a letter and a digit hold values that Import derives from them, so
 * Import has to run after the columns are filled. Outside code sees const accessors, most of which
 * hand out references into the row and are valid only while it lives. The letters are given afresh
 * in each class, so the same letter means different things from one class to the next.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>
#include "Base/Master/Generated/Scripts/Enum/HowToCountType/HowToCountType.h"
#include "Base/Master/SentencePatternMaster/Master/Generated/Scripts/Runtime/TimeType.h"
#include "Base/Scripts/Master/Framework/MasterRowAccess.h"
#include "Base/Scripts/Master/Framework/MasterTableObject.h"
#include "Base/Scripts/Master/Partial/Interface/IHasBackground.h"
#include "Base/Scripts/Master/Partial/Interface/IHasPatternIdMaster.h"
#include "Base/Scripts/Master/Partial/Interface/IHasSpriteDirectoryNameFileName.h"
#include "Base/Scripts/Master/Partial/Interface/IHasVoiceFileName.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSprite.h"

namespace MyProject {

// A forward declaration is enough because only a pointer to the type is used below. The counting
// row has a method of the same name, which hides the type inside that class; there it must be
// written with MyProject::.
class HowToCountTypeNumberMaster;

// A sentence-fill problem: a sentence of two word-and-particle pairs and a verb; the verb is asked.
class WorkSentenceVerb1PatternMaster final : public IHasPatternIdMaster, public virtual ILoadableSprite, public IHasVoiceFileName, public IHasBackground {
public:
    // The parameters follow the stored columns a to k; the derived a1 to a4 are not among them.
    WorkSentenceVerb1PatternMaster(int patternId, std::string spriteDirectoryName, std::string spriteFileName, std::string word1, std::string particle1, std::string word2, std::string particle2, std::string verb, std::vector<std::string> sourceIncorrectVerbs, std::string voiceFileName, bool hasBackground);

    int PatternId() const override { return a; }
    const std::string& SpriteDirectoryName() const { return b; }
    // The bare file name: Import adds the directory in front and ".png" behind.
    const std::string& SpriteFileName() const { return c; }
    const std::string& Word1() const { return d; }
    const std::string& Particle1() const { return e; }
    const std::string& Word2() const { return f; }
    const std::string& Particle2() const { return g; }
    const std::string& Verb() const { return h; }
    // The list as stored, which may still contain the correct verb. Use IncorrectVerbs for wrong
    // choices.
    const std::vector<std::string>& SourceIncorrectVerbs() const { return i; }
    const std::string& VoiceFileName() const override { return j; }
    bool HasBackground() const override { return k; }
    // For directory "x" and file "y" this is "Sprites/x/y.png".
    const std::string& SpritePath() const override { return a1; }
    // Word1 directly followed by Particle1, with no space between them.
    const std::string& WordParticle1() const { return a2; }
    const std::string& WordParticle2() const { return a3; }
    // SourceIncorrectVerbs without the entries equal to Verb, in the same order. It is empty when
    // nothing else was listed, and repeated wrong verbs stay repeated.
    const std::vector<std::string>& IncorrectVerbs() const { return a4; }

    std::string ToString() const;
    static std::vector<WorkSentenceVerb1PatternMaster> ParseTable(const std::string& text, const std::string& tableName);
    static std::shared_ptr<MasterTableObject<WorkSentenceVerb1PatternMaster>> LoadTableObject(const std::string& resourceName);

private:
    // The default constructor, Import and Fields are private, so the row access helper needs
    // friendship to reach them.
    friend struct MasterRowAccess;
    // Leaves a blank row: empty strings and lists, zero and false. It does not run Import, so the
    // derived fields are empty as well.
    WorkSentenceVerb1PatternMaster() = default;
    void Import();
    // Self is deduced, so the same list serves const and non-const rows.
    template <class Self, class V>
    static void Fields(Self& s, V&& v) {
        // The derived fields are listed after the stored ones. A new member has to be added here
        // too, or the visitor will not see it.
        v("a", s.a), v("b", s.b), v("c", s.c), v("d", s.d), v("e", s.e), v("f", s.f), v("g", s.g), v("h", s.h), v("i", s.i), v("j", s.j), v("k", s.k), v("a1", s.a1), v("a2", s.a2), v("a3", s.a3), v("a4", s.a4);
    }
    // The initialisers on the numbers and flags matter: without them the defaulted constructor
    // could leave the values indeterminate.
    int a = 0;
    std::string b;
    std::string c;
    std::string d;
    std::string e;
    std::string f;
    std::string g;
    std::string h;
    std::vector<std::string> i;
    std::string j;
    bool k = false;
    std::string a1;
    std::string a2;
    std::string a3;
    // Cleared before it is filled, so running Import again does not double the entries.
    std::vector<std::string> a4;
};
using WorkSentenceVerb1PatternMasterTableObject = MasterTableObject<WorkSentenceVerb1PatternMaster>;

// A sentence-fill problem: a sentence of three words; the adjective among them is asked.
class WorkSentenceAdjective3PatternMaster final : public IHasPatternIdMaster, public virtual ILoadableSprite, public IHasVoiceFileName, public IHasBackground {
public:
    // Takes the number of the adjective, not the word itself; the word is looked up among the
    // three.
    WorkSentenceAdjective3PatternMaster(int patternId, std::string spriteDirectoryName, std::string spriteFileName, std::string word1, std::string word2, std::string word3, int adjectiveNumber, std::string incorrectAdjective, std::string voiceFileName, bool hasBackground);

    int PatternId() const override { return a; }
    const std::string& SpriteDirectoryName() const { return b; }
    const std::string& SpriteFileName() const { return c; }
    const std::string& Word1() const { return d; }
    const std::string& Word2() const { return e; }
    const std::string& Word3() const { return f; }
    // Counts from 1, so the valid values are 1, 2 and 3. Import throws for others.
    int AdjectiveNumber() const { return g; }
    // The single wrong choice. It is kept as stored and is not compared with the right adjective.
    const std::string& IncorrectAdjective() const { return h; }
    const std::string& VoiceFileName() const override { return i; }
    bool HasBackground() const override { return j; }
    const std::string& SpritePath() const override { return a1; }
    // Word1, Word2 and Word3 in sentence order, so the list has three entries once Import has run.
    const std::vector<std::string>& Words() const { return a2; }
    // AdjectiveNumber minus one, for use as an index into Words.
    int AdjectiveIndex() const { return a3; }
    // The same text as Words()[AdjectiveIndex()]. Number 2 gives index 1 and so Word2.
    const std::string& Adjective() const { return a4; }

    std::string ToString() const;
    static std::vector<WorkSentenceAdjective3PatternMaster> ParseTable(const std::string& text, const std::string& tableName);
    static std::shared_ptr<MasterTableObject<WorkSentenceAdjective3PatternMaster>> LoadTableObject(const std::string& resourceName);

private:
    friend struct MasterRowAccess;
    WorkSentenceAdjective3PatternMaster() = default;
    // Throws std::out_of_range for a bad adjective number, and by then a1, a2 and a3 have already
    // been set.
    void Import();
    template <class Self, class V>
    static void Fields(Self& s, V&& v) {
        v("a", s.a), v("b", s.b), v("c", s.c), v("d", s.d), v("e", s.e), v("f", s.f), v("g", s.g), v("h", s.h), v("i", s.i), v("j", s.j), v("a1", s.a1), v("a2", s.a2), v("a3", s.a3), v("a4", s.a4);
    }
    int a = 0;
    std::string b;
    std::string c;
    std::string d;
    std::string e;
    std::string f;
    // The default 0 is outside the valid range, so a blank row cannot pass Import until this is
    // filled.
    int g = 0;
    std::string h;
    std::string i;
    bool j = false;
    std::string a1;
    // Holds copies of d, e and f, so a copied row does not point back into the first one.
    std::vector<std::string> a2;
    int a3 = 0;
    // A copy of the chosen word rather than a reference into a2, which keeps the row copyable by
    // default.
    std::string a4;
};
using WorkSentenceAdjective3PatternMasterTableObject = MasterTableObject<WorkSentenceAdjective3PatternMaster>;

// A sentence-fill problem: a sentence that counts something; the counter word is asked.
class WorkSentenceHowToCount1PatternMaster final : public IHasPatternIdMaster, public virtual ILoadableSprite, public IHasVoiceFileName, public IHasBackground {
public:
    // The count and the counter type together select the counter-number row; the counted text
    // itself is not passed in.
    WorkSentenceHowToCount1PatternMaster(int patternId, int category, std::string spriteDirectoryName, std::string spriteFileName, std::string subject, int count, MyProject::HowToCountType howToCountType, std::vector<MyProject::HowToCountType> incorrectHowToCountTypes, std::string voiceFileName, bool hasBackground);

    int PatternId() const override { return a; }
    int Category() const { return b; }
    const std::string& SpriteDirectoryName() const { return c; }
    const std::string& SpriteFileName() const { return d; }
    const std::string& Subject() const { return e; }
    // Must match the number of a counter-number row exactly; there is no rounding or nearest
    // match.
    int Count() const { return f; }
    // The method hides the enum of the same name within this class, so the enum is written with
    // MyProject:: here.
    MyProject::HowToCountType HowToCountType() const { return g; }
    // Wrong counters as enum values, not as text. Import does not check them against the correct
    // counter.
    const std::vector<MyProject::HowToCountType>& IncorrectHowToCountTypes() const { return h; }
    // The counter-number row of this counter and count, looked up on every read; nullptr when none.
    const MyProject::HowToCountTypeNumberMaster* HowToCountTypeNumberMaster() const;
    // "<subject>が  <count with counter>  <existence verb>"; InvalidOperationException without a counter-number row.
    std::string Sentence() const;
    const std::string& VoiceFileName() const override { return i; }
    bool HasBackground() const override { return j; }
    const std::string& SpritePath() const override { return a1; }

    std::string ToString() const;
    static std::vector<WorkSentenceHowToCount1PatternMaster> ParseTable(const std::string& text, const std::string& tableName);
    static std::shared_ptr<MasterTableObject<WorkSentenceHowToCount1PatternMaster>> LoadTableObject(const std::string& resourceName);

private:
    friend struct MasterRowAccess;
    WorkSentenceHowToCount1PatternMaster() = default;
    // Sets only the sprite path. A missing counter-number row therefore goes unnoticed here and
    // shows up when Sentence is called.
    void Import();
    template <class Self, class V>
    static void Fields(Self& s, V&& v) {
        // The sentence and the counter-number row are not stored, so they do not appear in this
        // list.
        v("a", s.a), v("b", s.b), v("c", s.c), v("d", s.d), v("e", s.e), v("f", s.f), v("g", s.g), v("h", s.h), v("i", s.i), v("j", s.j), v("a1", s.a1);
    }
    int a = 0;
    int b = 0;
    std::string c;
    std::string d;
    std::string e;
    int f = 0;
    // Starts as NONE until the column is filled.
    MyProject::HowToCountType g = MyProject::HowToCountType::NONE;
    std::vector<MyProject::HowToCountType> h;
    std::string i;
    bool j = false;
    std::string a1;
};
using WorkSentenceHowToCount1PatternMasterTableObject = MasterTableObject<WorkSentenceHowToCount1PatternMaster>;

// A sentence-fill problem: a sentence with an onomatopoeia; the onomatopoeia is asked.
class WorkSentenceOnomatopoeia1PatternMaster final : public IHasPatternIdMaster, public virtual ILoadableSprite, public IHasVoiceFileName, public IHasBackground, public IHasSpriteDirectoryNameFileName {
public:
    // Two wrong onomatopoeias are separate columns here and are joined into one list by Import.
    WorkSentenceOnomatopoeia1PatternMaster(int patternId, std::string spriteDirectoryName, std::string spriteFileName, std::string subject, std::string particle1, std::string onomatopoeia, std::string particle2, std::string verb, std::string incorrectOnomatopoeia, std::string incorrectOnomatopoeia2, std::string incorrectCharacter, std::string voiceFileName, bool hasBackground);

    int PatternId() const override { return a; }
    // Overrides an interface method, unlike in the verb row, so the directory and file can also be
    // read through IHasSpriteDirectoryNameFileName.
    const std::string& SpriteDirectoryName() const override { return b; }
    const std::string& SpriteFileName() const override { return c; }
    const std::string& Subject() const { return d; }
    const std::string& Particle1() const { return e; }
    const std::string& Onomatopoeia() const { return f; }
    const std::string& Particle2() const { return g; }
    const std::string& Verb() const { return h; }
    const std::string& IncorrectOnomatopoeia() const { return i; }
    const std::string& IncorrectOnomatopoeia2() const { return j; }
    // Stands apart from the wrong onomatopoeias; no derived field includes it.
    const std::string& IncorrectCharacter() const { return k; }
    const std::string& VoiceFileName() const override { return l; }
    bool HasBackground() const override { return m; }
    // Has two entries after Import, first IncorrectOnomatopoeia and then IncorrectOnomatopoeia2.
    // Blank ones are not filtered out, so an empty column gives an empty entry.
    const std::vector<std::string>& IncorrectOnomatopoeias() const { return a1; }
    // Subject and Particle1 joined without a space. Particle2 has no joined form.
    const std::string& SubjectParticle1() const { return a2; }
    const std::string& SpritePath() const override { return a3; }

    std::string ToString() const;
    static std::vector<WorkSentenceOnomatopoeia1PatternMaster> ParseTable(const std::string& text, const std::string& tableName);
    static std::shared_ptr<MasterTableObject<WorkSentenceOnomatopoeia1PatternMaster>> LoadTableObject(const std::string& resourceName);

private:
    friend struct MasterRowAccess;
    WorkSentenceOnomatopoeia1PatternMaster() = default;
    void Import();
    template <class Self, class V>
    static void Fields(Self& s, V&& v) {
        // The sprite path is a3 in this class, while in the other six it is a1. Keep the keys and
        // members paired when copying this line.
        v("a", s.a), v("b", s.b), v("c", s.c), v("d", s.d), v("e", s.e), v("f", s.f), v("g", s.g), v("h", s.h), v("i", s.i), v("j", s.j), v("k", s.k), v("l", s.l), v("m", s.m), v("a1", s.a1), v("a2", s.a2), v("a3", s.a3);
    }
    int a = 0;
    std::string b;
    std::string c;
    std::string d;
    std::string e;
    std::string f;
    std::string g;
    std::string h;
    std::string i;
    std::string j;
    std::string k;
    std::string l;
    bool m = false;
    // Assigned as a whole by Import, so a second run replaces the entries.
    std::vector<std::string> a1;
    std::string a2;
    std::string a3;
};
using WorkSentenceOnomatopoeia1PatternMasterTableObject = MasterTableObject<WorkSentenceOnomatopoeia1PatternMaster>;

// A sentence-fill problem: a sentence with two particles; both are asked.
class WorkSentenceParticle2PatternMaster final : public IHasPatternIdMaster, public virtual ILoadableSprite, public IHasVoiceFileName, public IHasBackground {
public:
    // Words and particles alternate in the parameters, and since they are all strings the compiler
    // will not catch a swapped pair.
    WorkSentenceParticle2PatternMaster(int patternId, std::string spriteDirectoryName, std::string spriteFileName, std::string subject1, std::string particle1, std::string subject2, std::string particle2, std::string verb, std::string incorrectParticle1, std::string incorrectParticle2, std::string voiceFileName, bool hasBackground);

    int PatternId() const override { return a; }
    const std::string& SpriteDirectoryName() const { return b; }
    const std::string& SpriteFileName() const { return c; }
    const std::string& Subject1() const { return d; }
    const std::string& Particle1() const { return e; }
    const std::string& Subject2() const { return f; }
    const std::string& Particle2() const { return g; }
    const std::string& Verb() const { return h; }
    // Kept as a separate value; Import does not gather the wrong particles into a list.
    const std::string& IncorrectParticle1() const { return i; }
    const std::string& IncorrectParticle2() const { return j; }
    const std::string& VoiceFileName() const override { return k; }
    bool HasBackground() const override { return l; }
    const std::string& SpritePath() const override { return a1; }
    // Subject1 and Subject2. Entry n belongs with entry n of Particles, so index 1 pairs Subject2
    // with Particle2.
    const std::vector<std::string>& Subjects() const { return a2; }
    // The two right answers in sentence order, parallel to Subjects.
    const std::vector<std::string>& Particles() const { return a3; }

    std::string ToString() const;
    static std::vector<WorkSentenceParticle2PatternMaster> ParseTable(const std::string& text, const std::string& tableName);
    static std::shared_ptr<MasterTableObject<WorkSentenceParticle2PatternMaster>> LoadTableObject(const std::string& resourceName);

private:
    friend struct MasterRowAccess;
    WorkSentenceParticle2PatternMaster() = default;
    void Import();
    template <class Self, class V>
    static void Fields(Self& s, V&& v) {
        v("a", s.a), v("b", s.b), v("c", s.c), v("d", s.d), v("e", s.e), v("f", s.f), v("g", s.g), v("h", s.h), v("i", s.i), v("j", s.j), v("k", s.k), v("l", s.l), v("a1", s.a1), v("a2", s.a2), v("a3", s.a3);
    }
    int a = 0;
    std::string b;
    std::string c;
    std::string d;
    std::string e;
    std::string f;
    std::string g;
    std::string h;
    std::string i;
    std::string j;
    std::string k;
    bool l = false;
    std::string a1;
    // Built from d and f, the columns on either side of the first particle.
    std::vector<std::string> a2;
    // Built from e and g; its order must stay in step with a2.
    std::vector<std::string> a3;
};
using WorkSentenceParticle2PatternMasterTableObject = MasterTableObject<WorkSentenceParticle2PatternMaster>;

// A sentence-fill problem: a sentence of subject, particle and verb; the subject is asked.
class WorkSentenceSubject1PatternMaster final : public IHasPatternIdMaster, public virtual ILoadableSprite, public IHasVoiceFileName, public IHasBackground, public IHasSpriteDirectoryNameFileName {
public:
    // The group pattern id sits between the wrong subject and the voice file name, as in the
    // stored columns.
    WorkSentenceSubject1PatternMaster(int patternId, std::string spriteDirectoryName, std::string spriteFileName, std::string subject, std::string particle, std::string verb, std::string incorrectSubject, int groupPatternId, std::string voiceFileName, bool hasBackground);

    int PatternId() const override { return a; }
    const std::string& SpriteDirectoryName() const override { return b; }
    const std::string& SpriteFileName() const override { return c; }
    const std::string& Subject() const { return d; }
    const std::string& Particle() const { return e; }
    const std::string& Verb() const { return f; }
    // One wrong choice, passed on as stored without a check that it differs from Subject.
    const std::string& IncorrectSubject() const { return g; }
    // A plain number in this class; nothing here looks up the rows that share it.
    int GroupPatternId() const { return h; }
    const std::string& VoiceFileName() const override { return i; }
    bool HasBackground() const override { return j; }
    const std::string& SpritePath() const override { return a1; }

    std::string ToString() const;
    static std::vector<WorkSentenceSubject1PatternMaster> ParseTable(const std::string& text, const std::string& tableName);
    static std::shared_ptr<MasterTableObject<WorkSentenceSubject1PatternMaster>> LoadTableObject(const std::string& resourceName);

private:
    friend struct MasterRowAccess;
    WorkSentenceSubject1PatternMaster() = default;
    // Derives only the sprite path. The words of the sentence stay separate.
    void Import();
    template <class Self, class V>
    static void Fields(Self& s, V&& v) {
        v("a", s.a), v("b", s.b), v("c", s.c), v("d", s.d), v("e", s.e), v("f", s.f), v("g", s.g), v("h", s.h), v("i", s.i), v("j", s.j), v("a1", s.a1);
    }
    int a = 0;
    std::string b;
    std::string c;
    std::string d;
    std::string e;
    std::string f;
    std::string g;
    int h = 0;
    std::string i;
    bool j = false;
    std::string a1;
};
using WorkSentenceSubject1PatternMasterTableObject = MasterTableObject<WorkSentenceSubject1PatternMaster>;

// A sentence-fill problem: a sentence with a time word; the time word is asked.
class WorkSentenceTime1PatternMaster final : public IHasPatternIdMaster, public virtual ILoadableSprite, public IHasVoiceFileName, public IHasBackground {
public:
    // The time word comes in as a name in text form; the enum value is derived from it by Import.
    WorkSentenceTime1PatternMaster(int patternId, std::string spriteDirectoryName, std::string spriteFileName, std::string timeString, std::string subject, std::string target, std::string verb, int incorrectPatternId, std::string voiceFileName, bool hasBackground);

    int PatternId() const override { return a; }
    const std::string& SpriteDirectoryName() const { return b; }
    const std::string& SpriteFileName() const { return c; }
    // The enum name such as "IMA", not the Japanese word. For the shown text, pass TimeType to
    // GetText.
    const std::string& TimeString() const { return d; }
    const std::string& Subject() const { return e; }
    const std::string& Target() const { return f; }
    const std::string& Verb() const { return g; }
    // Holds an id rather than a wrong word; this class does not resolve it.
    int IncorrectPatternId() const { return h; }
    const std::string& VoiceFileName() const override { return i; }
    bool HasBackground() const override { return j; }
    const std::string& SpritePath() const override { return a1; }
    // "KINOU" in the column gives TimeType::KINOU. The name "NONE" also parses, but GetText and
    // GetVoiceFileName throw for that value.
    SentenceTime::TimeType TimeType() const { return a2; }

    std::string ToString() const;
    static std::vector<WorkSentenceTime1PatternMaster> ParseTable(const std::string& text, const std::string& tableName);
    static std::shared_ptr<MasterTableObject<WorkSentenceTime1PatternMaster>> LoadTableObject(const std::string& resourceName);

private:
    friend struct MasterRowAccess;
    WorkSentenceTime1PatternMaster() = default;
    // Throws ArgumentException for an unknown time name, an empty one included. The sprite path is
    // already set by then.
    void Import();
    template <class Self, class V>
    static void Fields(Self& s, V&& v) {
        v("a", s.a), v("b", s.b), v("c", s.c), v("d", s.d), v("e", s.e), v("f", s.f), v("g", s.g), v("h", s.h), v("i", s.i), v("j", s.j), v("a1", s.a1), v("a2", s.a2);
    }
    int a = 0;
    std::string b;
    std::string c;
    std::string d;
    std::string e;
    std::string f;
    std::string g;
    int h = 0;
    std::string i;
    bool j = false;
    std::string a1;
    // NONE until Import has run, so the text and voice lookups fail on a row that was not
    // imported.
    SentenceTime::TimeType a2 = SentenceTime::TimeType::NONE;
};
using WorkSentenceTime1PatternMasterTableObject = MasterTableObject<WorkSentenceTime1PatternMaster>;

}  // namespace MyProject
