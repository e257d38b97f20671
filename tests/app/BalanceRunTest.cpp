// The balance run's player (cf-balance, scripts/balance) on the pack: the same seed gives the same
// CSV, byte for byte, and the player wins levels, places and buys (the rows' levels, machine and
// purchases move). Twelve minutes of game time a run.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "tests/support/ScratchFolder.h"

namespace {

// The CSV of one run of cf-balance into `folder`; empty when the run failed.
std::string BalanceCsv(const std::filesystem::path& folder, unsigned seed) {
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const std::filesystem::path csv = folder / "balance.csv";
    const std::string command = "'" + std::string(CF_BALANCE_EXECUTABLE) + "' --hours 0.2 --seed " +
                                std::to_string(seed) + " --data-dir '" +
                                (folder / "player").string() + "' --csv '" + csv.string() +
                                "' --assets '" + CF_SOURCE_DIR + "/assets' > /dev/null 2>&1";
    const int status = std::system(command.c_str());
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return {};
    std::ifstream in(csv);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST(BalanceRun, TheSameSeedGivesTheSameCsvAndThePlayerMovesOn) {
    const std::filesystem::path scratch = testing_support::ScratchFolder("balance-run");
    const std::string first = BalanceCsv(scratch / "first", 5);
    const std::string second = BalanceCsv(scratch / "second", 5);
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(first, second);

    std::istringstream rows(first);
    std::string header, row, last;
    std::getline(rows, header);
    EXPECT_EQ(header,
              "time,section,level,money,chips,machine_level,bag,boards_won,boards_per_minute,"
              "purchases");
    int count = 0;
    while (std::getline(rows, row)) {
        last = row;
        ++count;
    }
    EXPECT_EQ(count, 12);  // a row a minute
    // At twelve minutes: past level 3, the machine raised by a reward, enhancements bought.
    int time = 0, section = 0, level = 0, machine = 0, purchases = 0;
    long long money = 0;
    int chips = 0, bag = 0, boards = 0, perMinute = 0;
    ASSERT_EQ(std::sscanf(last.c_str(), "%d,%d,%d,%lld,%d,%d,%d,%d,%d,%d", &time, &section, &level,
                          &money, &chips, &machine, &bag, &boards, &perMinute, &purchases),
              10);
    EXPECT_EQ(time, 720);
    EXPECT_EQ(section, 1);
    EXPECT_GT(level, 3);
    EXPECT_GE(machine, 2);
    EXPECT_GT(purchases, 0);
    EXPECT_GT(boards, 0);
}

}  // namespace
