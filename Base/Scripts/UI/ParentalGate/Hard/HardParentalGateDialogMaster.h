#pragma once
#include <memory>
#include <string>
#include <vector>

namespace Platform {
class TextAsset;
}

namespace MyProject {

struct MasterRowAccess;

// One calculation of the hard gate: first and second number and the result the adult types.
class HardParentalGateDialogMaster final {
public:
    HardParentalGateDialogMaster() = default;
    HardParentalGateDialogMaster(int firstNumber, int secondNumber, int resultNumber);

    int FirstNumber() const { return a; }
    int SecondNumber() const { return b; }
    int ResultNumber() const { return c; }
    // The decimal digits of the result, most significant first.
    const std::vector<int>& ResultNumbers() const { return a1; }

    void Import();
    std::string ToString() const;

private:
    friend struct MasterRowAccess;
    template <class Self, class V>
    static void Fields(Self& self, V&& visit) {
        visit("a", self.a);
        visit("b", self.b);
        visit("c", self.c);
    }

    int a = 0;
    int b = 0;
    int c = 0;
    std::vector<int> a1;
};

// The question table: {"m_all": [{"a": 12, "b": 9, "c": 108}, ...]}.
class HardParentalGateDialogMasterTableObject final {
public:
    HardParentalGateDialogMasterTableObject() = default;
    explicit HardParentalGateDialogMasterTableObject(std::vector<HardParentalGateDialogMaster> all) : m_all(std::move(all)) {}
    // InvalidDataException for a table that does not parse or holds a number out of range, naming the file,
    // the row and the field.
    static HardParentalGateDialogMasterTableObject Parse(const std::string& json, const std::string& sourceName);

    const std::vector<HardParentalGateDialogMaster>& All() const { return m_all; }
    auto begin() const { return m_all.begin(); }
    auto end() const { return m_all.end(); }

private:
    std::vector<HardParentalGateDialogMaster> m_all;
};

}  // namespace MyProject
