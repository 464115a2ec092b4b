#pragma once

#include "platform/Events.h"

#include <memory>

class QTimer;

// Runs OnTimer once Interval milliseconds after it is started, in the event loop like any other
// event; starting it again while it waits keeps the time it was first started for.
class TTimer {
public:
    TTimer();
    ~TTimer();
    TTimer(const TTimer&) = delete;
    TTimer& operator=(const TTimer&) = delete;

    int Interval = 1000;
    TNotifyEvent OnTimer;

    // Starts the wait unless one is under way.
    void Start();
    void Stop();
    bool Waiting() const;

private:
    std::unique_ptr<QTimer> Timer;
};
