/*
 * Derives the device-to-design scales, then holds one design axis fixed and fits the other to the
 * device's aspect.
 */
#include "framework/utils/screen/DisplayTool.h"

#include "engine/math/Mathf.h"
#include "engine/render/Screen.h"

void DisplayTool::Initialize() {
    const int width = engine::Screen::width();
    const int height = engine::Screen::height();
    if (width <= 0 || height <= 0) return;
    mPreviewWidth = width;
    mPreviewHeight = height;
    const float previewWidth = static_cast<float>(width);
    const float previewHeight = static_cast<float>(height);
    const float designWidth = static_cast<float>(mScreenWidth);
    const float designHeight = static_cast<float>(mScreenHeight);
    mWidthScale = previewWidth / designWidth;
    mHeightScale = previewHeight / designHeight;
    mPiexlScale = previewWidth / previewHeight / (designWidth / designHeight);
    // Orientation follows the design size, not the device's; the flag is only ever raised here.
    if (mScreenWidth < mScreenHeight) mIsPortrait = true;
    if (mIsPortrait) {
        mRealScreenWidth = engine::Mathf::TruncToInt(previewWidth / mHeightScale);
        mRealScreenHeight = mScreenHeight;
        mAddResolution = static_cast<float>(mRealScreenWidth - mScreenWidth);
    } else {
        mRealScreenWidth = mScreenWidth;
        // A 2400 × 1080 device has width scale 1.25, so the height becomes 1080 / 1.25 = 864 and
        // mAddResolution 864 - 1080 = -216.
        mRealScreenHeight = engine::Mathf::TruncToInt(previewHeight / mWidthScale);
        mAddResolution = static_cast<float>(mRealScreenHeight - mScreenHeight);
    }
}
