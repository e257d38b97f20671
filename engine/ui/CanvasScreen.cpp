#include "engine/ui/CanvasScreen.h"

#include "engine/backend/Backend.h"
#include "engine/core/Debug.h"

namespace engine {

namespace {

Vector2& Current() {
    static Vector2 size{static_cast<float>(kDesignWidth), static_cast<float>(kDesignHeight)};
    return size;
}

}  // namespace

Vector2 CanvasScreen::size() { return Current(); }

void CanvasScreen::SetSize(Vector2 pixels) {
    if (!(pixels.x >= 1.0f && pixels.y >= 1.0f)) {
        Debug::LogError("CanvasScreen: a screen must be at least one pixel wide and high");
        return;
    }
    Current() = pixels;
}

void CanvasScreen::Reset() {
    Current() = {static_cast<float>(kDesignWidth), static_cast<float>(kDesignHeight)};
}

}  // namespace engine
