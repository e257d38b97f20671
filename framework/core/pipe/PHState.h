#pragma once
// The phase of a step that spans frames: a step is initialised (UnAwake), started (Start),
// updated once per frame by its owner until it declares itself ended (End), and destroyed
// (Dead). The task pipes (TaskPipe.h) and the step pipes (ThreadNetPipe.h) drive their steps
// through these operations; the framework sets only UnAwake, Start, End and Dead, the other
// phases are free for a step's own use (a step left in one of them holds its pipe up).

#include <boost/describe/enum.hpp>

enum class eGeneralPhase {
    None = 0,
    UnAwake = 1,
    Start = 2,
    Phase1 = 3,
    Phase2 = 4,
    Phase3 = 5,
    Phase4 = 6,
    Phase5 = 7,
    Pause = 8,
    End = 9,
    Dead = 10
};
BOOST_DESCRIBE_ENUM(eGeneralPhase, None, UnAwake, Start, Phase1, Phase2, Phase3, Phase4, Phase5,
                    Pause, End, Dead)

class PHState {
public:
    PHState() = default;
    virtual ~PHState() = default;
    // Steps are held by their pipes (a barrier by several lanes) and known by identity.
    PHState(const PHState&) = delete;
    PHState& operator=(const PHState&) = delete;

    virtual void Initialize() { mGeneralPhase = eGeneralPhase::UnAwake; }
    virtual void Start() { mGeneralPhase = eGeneralPhase::Start; }
    virtual void End() { mGeneralPhase = eGeneralPhase::End; }
    virtual void Destory() { mGeneralPhase = eGeneralPhase::Dead; }
    virtual void Update() {}

    eGeneralPhase phase() const { return mGeneralPhase; }

protected:
    eGeneralPhase mGeneralPhase = eGeneralPhase::None;
};
