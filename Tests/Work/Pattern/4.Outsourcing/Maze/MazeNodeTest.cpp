#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Platform/Core/Engine.h"
#include "Tests/Work/Pattern/4.Outsourcing/Maze/MazeFixture.h"

using MazeTest::Names;
using MyProject::MazeNode;

namespace {

// A corridor A-B-C-D-E two units apart along x, with a side branch F above B:
//           F
//           |
//   A - B - C - D - E     (F hangs off B)
class MazeNodeTest : public ::testing::Test {
protected:
    MazeNodeTest() {
        for (char c : std::string("ABCDE")) graph.Add(c, {2.0f * (c - 'A'), 0, 0});
        graph.Add('F', {2, 2, 0});
        graph.Link('A', 'B');
        graph.Link('B', 'C');
        graph.Link('C', 'D');
        graph.Link('D', 'E');
        graph.Link('B', 'F');
    }
    Platform::Engine engine;
    MazeTest::Graph graph;
};

std::vector<std::string> AllNames(const std::vector<std::vector<MazeNode*>>& walks) {
    std::vector<std::string> out;
    for (const auto& walk : walks) out.push_back(Names(walk));
    return out;
}

}  // namespace

TEST_F(MazeNodeTest, ReachableNodesListTheNodeThenItsNeighboursToTheDepthGiven) {
    struct Case { char from; int moveCount; const char* expected; };
    for (const Case& c : {Case{'A', 0, ""}, Case{'A', -1, ""}, Case{'A', 1, "AB"}, Case{'B', 1, "BACF"}, Case{'B', 2, "BACDF"}, Case{'A', 3, "ABCDF"}}) {
        EXPECT_EQ(Names(graph[c.from]->GetReachableNodes(c.moveCount)), c.expected) << c.from << " " << c.moveCount;
    }
    // One step keeps a link listed twice; deeper searches keep each node once.
    MazeNode* x = graph.Add('X', {0, 5, 0});
    x->NextNodes = {graph['A'], graph['A']};
    EXPECT_EQ(Names(x->GetReachableNodes(1)), "XAA");
    EXPECT_EQ(Names(x->GetReachableNodes(2)), "XAB");
}

TEST_F(MazeNodeTest, NearestPointPrefersTheNodeItselfThenTheEarliestOfEqualCandidates) {
    // On the search node: its own candidate, since links are sampled from one tenth on.
    auto onB = graph['B']->GetReachableNearestNodeAndProgress(3, {2, 0, 0});
    EXPECT_EQ(Names({onB.node, onB.nextNode}), "B-");
    EXPECT_FLOAT_EQ(onB.distance, 0);

    // Over a neighbour: the link's last sample ties with the neighbour's own candidate and comes first.
    auto onC = graph['B']->GetReachableNearestNodeAndProgress(3, {4, 0, 0});
    EXPECT_EQ(Names({onC.node, onC.nextNode}), "BC");
    EXPECT_FLOAT_EQ(onC.progress, 1.0f);

    // A finger beside a link two links away is measured on that link, from the nearer end searched.
    auto nearD = graph['B']->GetReachableNearestNodeAndProgress(3, {5, 0.3f, 0});
    EXPECT_EQ(Names({nearD.node, nearD.nextNode}), "CD");
    EXPECT_NEAR(nearD.progress, 0.5f, 1e-6);
    EXPECT_NEAR(nearD.point.x, 5.0f, 1e-5);

    // The links of nodes two links out are the edge of the search: D-E is not looked at.
    auto nearE = graph['A']->GetReachableNearestNodeAndProgress(3, {8, 0, 0});
    EXPECT_EQ(Names({nearE.node, nearE.nextNode}), "CD");
    EXPECT_NEAR(nearE.distance, 2.0f, 1e-5);

    auto none = graph['A']->GetNearestProgress(nullptr, {1, 1, 0});
    EXPECT_EQ(none.progress, 0);
    EXPECT_GT(none.distance, 1e38f);
}

TEST_F(MazeNodeTest, WalksGoDepthFirstAndMayTurnBackOverALink) {
    EXPECT_EQ(AllNames(graph['A']->GetPaths(0)), (std::vector<std::string>{"A"}));
    EXPECT_EQ(AllNames(graph['A']->GetPaths(2)), (std::vector<std::string>{"A", "AB", "ABA", "ABC", "ABF"}));
}

TEST_F(MazeNodeTest, ShortestWalkHasTheFewestLinksWithinTheDepthElseIsTheNodeAlone) {
    struct Case { char from; char to; int depth; const char* expected; };
    for (const Case& c : {Case{'A', 'D', 3, "ABCD"}, Case{'A', 'F', 3, "ABF"}, Case{'A', 'A', 3, "A"}, Case{'A', 'E', 3, "A"},
                          Case{'E', 'B', 3, "EDCB"}, Case{'F', 'C', 2, "FBC"}, Case{'F', 'C', 1, "F"}}) {
        EXPECT_EQ(Names(graph[c.from]->GetShortestPath(graph[c.to], c.depth)), c.expected) << c.from << "->" << c.to;
    }
    EXPECT_EQ(Names(graph['A']->GetShortestPath(nullptr, 3)), "A");
}

TEST_F(MazeNodeTest, LinksCountFromTheStartAndOrderTheNodes) {
    MazeNode* lost = graph.Add('Z', {0, -4, 0});
    graph.CountFrom('A');
    std::string counts;
    for (char c : std::string("ABCDEFZ")) counts += std::to_string(graph[c]->fromStart) + " ";
    EXPECT_EQ(counts, "0 1 2 3 4 2 -1 ");
    EXPECT_TRUE(graph['C']->IsNearFromStartThan(*graph['F'])) << "equal counts: the earlier node in the list";
    EXPECT_FALSE(graph['F']->IsNearFromStartThan(*graph['C']));
    EXPECT_TRUE(lost->IsNearFromStartThan(*graph['A'])) << "an unreachable node ranks before the start";
}
