/*
 * Puts a pattern row's two subjects, two particles and verb together into the right sentence or
 * one of two wrong ones, on one line or two. The fixed variants pass their particles to Compose,
 * and the Get methods pick a variant by correctness and id. GetReplacedSentence builds its text
 * itself, because it changes one character and uses no colour.
 */
#include "ComprehensionTest/Pattern/1.Moji/SentenceParticle/Scripts/Common/SentenceParticleSentenceData.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/ColorTagExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"
#include "Platform/Core/Exceptions.h"

namespace MyProject::SentenceParticle {

namespace {

const std::string kGap = "  ";

// between alone separates the one-line from the two-line form; the gap before the verb stays in
// both. With "\n" the break falls after the first particle.
std::string Compose(const SentenceData& s, const std::string& first, const std::string& second, const std::string& between) {
    return s.Subject1() + ColorTagExtensionMethods::MarkAsRed(first) + between + s.Subject2() + ColorTagExtensionMethods::MarkAsRed(second) + kGap + s.Verb();
}

void RequireId(int incorrectId) {
    if (incorrectId != 1 && incorrectId != 2)
        throw Platform::ArgumentOutOfRangeException("incorrectId " + std::to_string(incorrectId) + " is neither 1 nor 2");
}

}  // namespace

std::string SentenceData::CorrectSinglelineSentence() const { return Compose(*this, Particle1(), Particle2(), kGap); }
std::string SentenceData::IncorrectSinglelineSentence1() const { return Compose(*this, IncorrectParticle1(), IncorrectParticle2(), kGap); }
// Uses the row's right particles in each other's place, so a row whose two particles are equal
// would give the right sentence here.
std::string SentenceData::IncorrectSinglelineSentence2() const { return Compose(*this, Particle2(), Particle1(), kGap); }
std::string SentenceData::CorrectMultilineSentence() const { return Compose(*this, Particle1(), Particle2(), "\n"); }
std::string SentenceData::IncorrectMultilineSentence1() const { return Compose(*this, IncorrectParticle1(), IncorrectParticle2(), "\n"); }
std::string SentenceData::IncorrectMultilineSentence2() const { return Compose(*this, Particle2(), Particle1(), "\n"); }

std::string SentenceData::GetSinglelineSentence(bool isCorrect, int incorrectId) const {
    if (isCorrect) return CorrectSinglelineSentence();
    // The id is checked just for wrong sentences; a caller asking for the right one may pass any
    // number.
    RequireId(incorrectId);
    return incorrectId == 2 ? IncorrectSinglelineSentence2() : IncorrectSinglelineSentence1();
}

std::string SentenceData::GetMultilineSentence(bool isCorrect, int incorrectId) const {
    if (isCorrect) return CorrectMultilineSentence();
    RequireId(incorrectId);
    return incorrectId == 2 ? IncorrectMultilineSentence2() : IncorrectMultilineSentence1();
}

// index is a place within the first particle, not within the whole sentence. The second particle
// stays the right one.
std::string SentenceData::GetReplacedSentence(int index, const std::string& character) const {
    return Subject1() + Sorvel::StringExtensionMethods::ReplaceAt(Particle1(), index, character) + "\n" + Subject2() + Particle2() + kGap + Verb();
}

}  // namespace MyProject::SentenceParticle
