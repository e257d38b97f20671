/*
 * Puts the message into the banner and starts its slide anew.
 */
#include "game/screens/popups/FCanvas_TopInfo.h"

#include "engine/reflect/Reflect.h"

CF_REFLECT(FCanvas_TopInfo);

void FCanvas_TopInfo::Set(const std::string& _context) {
    if (mContext) mContext->SetText(_context);
    StartSlide();
}
