#pragma once
#include <string>
#include <vector>
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Text/TextMesh.h"

namespace MyProject::Particle {

// A sentence whose particle stands as a blank until the right answer brings it back. The blank is
// what the template's particle text shows.
class ISentencePanel {
public:
    virtual ~ISentencePanel() = default;
    // Shows first, the blank and second at once; one frame later the row is laid out with the
    // particle in the blank and then the blank shows "？". The row keeps those places afterwards.
    virtual void Setup(const std::string& first, const std::string& particle, const std::string& second) = 0;
    // The particle back in the blank with a pop-in and a hop.
    virtual void PlayCorrect() = 0;
};

// The sentence on one line.
class SingleSentencePanel final : public Sorvel::CacheableBehaviour, public ISentencePanel {
public:
    void Setup(const std::string& first, const std::string& particle, const std::string& second) override;
    void PlayCorrect() override;

    Platform::Ref<Platform::TextMesh> m_firstText;
    Platform::Ref<Platform::TextMesh> m_particleText;
    Platform::Ref<Platform::TextMesh> m_secondText;
    std::vector<Platform::Ref<Platform::TextMesh>> m_sentenceTexts;
    std::string m_particle;

private:
    std::string m_blank;

public:
    PLATFORM_FIELDS(SingleSentencePanel, m_firstText, m_particleText, m_secondText, m_sentenceTexts)
};

// The first words on a line of their own above the line that holds the particle.
class MultiSentencePanel final : public Sorvel::CacheableBehaviour, public ISentencePanel {
public:
    // first: the upper line, "\n", the words before the particle.
    void Setup(const std::string& first, const std::string& particle, const std::string& second) override;
    void PlayCorrect() override;

    Platform::Ref<Platform::TextMesh> m_topText;
    Platform::Ref<Platform::TextMesh> m_firstText;
    Platform::Ref<Platform::TextMesh> m_particleText;
    Platform::Ref<Platform::TextMesh> m_secondText;
    std::vector<Platform::Ref<Platform::TextMesh>> m_sentenceTexts;
    std::string m_particle;

private:
    std::string m_blank;

public:
    PLATFORM_FIELDS(MultiSentencePanel, m_topText, m_firstText, m_particleText, m_secondText, m_sentenceTexts)
};

}  // namespace MyProject::Particle
