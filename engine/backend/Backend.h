#pragma once
// What the frame loop needs from the machine it runs on: platform events at the start of a frame
// and a picture at its end. The window backend draws into a window, the offscreen one into a
// surface that can be saved as PNG, the headless one nowhere.
//
// This folder is the engine's one door to the platform library: SDL's set-up and tear-down, the
// window, its events and opening addresses (Application::OpenURL) happen here, so the
// executable and everything above the engine include no SDL header.

#include <filesystem>
#include <memory>

#include "engine/render/Screen.h"

namespace engine {

class Backend {
public:
    virtual ~Backend() = default;
    // Window, keyboard and pointer events; focus, pause and close become application callbacks.
    virtual void PollEvents() = 0;
    virtual void Render() = 0;
    // False, with an error line, when there is no picture to save or it cannot be written.
    virtual bool SaveScreenshot(const std::filesystem::path& file);
    virtual int width() const = 0;
    virtual int height() const = 0;
    // True when nothing is drawn anywhere, so the run reports its progress as text instead.
    virtual bool isHeadless() const { return false; }

protected:
    // Runs without a window read the installed scripted input (ScriptedInput.h), then hand it to
    // the UI event system.
    static void PollScriptedEvents();
};

class HeadlessBackend final : public Backend {
public:
    void PollEvents() override { PollScriptedEvents(); }
    void Render() override {}
    int width() const override { return 0; }
    int height() const override { return 0; }
    bool isHeadless() const override { return true; }
};

// A window when a display can be opened, else null (the caller falls back to headless). SDL's
// drivers that show nothing (offscreen, dummy), which it picks by itself when no display can be
// reached, count as no display unless SDL_VIDEODRIVER names them.
std::unique_ptr<Backend> CreateWindowBackend(const char* title);
// An offscreen surface of the design size; null with an error line when it cannot be made.
std::unique_ptr<Backend> CreateOffscreenBackend();

// Ends the platform library at the end of the run, once the backend and the engine's state are
// gone (fonts and decoders use parts of it without a backend, so no backend ends it itself).
void ShutDownPlatform();

}  // namespace engine
