/*
 * Routes a listen-select row to the function its "source" value names and lends that function the
 * screen of the template. SetupAsync looks the name up in a fixed table and calls the function
 * with the controller itself, which the function then asks through SentenceCore or ClockCore for
 * the kind of screen it needs. Which screen is present depends on the template's fields, so a
 * mismatch between source and template shows only when the row is set up, as an exception naming
 * the row.
 */
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentenceSpriteListenSelect/Scripts/ListenSelectCore1/ListenSelectCore1Controller.h"

#include <map>
#include <string>
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/Common/SentenceSourceRegistry.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentenceSpriteListenSelect/Scripts/ListenSelectCore1/ListenSelectSources.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(ListenSelectCore1Controller, ListenSelectCore1Controller);

namespace {

// The table is built on the first call and lives until the program ends, which keeps the
// references Find hands out valid. A new source needs an entry here as well as its declaration, or
// no row can reach it.
const std::map<std::string, ListenSelectSources::Source>& Sources() {
    static const std::map<std::string, ListenSelectSources::Source> sources{
        {"clock_hours", &ListenSelectSources::ClockHours},
        {"clock_minutes", &ListenSelectSources::ClockMinutes},
        {"sentence_basic", &ListenSelectSources::SentenceBasic},
        {"particle", &ListenSelectSources::Particle},
        {"sentence_sprite", &ListenSelectSources::SentenceSprite},
        {"verb", &ListenSelectSources::Verb},
        {"similar_name", &ListenSelectSources::SimilarName},
        {"onomatopoeia", &ListenSelectSources::Onomatopoeia},
        {"common_sprite", &ListenSelectSources::CommonSprite},
        {"adjective", &ListenSelectSources::Adjective},
        {"shape", &ListenSelectSources::Shape},
        {"color", &ListenSelectSources::Color},
    };
    return sources;
}

// The screen argument is a phrase that completes the sentence: a row with source "verb" reads: its
// source "verb" needs a picture screen, which its template does not carry. Being [[noreturn]], it
// lets ClockCore end without a return value.
[[noreturn]] void ThrowNoScreen(const WorkRow& row, const char* screen) {
    throw Platform::InvalidOperationException("listen-select row " + row.Id() + " (" + row.Source() + "): its source \"" + row.String("source") +
                                              "\" needs " + screen + ", which its template does not carry");
}

}  // namespace

const ListenSelectSources::Source& ListenSelectSources::Find(std::string_view name) {
    return SentenceLevel5::SourceRegistry::Find(Sources(), name, "listen-select");
}

std::vector<std::string> ListenSelectSources::Names() { return SentenceLevel5::SourceRegistry::Names(Sources()); }

// This is no coroutine: an unknown name throws out of the call itself, before there is a task. The
// controller and setupData go on by reference, so both must outlive the returned task.
Platform::Task<> ListenSelectCore1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    return ListenSelectSources::Find(setupData.Row().String("source"))(*this, setupData);
}

SentenceSpriteListenSelectCore1Controller& ListenSelectCore1Controller::SentenceCore(const WorkRow& row) const {
    if (!m_sentenceCore) ThrowNoScreen(row, "a picture screen");
    return *m_sentenceCore;
}

// Both clocks answer through the same interface, so a clock source need not know which one it got.
// If both were filled, the digital one would win.
IClockListenSelectCore& ListenSelectCore1Controller::ClockCore(const WorkRow& row) const {
    if (m_digitalClockCore) return *m_digitalClockCore;
    if (m_analogClockCore) return *m_analogClockCore;
    ThrowNoScreen(row, "a clock screen");
}

// No row is passed in, so the error can't name one. The analog clock is tested last, before it is
// dereferenced, which makes this the one place where an empty template is noticed.
const ListenSelectChoices& ListenSelectCore1Controller::Choices() const {
    if (m_sentenceCore) return m_sentenceCore->Choices();
    if (m_digitalClockCore) return m_digitalClockCore->Core().Choices();
    if (!m_analogClockCore) throw Platform::InvalidOperationException("ListenSelectCore1: the template carries no screen");
    return m_analogClockCore->Core().Choices();
}

}  // namespace MyProject
