#include "Base/Master/SentencePatternMaster/Master/Generated/Scripts/Runtime/WorkSentencePatternMasters.h"
#include "Base/Master/HowToCountMaster/Master/Generated/Scripts/Runtime/HowToCountMasters.h"
#include "Base/Scripts/Master/Framework/MasterJson.h"
#include "Base/Scripts/Master/HowToCountMaster/SentenceHowToCountUtils.h"
#include "Platform/Core/Exceptions.h"
#include "Base/Scripts/Master/Referenced/ReferencedMasterTable.h"

namespace MyProject {

namespace {
std::string SpritePathOf(const std::string& directory, const std::string& file) { return "Sprites/" + directory + "/" + file + ".png"; }
}  // namespace

WorkSentenceVerb1PatternMaster::WorkSentenceVerb1PatternMaster(int patternId, std::string spriteDirectoryName, std::string spriteFileName, std::string word1, std::string particle1, std::string word2, std::string particle2, std::string verb, std::vector<std::string> sourceIncorrectVerbs, std::string voiceFileName, bool hasBackground)
    : a(patternId),
      b(std::move(spriteDirectoryName)),
      c(std::move(spriteFileName)),
      d(std::move(word1)),
      e(std::move(particle1)),
      f(std::move(word2)),
      g(std::move(particle2)),
      h(std::move(verb)),
      i(std::move(sourceIncorrectVerbs)),
      j(std::move(voiceFileName)),
      k(hasBackground) {
    Import();
}

void WorkSentenceVerb1PatternMaster::Import() {
    a1 = SpritePathOf(b, c);
    a2 = d + e;
    a3 = f + g;
    a4.clear();
    for (const std::string& verb : i)
        if (verb != h) a4.push_back(verb);
}

std::string WorkSentenceVerb1PatternMaster::ToString() const { return MasterJson::ToString(*this); }
std::vector<WorkSentenceVerb1PatternMaster> WorkSentenceVerb1PatternMaster::ParseTable(const std::string& text, const std::string& tableName) {
    return MasterJson::ParseRows<WorkSentenceVerb1PatternMaster>(text, tableName);
}
std::shared_ptr<MasterTableObject<WorkSentenceVerb1PatternMaster>> WorkSentenceVerb1PatternMaster::LoadTableObject(const std::string& resourceName) {
    return LoadReferencedMasterTable<WorkSentenceVerb1PatternMaster>(resourceName, &ParseTable);
}

WorkSentenceAdjective3PatternMaster::WorkSentenceAdjective3PatternMaster(int patternId, std::string spriteDirectoryName, std::string spriteFileName, std::string word1, std::string word2, std::string word3, int adjectiveNumber, std::string incorrectAdjective, std::string voiceFileName, bool hasBackground)
    : a(patternId),
      b(std::move(spriteDirectoryName)),
      c(std::move(spriteFileName)),
      d(std::move(word1)),
      e(std::move(word2)),
      f(std::move(word3)),
      g(adjectiveNumber),
      h(std::move(incorrectAdjective)),
      i(std::move(voiceFileName)),
      j(hasBackground) {
    Import();
}

void WorkSentenceAdjective3PatternMaster::Import() {
    a1 = SpritePathOf(b, c);
    a2 = {d, e, f};
    a3 = g - 1;
    a4 = a2.at(static_cast<size_t>(a3));
}

std::string WorkSentenceAdjective3PatternMaster::ToString() const { return MasterJson::ToString(*this); }
std::vector<WorkSentenceAdjective3PatternMaster> WorkSentenceAdjective3PatternMaster::ParseTable(const std::string& text, const std::string& tableName) {
    return MasterJson::ParseRows<WorkSentenceAdjective3PatternMaster>(text, tableName);
}
std::shared_ptr<MasterTableObject<WorkSentenceAdjective3PatternMaster>> WorkSentenceAdjective3PatternMaster::LoadTableObject(const std::string& resourceName) {
    return LoadReferencedMasterTable<WorkSentenceAdjective3PatternMaster>(resourceName, &ParseTable);
}

WorkSentenceHowToCount1PatternMaster::WorkSentenceHowToCount1PatternMaster(int patternId, int category, std::string spriteDirectoryName, std::string spriteFileName, std::string subject, int count, MyProject::HowToCountType howToCountType, std::vector<MyProject::HowToCountType> incorrectHowToCountTypes, std::string voiceFileName, bool hasBackground)
    : a(patternId),
      b(category),
      c(std::move(spriteDirectoryName)),
      d(std::move(spriteFileName)),
      e(std::move(subject)),
      f(count),
      g(howToCountType),
      h(std::move(incorrectHowToCountTypes)),
      i(std::move(voiceFileName)),
      j(hasBackground) {
    Import();
}

const HowToCountTypeNumberMaster* WorkSentenceHowToCount1PatternMaster::HowToCountTypeNumberMaster() const {
    for (const MyProject::HowToCountTypeNumberMaster& row : HowToCountTypeNumberMasterTable::All())
        if (row.GetHowToCountType() == g && row.Number() == f) return &row;
    return nullptr;
}

std::string WorkSentenceHowToCount1PatternMaster::Sentence() const {
    const MyProject::HowToCountTypeNumberMaster* number = HowToCountTypeNumberMaster();
    if (!number)
        throw Platform::InvalidOperationException("how_to_count_type_number マスタに " + std::to_string(static_cast<int>(g)) + " の " + std::to_string(f) +
                                                  " がありません");
    return e + "が  " + number->Text() + "  " + SentenceHowToCountUtils::GetVerb(g);
}

void WorkSentenceHowToCount1PatternMaster::Import() {
    a1 = SpritePathOf(c, d);
}

std::string WorkSentenceHowToCount1PatternMaster::ToString() const { return MasterJson::ToString(*this); }
std::vector<WorkSentenceHowToCount1PatternMaster> WorkSentenceHowToCount1PatternMaster::ParseTable(const std::string& text, const std::string& tableName) {
    return MasterJson::ParseRows<WorkSentenceHowToCount1PatternMaster>(text, tableName);
}
std::shared_ptr<MasterTableObject<WorkSentenceHowToCount1PatternMaster>> WorkSentenceHowToCount1PatternMaster::LoadTableObject(const std::string& resourceName) {
    return LoadReferencedMasterTable<WorkSentenceHowToCount1PatternMaster>(resourceName, &ParseTable);
}

WorkSentenceOnomatopoeia1PatternMaster::WorkSentenceOnomatopoeia1PatternMaster(int patternId, std::string spriteDirectoryName, std::string spriteFileName, std::string subject, std::string particle1, std::string onomatopoeia, std::string particle2, std::string verb, std::string incorrectOnomatopoeia, std::string incorrectOnomatopoeia2, std::string incorrectCharacter, std::string voiceFileName, bool hasBackground)
    : a(patternId),
      b(std::move(spriteDirectoryName)),
      c(std::move(spriteFileName)),
      d(std::move(subject)),
      e(std::move(particle1)),
      f(std::move(onomatopoeia)),
      g(std::move(particle2)),
      h(std::move(verb)),
      i(std::move(incorrectOnomatopoeia)),
      j(std::move(incorrectOnomatopoeia2)),
      k(std::move(incorrectCharacter)),
      l(std::move(voiceFileName)),
      m(hasBackground) {
    Import();
}

void WorkSentenceOnomatopoeia1PatternMaster::Import() {
    a1 = {i, j};
    a2 = d + e;
    a3 = SpritePathOf(b, c);
}

std::string WorkSentenceOnomatopoeia1PatternMaster::ToString() const { return MasterJson::ToString(*this); }
std::vector<WorkSentenceOnomatopoeia1PatternMaster> WorkSentenceOnomatopoeia1PatternMaster::ParseTable(const std::string& text, const std::string& tableName) {
    return MasterJson::ParseRows<WorkSentenceOnomatopoeia1PatternMaster>(text, tableName);
}
std::shared_ptr<MasterTableObject<WorkSentenceOnomatopoeia1PatternMaster>> WorkSentenceOnomatopoeia1PatternMaster::LoadTableObject(const std::string& resourceName) {
    return LoadReferencedMasterTable<WorkSentenceOnomatopoeia1PatternMaster>(resourceName, &ParseTable);
}

WorkSentenceParticle2PatternMaster::WorkSentenceParticle2PatternMaster(int patternId, std::string spriteDirectoryName, std::string spriteFileName, std::string subject1, std::string particle1, std::string subject2, std::string particle2, std::string verb, std::string incorrectParticle1, std::string incorrectParticle2, std::string voiceFileName, bool hasBackground)
    : a(patternId),
      b(std::move(spriteDirectoryName)),
      c(std::move(spriteFileName)),
      d(std::move(subject1)),
      e(std::move(particle1)),
      f(std::move(subject2)),
      g(std::move(particle2)),
      h(std::move(verb)),
      i(std::move(incorrectParticle1)),
      j(std::move(incorrectParticle2)),
      k(std::move(voiceFileName)),
      l(hasBackground) {
    Import();
}

void WorkSentenceParticle2PatternMaster::Import() {
    a1 = SpritePathOf(b, c);
    a2 = {d, f};
    a3 = {e, g};
}

std::string WorkSentenceParticle2PatternMaster::ToString() const { return MasterJson::ToString(*this); }
std::vector<WorkSentenceParticle2PatternMaster> WorkSentenceParticle2PatternMaster::ParseTable(const std::string& text, const std::string& tableName) {
    return MasterJson::ParseRows<WorkSentenceParticle2PatternMaster>(text, tableName);
}
std::shared_ptr<MasterTableObject<WorkSentenceParticle2PatternMaster>> WorkSentenceParticle2PatternMaster::LoadTableObject(const std::string& resourceName) {
    return LoadReferencedMasterTable<WorkSentenceParticle2PatternMaster>(resourceName, &ParseTable);
}

WorkSentenceSubject1PatternMaster::WorkSentenceSubject1PatternMaster(int patternId, std::string spriteDirectoryName, std::string spriteFileName, std::string subject, std::string particle, std::string verb, std::string incorrectSubject, int groupPatternId, std::string voiceFileName, bool hasBackground)
    : a(patternId),
      b(std::move(spriteDirectoryName)),
      c(std::move(spriteFileName)),
      d(std::move(subject)),
      e(std::move(particle)),
      f(std::move(verb)),
      g(std::move(incorrectSubject)),
      h(groupPatternId),
      i(std::move(voiceFileName)),
      j(hasBackground) {
    Import();
}

void WorkSentenceSubject1PatternMaster::Import() {
    a1 = SpritePathOf(b, c);
}

std::string WorkSentenceSubject1PatternMaster::ToString() const { return MasterJson::ToString(*this); }
std::vector<WorkSentenceSubject1PatternMaster> WorkSentenceSubject1PatternMaster::ParseTable(const std::string& text, const std::string& tableName) {
    return MasterJson::ParseRows<WorkSentenceSubject1PatternMaster>(text, tableName);
}
std::shared_ptr<MasterTableObject<WorkSentenceSubject1PatternMaster>> WorkSentenceSubject1PatternMaster::LoadTableObject(const std::string& resourceName) {
    return LoadReferencedMasterTable<WorkSentenceSubject1PatternMaster>(resourceName, &ParseTable);
}

WorkSentenceTime1PatternMaster::WorkSentenceTime1PatternMaster(int patternId, std::string spriteDirectoryName, std::string spriteFileName, std::string timeString, std::string subject, std::string target, std::string verb, int incorrectPatternId, std::string voiceFileName, bool hasBackground)
    : a(patternId),
      b(std::move(spriteDirectoryName)),
      c(std::move(spriteFileName)),
      d(std::move(timeString)),
      e(std::move(subject)),
      f(std::move(target)),
      g(std::move(verb)),
      h(incorrectPatternId),
      i(std::move(voiceFileName)),
      j(hasBackground) {
    Import();
}

void WorkSentenceTime1PatternMaster::Import() {
    a1 = SpritePathOf(b, c);
    a2 = SentenceTime::TimeTypeExtensionMethods::Parse(d);
}

std::string WorkSentenceTime1PatternMaster::ToString() const { return MasterJson::ToString(*this); }
std::vector<WorkSentenceTime1PatternMaster> WorkSentenceTime1PatternMaster::ParseTable(const std::string& text, const std::string& tableName) {
    return MasterJson::ParseRows<WorkSentenceTime1PatternMaster>(text, tableName);
}
std::shared_ptr<MasterTableObject<WorkSentenceTime1PatternMaster>> WorkSentenceTime1PatternMaster::LoadTableObject(const std::string& resourceName) {
    return LoadReferencedMasterTable<WorkSentenceTime1PatternMaster>(resourceName, &ParseTable);
}

}  // namespace MyProject
