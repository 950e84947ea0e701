#pragma once
#include <string>
#include "Base/Master/SentencePatternMaster/Master/Generated/Scripts/Runtime/WorkSentencePatternMasters.h"
#include "Base/Scripts/Master/Partial/Interface/IHasBackground.h"
#include "Base/Scripts/Master/Partial/Interface/IHasVoiceFileName.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSprite.h"

namespace MyProject::SentenceParticle {

using PatternRow = WorkSentenceParticle2PatternMaster;

// A row's sentence "subject 1, particle 1, subject 2, particle 2, verb", right or wrong; the picture, voice and
// background stay the row's. The particles of a sentence are red.
class SentenceData final : public virtual ILoadableSprite, public IHasVoiceFileName, public IHasBackground {
public:
    explicit SentenceData(const PatternRow& patternMaster) : m_patternMaster(&patternMaster) {}

    const PatternRow& PatternMaster() const { return *m_patternMaster; }
    const std::string& Subject1() const { return m_patternMaster->Subject1(); }
    const std::string& Particle1() const { return m_patternMaster->Particle1(); }
    const std::string& IncorrectParticle1() const { return m_patternMaster->IncorrectParticle1(); }
    const std::string& Subject2() const { return m_patternMaster->Subject2(); }
    const std::string& Particle2() const { return m_patternMaster->Particle2(); }
    const std::string& IncorrectParticle2() const { return m_patternMaster->IncorrectParticle2(); }
    const std::string& Verb() const { return m_patternMaster->Verb(); }
    const std::string& SpritePath() const override { return m_patternMaster->SpritePath(); }
    const std::string& VoiceFileName() const override { return m_patternMaster->VoiceFileName(); }
    bool HasBackground() const override { return m_patternMaster->HasBackground(); }

    std::string CorrectSinglelineSentence() const;
    // The row's wrong particles in both places.
    std::string IncorrectSinglelineSentence1() const;
    // The two particles exchanged.
    std::string IncorrectSinglelineSentence2() const;
    std::string CorrectMultilineSentence() const;
    std::string IncorrectMultilineSentence1() const;
    std::string IncorrectMultilineSentence2() const;
    // The right sentence when isCorrect, else the wrong one of incorrectId (1 or 2); ArgumentOutOfRangeException
    // for another id.
    std::string GetSinglelineSentence(bool isCorrect, int incorrectId) const;
    std::string GetMultilineSentence(bool isCorrect, int incorrectId) const;
    // The two-line sentence without colour, one character of the first particle replaced.
    std::string GetReplacedSentence(int index, const std::string& character) const;

private:
    const PatternRow* m_patternMaster;
};

}  // namespace MyProject::SentenceParticle
