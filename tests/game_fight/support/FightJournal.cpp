/*
 * Gathers a fight's lines from two directions: the message and event handlers call in through
 * Note, while sounds and analytics wait in recorders that Drain polls. Note drains before it
 * pushes, so what was recorded earlier stands above the new line. A polled line gets the frame of
 * the drain, not of the sound, so draining once a frame keeps the numbers true.
 */
#include "tests/game_fight/support/FightJournal.h"

#include "engine/core/Time.h"
#include "engine/text/NumberText.h"
#include "game/data/formula/Event_UI_NewMarkEvent.h"
#include "game/data/save/Event_UI_MoneyChangeEvent.h"
#include "game/fight/loop/FightRequests.h"
#include "game/fight/loop/FightSettleEvents.h"

namespace fight_testing {

void FightJournal::Attach(platform::RecordingAudioEvents* sounds,
                          platform::RecordingAnalytics* analytics) {
    sounds_ = sounds;
    analytics_ = analytics;
    // Starting both cursors at zero makes the next drain take in what the recorders already hold.
    soundsRead_ = 0;
    analyticsRead_ = 0;
    lines_.clear();
}

void FightJournal::Note(const std::string& line) {
    Drain();
    Push(line);
}

void FightJournal::Drain() {
    if (sounds_) {
        const std::vector<std::string>& played = sounds_->journal();
        // The cursor is an index into the recorder's own list and relies on that list only growing
        // while it is attached.
        for (; soundsRead_ < played.size(); ++soundsRead_) {
            const std::string& line = played[soundsRead_];
            if (line.rfind("start ", 0) == 0) Push("sound " + line.substr(6));
        }
    }
    if (analytics_) {
        const auto& events = analytics_->events();
        for (; analyticsRead_ < events.size(); ++analyticsRead_) {
            const auto& event = events[analyticsRead_];
            Push("analytics " + event.name +
                 (event.value ? " " + engine::NumberText::Format(*event.value) : ""));
        }
    }
}

void FightJournal::Push(const std::string& line) {
    lines_.push_back(std::to_string(engine::Time::frameCount()) + " " + line);
}

std::vector<std::string> FightJournal::Take() {
    Drain();
    return std::exchange(lines_, {});
}

std::vector<std::string> FightJournal::TakeTexts() {
    std::vector<std::string> texts = Take();
    // Cuts up to the first space only: "12 event NewMark" becomes "event NewMark".
    for (std::string& line : texts) line.erase(0, line.find(' ') + 1);
    return texts;
}

void FightJournal::OnMessage(IT_Fight_TopMessage& r) {
    Note("message " + r.mContext);
}

void FightJournal::ListInterfaceMethods(InterfaceMethodList& methods) {
    methods.Add<&FightJournal::OnMessage>();
}

void FightJournal::ListEventMethods(EventMethodList& methods) {
    methods.Add<&FightJournal::OnLevelNext>();
    methods.Add<&FightJournal::OnUpdateWeapons>();
    methods.Add<&FightJournal::OnMoneyChange>();
    methods.Add<&FightJournal::OnNewMark>();
}

}  // namespace fight_testing
