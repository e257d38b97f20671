#pragma once
// One run of the game, from parsed options to the exit code: the data folder and the preference
// store, the backend (window, offscreen or headless), the frames, and the end.
//
// A run ends after the frame in which the window was closed, SIGINT or SIGTERM arrived,
// Application::Quit was called, --frames / --seconds ran out, or a replayed session (--input)
// was used up: its steps are the input of the run's frames, one frame each, whatever the backend,
// and after each frame the marks it has reached are told to Options::onMark. Every one of these is
// a normal quit, and ends the same way, in this order:
//   1. OnApplicationQuit reaches the active behaviours (once; the close button sends it at once);
//   2. the screenshot is saved (--screenshot);
//   3. the scenes are freed (OnDisable, OnDestroy);
//   4. the preference store is saved, so the settings changed by the run and by its quit hooks
//      reach the disk, then closed.
// The signal handler only sets an atomic flag; the run reads it between frames.
//
// --check-content reads the content and returns before anything of the player's is made (no
// data folder, log or preference store, no lock). A run without a window prints a status line
// every 600 frames and once at the end (GameStatus.h says what it holds).
//
// Before anything in the data folder is opened the run takes the folder's lock (DataFolderLock.h):
// a second game on the same folder stops there with code 1.
//
// Returns 0; 1 when the data folder (also: another game holds it), the backend or the screenshot
// failed; the code the game quit with (Application::Quit), 1 for a scene the game cannot start
// in; 3, after one closing error line, when an otherwise good run's last save of the store did
// not reach the disk (full disk, read-only or locked store, a store that never opened).

#include "app/Options.h"

int RunGame(const Options& options);
