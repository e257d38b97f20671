#pragma once
// The lines of a headless fight, in order (FightStageFixture.h lists them): what the fight did,
// each prefixed with the frame number it happened in. Sounds and analytics are drained into it
// from the recorders whenever another line is written and when the fixture asks, so their order
// against the other lines holds.

#include <cstddef>
#include <string>
#include <vector>

#include "framework/core/event/EventMethods.h"
#include "framework/core/request/InterfaceMethods.h"
#include "platform/analytics/RecordingAnalytics.h"
#include "platform/audio/RecordingAudioEvents.h"

struct IT_Fight_TopMessage;
struct Event_Game_MainLevelNextEvent;
struct Event_Game_UpdateWeaponsEvent;
struct Event_UI_MoneyChangeEvent;
struct Event_UI_NewMarkEvent;

namespace fight_testing {

class FightJournal : public IInterfaceObject, public IEventListener {
public:
    void Attach(platform::RecordingAudioEvents* sounds, platform::RecordingAnalytics* analytics);
    void Note(const std::string& line);
    // Moves the sounds and analytics events not yet journalled into the journal.
    void Drain();
    std::vector<std::string> Take();
    // The same without the frame numbers.
    std::vector<std::string> TakeTexts();
    const std::vector<std::string>& lines() const { return lines_; }

    void OnMessage(IT_Fight_TopMessage& r);
    void OnLevelNext(Event_Game_MainLevelNextEvent&) { Note("event MainLevelNext"); }
    void OnUpdateWeapons(Event_Game_UpdateWeaponsEvent&) { Note("event UpdateWeapons"); }
    void OnMoneyChange(Event_UI_MoneyChangeEvent&) { Note("event MoneyChange"); }
    void OnNewMark(Event_UI_NewMarkEvent&) { Note("event NewMark"); }
    void ListInterfaceMethods(InterfaceMethodList& methods) override;
    void ListEventMethods(EventMethodList& methods) override;

private:
    void Push(const std::string& line);

    platform::RecordingAudioEvents* sounds_ = nullptr;
    platform::RecordingAnalytics* analytics_ = nullptr;
    std::size_t soundsRead_ = 0;
    std::size_t analyticsRead_ = 0;
    std::vector<std::string> lines_;
};

}  // namespace fight_testing
