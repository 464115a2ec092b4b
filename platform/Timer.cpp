/*
 * Wraps a single-shot QTimer whose timeout fires OnTimer with a null sender; Interval is read at
 * Start, not during a wait.
 */
#include "platform/Timer.h"

#include <QTimer>

TTimer::TTimer() : Timer(std::make_unique<QTimer>()) {
    Timer->setSingleShot(true);
    QObject::connect(Timer.get(), &QTimer::timeout, [this] { Fire(OnTimer, nullptr); });
}

TTimer::~TTimer() = default;

void TTimer::Start() {
    if (!Timer->isActive())
        Timer->start(Interval);
}

void TTimer::Stop() {
    Timer->stop();
}

bool TTimer::Waiting() const {
    return Timer->isActive();
}
