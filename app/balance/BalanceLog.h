#pragma once
// What the balance run writes: one CSV row a minute of game time and the time each level was
// first won (scripts/balance plots the rows and prints the times).
//
//   time,section,level,money,chips,machine_level,bag,boards_won,boards_per_minute,purchases
//   60,1,1,140,0,1,4,5,5,2
//
// time is seconds of game time; level the farthest level of the save; bag the weapons, skills and
// items the bag holds; boards_won since the start; boards_per_minute over the minute before the
// row; purchases the enhancements paid for so far.

#include <ostream>
#include <string>
#include <vector>

class BalanceLog {
public:
    explicit BalanceLog(std::ostream& csv);

    // Called after every frame with the game time and the player's purchases so far.
    void Frame(double seconds, int purchases);

    struct LevelWon {
        int section = 0;
        int level = 0;
        double seconds = 0.0;
    };
    // The levels won by a challenge, in order, with the game time of the win: each when the
    // farthest level moved on from it, the last level when the main line was over.
    const std::vector<LevelWon>& levelsWon() const { return mLevelsWon; }

private:
    void Row(double seconds, int purchases);

    std::ostream& mCsv;
    double mNextRow = 60.0;
    int mBoardsAtLastRow = 0;
    int mSection = 0;
    int mLevel = 0;
    bool mLineOver = false;
    std::vector<LevelWon> mLevelsWon;
};
