#pragma once
// Screen metrics against the design size of 1920 × 1080, filled once by the game manager's
// start-up: the device size, its scales to the design size, the aspect ratio relative to the
// design's, and the design-space size that matches the device's aspect. Nothing reads them yet.
//
// A screen without a size (a minimised window) leaves the metrics as they were.

struct DisplayTool {
    static void Initialize();

    static inline bool mIsPortrait = false;
    static inline int mScreenWidth = 1920;
    static inline int mScreenHeight = 1080;
    static inline int mPreviewWidth = 0;
    static inline int mPreviewHeight = 0;
    static inline float mHeightScale = 0.0f;
    static inline float mWidthScale = 0.0f;
    static inline int mRealScreenWidth = 0;
    static inline int mRealScreenHeight = 0;
    static inline float mAddResolution = 0.0f;
    static inline float mPiexlScale = 0.0f;
};
