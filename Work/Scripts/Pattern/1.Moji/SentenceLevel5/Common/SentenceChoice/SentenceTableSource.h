#pragma once
#include <memory>
#include <string>
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkTaskPatternMaster.h"
#include "Base/Scripts/Master/Framework/MasterTableObject.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/Common/SentenceChoice/SentencePatternCheck.h"

namespace MyProject::SentenceChoice {

// A source of a sentence screen kind (Interface: Check and Build, Build giving Result) over the rows
// of one pattern table, the row's "patterns": make turns a drawn row into what the screen shows,
// fault tells why a row cannot be shown (an empty text when it can).
template <class Interface, class Row, class Result>
class TableSource final : public Interface {
public:
    using Make = Result (*)(const MasterTableObject<Row>&, const Row&);
    using Fault = std::string (*)(const MasterTableObject<Row>&, const Row&);
    TableSource(Make make, Fault fault) : m_make(make), m_fault(fault) {}

    void Check(WorkRowTables& tables, const MasterTableObject<WorkTaskPatternMaster>& tasks, const std::string& tasksPath) const override {
        CheckWorkPatternRows(tables.Row().Id(), tasks, tasksPath, tables.Get<Row>("patterns"), tables.Row().TablePath("patterns"), m_fault);
    }
    Result Build(WorkRowTables& tables, int patternId) const override {
        const MasterTableObject<Row>& patterns = tables.Get<Row>("patterns");
        return m_make(patterns, PatternRow(patterns, tables.Row().TablePath("patterns"), patternId));
    }

private:
    Make m_make;
    Fault m_fault;
};

template <class Interface, class Row, class Result>
std::shared_ptr<const Interface> MakeTableSource(typename TableSource<Interface, Row, Result>::Make make,
                                                 typename TableSource<Interface, Row, Result>::Fault fault) {
    return std::make_shared<TableSource<Interface, Row, Result>>(make, fault);
}

}  // namespace MyProject::SentenceChoice
