#pragma once
// The player's play time summed in double precision. The save stores it as a float
// (PlayerSaveStruct::mPlayTime), and a float sum of frame times goes wrong after about 73 hours
// (each frame of 1/60 s rounds up to 1/32 s) and stops after about 146 (each rounds to nothing);
// so the sum lives here and the stored field only receives it.
//
//   PlayTimeSum sum;
//   sum.Add(save.mPlayTime, Time::unscaledDeltaTime());   // once a frame
//
// A stored value that changed since the last Add (a save loaded again) starts the sum over from
// it.

#include <optional>

struct PlayTimeSum {
    // Adds `seconds` (a frame's unscaled time, usually 1/60) to the sum and writes it to `stored`.
    void Add(float& stored, double seconds) {
        if (!mWritten || stored != *mWritten) mSeconds = stored;
        mSeconds += seconds;
        stored = static_cast<float>(mSeconds);
        mWritten = stored;
    }

private:
    double mSeconds = 0.0;
    std::optional<float> mWritten;
};
