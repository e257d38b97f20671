#pragma once
// The hooks through which the game's launcher component hands the engine's callbacks to the
// game manager, named after the engine callbacks they come from. GameLaunchInterfaceFilter
// makes every hook an empty virtual, so a subclass overrides only those it needs.

class IGameLaunch {
public:
    virtual ~IGameLaunch() = default;
    virtual void Initialize() = 0;
    virtual void Update() = 0;
    virtual void LateUpdate() = 0;   // after every per-frame update
    virtual void FixedUpdate() = 0;  // each fixed step
    virtual void Awake() = 0;        // the launcher component is created
    virtual void Start() = 0;        // before the launcher's first frame
    virtual void OnEnable() = 0;
    virtual void OnDisable() = 0;
    virtual void OnDestroy() = 0;
    virtual void OnApplicationQuit() = 0;
    virtual void OnPointerEnter() = 0;
    virtual void OnPointerHover() = 0;
    virtual void OnPointerExit() = 0;
    virtual void OnPointerDown() = 0;
    virtual void OnPointerUp() = 0;
    virtual void OnDrag() = 0;
    virtual void OnGUI() = 0;
};

class GameLaunchInterfaceFilter : public IGameLaunch {
public:
    void Initialize() override {}
    void Update() override {}
    void LateUpdate() override {}
    void FixedUpdate() override {}
    void Awake() override {}
    void Start() override {}
    void OnEnable() override {}
    void OnDisable() override {}
    void OnDestroy() override {}
    void OnApplicationQuit() override {}
    void OnPointerEnter() override {}
    void OnPointerHover() override {}
    void OnPointerExit() override {}
    void OnPointerDown() override {}
    void OnPointerUp() override {}
    void OnDrag() override {}
    virtual void OnApplicationFocus(bool /*isFocus*/) {}
    virtual void OnApplicationPause(bool /*isPause*/) {}
    void OnGUI() override {}
};
