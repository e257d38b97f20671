// chargeforge: opens the game in a window, or runs it headless (--headless, or when no display
// can be opened), until the window closes, the process is interrupted, or --frames / --seconds
// run out (app/GameRun.h).

#include "app/GameRun.h"
#include "app/Options.h"

int main(int argc, char** argv) {
    const ParsedOptions parsed = ParseOptions(argc, argv);
    if (!parsed.options) return parsed.exitCode;
    return RunGame(*parsed.options);
}
