/*
 * Keeps one exception sink for the whole process and runs each handler inside a catch-all; with no
 * sink set, an exception is dropped silently.
 */
#include "platform/Events.h"

#include <stdexcept>

namespace {

TExceptionSink& Sink() {
    static TExceptionSink Current;
    return Current;
}

} // namespace

void SetExceptionSink(TExceptionSink NewSink) {
    Sink() = std::move(NewSink);
}

void Dispatch(const std::function<void()>& Handler) {
    try {
        Handler();
    } catch (const std::exception& Error) {
        if (Sink())
            Sink()(Error);
    } catch (...) {
        if (Sink())
            Sink()(std::runtime_error("An unknown error occurred."));
    }
}
