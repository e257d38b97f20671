// cf-balance: the balance run of scripts/balance. A new player (BalancePlayer.h) plays the
// headless game from an empty data folder for a number of hours of game time, on the fixed
// step, and the run's rows go to a CSV file (BalanceLog.h); at the end the time each level was
// first won is printed, one level a line ("1-3 won at 412 s").
//
//   cf-balance --hours 8 --seed 1 --data-dir /tmp/balance --csv balance.csv [--assets DIR]
//
// The data folder must be empty or missing: the run plays a new player. Exit codes: the game's,
// 2 for a bad option or a data folder that holds something.

#include <CLI/CLI.hpp>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "app/GameRun.h"
#include "app/balance/BalanceLog.h"
#include "app/balance/BalancePlayer.h"
#include "engine/core/Time.h"

int main(int argc, char** argv) {
    CLI::App app{"cf-balance: a rule-bound new player plays the headless game"};
    double hours = 8.0;
    unsigned seed = 1;
    std::string dataDir, csvPath, assetsDir;
    app.add_option("--hours", hours, "hours of game time")->check(CLI::PositiveNumber);
    app.add_option("--seed", seed, "seed of the game's random generator");
    app.add_option("--data-dir", dataDir, "an empty folder for the new player's data")->required();
    app.add_option("--csv", csvPath, "the CSV file to write")->required();
    app.add_option("--assets", assetsDir, "the content folder");
    CLI11_PARSE(app, argc, argv);

    std::error_code error;
    if (std::filesystem::exists(dataDir) && !std::filesystem::is_empty(dataDir, error)) {
        std::cerr << "cf-balance: " << dataDir << " is not empty; the run needs a new player\n";
        return 2;
    }
    std::vector<std::string> arguments{"cf-balance",
                                       "--headless",
                                       "--fast",
                                       "--seconds",
                                       std::to_string(hours * 3600.0),
                                       "--seed",
                                       std::to_string(seed),
                                       "--data-dir",
                                       dataDir};
    if (!assetsDir.empty()) arguments.insert(arguments.end(), {"--assets", assetsDir});
    std::vector<char*> pointers;
    for (std::string& argument : arguments) pointers.push_back(argument.data());
    ParsedOptions parsed = ParseOptions(static_cast<int>(pointers.size()), pointers.data());
    if (!parsed.options) return parsed.exitCode == 0 ? 2 : parsed.exitCode;

    std::ofstream csv(csvPath);
    if (!csv) {
        std::cerr << "cf-balance: cannot write " << csvPath << '\n';
        return 2;
    }
    BalancePlayer player;
    BalanceLog log(csv);
    Options options = *parsed.options;
    options.afterFrame = [&] {
        player.Act();
        log.Frame(engine::Time::timeAsDouble(), player.purchases());
    };
    const int code = RunGame(options);
    for (const BalanceLog::LevelWon& won : log.levelsWon())
        std::cout << won.section << '-' << won.level << " won at " << static_cast<long>(won.seconds)
                  << " s\n";
    return code;
}
