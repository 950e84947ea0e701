/*
 * Prepares the sentences and answer choices of two kinds of particle exercise. Each Import turns
 * the stored columns into display texts, lengths and choice lists, and later steps read fields set
 * by earlier ones, so their order matters. In the second kind, the flag h decides whether a
 * leading line d is shown, and the sentence methods rebuild the text around whichever particle is
 * passed in.
 */
#include "Base/Master/WordPatternMaster/Master/Generated/Scripts/Runtime/WorkParticlePatternMasters.h"
#include <algorithm>
#include "Base/Scripts/Master/CommonSpriteColorMaster/ColorTagExtensionMethods.h"
#include "Base/Scripts/Master/MasterText/MasterText.h"

namespace MyProject {

void WorkParticle1PatternMaster::Import() {
    a1 = {d};
    // The second choice is added only when it differs, so the list never offers the same text
    // twice.
    if (e != d) a1.push_back(e);
    a5 = a + b + " " + c;
    a6 = MasterText::Length(a);
    a9 = a + ColorTagExtensionMethods::MarkAsRed(b) + "\n" + c;
    // Must follow the assignment of a5, which it splits.
    a11 = MasterText::Characters(a5);
}

void WorkParticle2PatternMaster::Import() {
    // Done before a2 is taken, so the length is that of the tidied text.
    a = MasterText::ReplaceAll(a, "  ", " ");
    c = MasterText::ReplaceAll(c, "  ", " ");
    a1.clear();
    if (MasterText::IsNotBlank(i)) a1.push_back(i);
    if (MasterText::IsNotBlank(j)) a1.push_back(j);
    // Line breaks are subtracted from the length.
    a2 = MasterText::Length(a) - static_cast<int>(std::count(a.begin(), a.end(), '\n'));
    const std::string red = ColorTagExtensionMethods::MarkAsRed(b);
    // Same layout as GetResultCellSentence, but with the particle marked red. With h the line
    // break follows d; without it the break comes after the particle.
    a7 = h ? d + "\n" + e + red + "  " + f : e + red + "\n" + f;
    a8 = GetResultCellSentence(b);
    a9.clear();
    // One sentence per wrong particle, in the order of g.
    for (const std::string& wrong : g) a9.push_back(GetResultCellSentence(wrong));
    // Measures the text before the particle in a8, including the break after d, so it has to
    // change along with GetResultCellSentence.
    a11 = MasterText::Length(h ? d + "\n" + e : e);
    a12 = MasterText::Length(b);
    // A one-line template in which x marks the particle's place. GetSentence2 replaces every x, so
    // d, e and f must not contain one themselves.
    a13 = h ? MasterText::ReplaceAll(MasterText::ReplaceAll(d, "  ", " "), "\n", "") + e + "x " + f : e + "x " + f;
    a14 = MasterText::IndexOf(a13, "x");
}

// Unlike GetResultCellSentence, adds no line break of its own.
std::string WorkParticle2PatternMaster::GetSentence(const std::string& p) const { return h ? d + e + p + "  " + f : e + p + "  " + f; }
std::string WorkParticle2PatternMaster::GetResultCellSentence(const std::string& p) const { return h ? d + "\n" + e + p + "  " + f : e + p + "\n" + f; }
std::string WorkParticle2PatternMaster::GetSentence2(const std::string& p) const { return MasterText::ReplaceAll(a13, "x", p); }
std::string WorkParticle2PatternMaster::GetSentence3(const std::string& p) const {
    // The child picks only the first character of a longer particle; the rest follows it.
    const std::vector<std::string> characters = MasterText::Characters(b);
    std::string rest;
    // Starts at 1 to skip the character being replaced: with b as "abc" and p as "z" the particle
    // becomes "zbc". A single-character b leaves rest empty.
    for (size_t n = 1; n < characters.size(); ++n) rest += characters[n];
    return GetResultCellSentence(p + rest);
}

std::vector<const WorkParticle1PatternMaster*> WorkParticle1PatternMasterExtensionMethods::FindAllByParticle(
    std::span<const WorkParticle1PatternMaster> rows, const std::string& particle) {
    std::vector<const WorkParticle1PatternMaster*> out;
    // Iterating by reference matters, since the stored addresses must point into the caller's
    // rows; they are valid only while those rows stay in place.
    for (const auto& row : rows)
        if (row.Particle() == particle) out.push_back(&row);
    return out;
}
std::vector<const WorkParticle2PatternMaster*> WorkParticle2PatternMasterExtensionMethods::FindAllByParticle(
    std::span<const WorkParticle2PatternMaster> rows, const std::string& particle) {
    std::vector<const WorkParticle2PatternMaster*> out;
    for (const auto& row : rows)
        if (row.Particle() == particle) out.push_back(&row);
    return out;
}

}  // namespace MyProject
