// The machine's link graph as the editor tool collects it: each link once however many paths
// reach it, empty next entries passed over, and a content cycle walked once with one line.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "game/fight/machine/ChaGridBase.h"
#include "tests/game_data/support/GameTest.h"
#include "tests/support/LogCapture.h"

namespace {

using Graph = std::vector<std::pair<std::string, std::vector<std::string>>>;

class LinkGraphTest : public game_data_testing::GameTest {
protected:
    // Cells named as the graph says, each linked to its next nodes in order ("" an empty entry).
    void Build(const Graph& graph) {
        for (const auto& [name, next] : graph) {
            cells_[name] = engine::GameObject::Create(name)->AddComponent<ChaGridBase>();
        }
        for (const auto& [name, next] : graph) {
            for (const std::string& node : next) {
                cells_[name]->mNextNode.emplace_back(node.empty() ? nullptr : cells_.at(node));
            }
        }
    }

    // The links collected from the cells given, in order, as "from>to".
    std::vector<std::string> Links(const std::vector<std::string>& starts) {
        ChaGridBase::CellList from;
        ChaGridBase::CellList to;
        for (const std::string& start : starts) cells_.at(start)->CreatePath(from, to);
        std::vector<std::string> links;
        for (std::size_t i = 0; i < from.size(); ++i) {
            links.push_back(from[i]->gameObject()->name() + ">" + to[i]->gameObject()->name());
        }
        return links;
    }

    std::map<std::string, ChaGridBase*> cells_;
    testing_support::LogCapture log_;
};

TEST_F(LinkGraphTest, PathsThatMeetListTheLinksBelowOnce) {
    Build({{"W1", {"A", "B"}}, {"W2", {"B"}}, {"A", {"C"}}, {"B", {"C"}}, {"C", {"D"}}, {"D", {}}});
    EXPECT_EQ(Links({"W1", "W2"}),
              (std::vector<std::string>{"W1>A", "A>C", "C>D", "W1>B", "B>C", "W2>B"}));
    EXPECT_TRUE(log_.errors().empty());
}

TEST_F(LinkGraphTest, EmptyNextEntriesArePassedOver) {
    Build({{"W", {"", "A", ""}}, {"A", {"", "B"}}, {"B", {""}}});
    EXPECT_EQ(Links({"W"}), (std::vector<std::string>{"W>A", "A>B"}));
    EXPECT_TRUE(log_.errors().empty());
}

TEST_F(LinkGraphTest, ACycleIsWalkedOnceWithOneLine) {
    Build({{"W", {"A"}}, {"A", {"B"}}, {"B", {"C", "A"}}, {"C", {"B"}}});
    EXPECT_EQ(Links({"W"}), (std::vector<std::string>{"W>A", "A>B", "B>C", "C>B", "B>A"}));
    EXPECT_EQ(log_.errors(), std::vector<std::string>{"ChaGridBase: the links of B (0, 0) lead "
                                                      "back to it; that cycle is walked once"});
}

TEST_F(LinkGraphTest, ACellLinkedToItselfIsOneLink) {
    Build({{"W", {"A"}}, {"A", {"A"}}});
    EXPECT_EQ(Links({"W"}), (std::vector<std::string>{"W>A", "A>A"}));
    EXPECT_EQ(log_.errors().size(), 1u);
}

}  // namespace
