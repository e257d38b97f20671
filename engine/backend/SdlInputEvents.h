#pragma once
// SDL's pointer and keyboard events into Input (Input.h). Screen points come out in pixels of the
// picture (the design size the window draws at; SDL maps window points onto it), origin
// bottom-left. Mouse events that SDL makes up from touches are dropped: the touches themselves
// arrive as finger events.

#include <SDL.h>

namespace engine {

// True when the event was an input event.
bool FeedInputEvent(const SDL_Event& event, int pictureWidth, int pictureHeight);

}  // namespace engine
