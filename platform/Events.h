#pragma once

#include <exception>
#include <functional>
#include <string>
#include <vector>

class TObject {
public:
    virtual ~TObject() = default;
};

enum class TMouseButton { mbLeft, mbRight, mbMiddle };

// Keys and buttons held during a mouse event, as bits.
enum TShiftFlag : unsigned {
    ssShift = 1u << 0,
    ssAlt = 1u << 1,
    ssCtrl = 1u << 2,
    ssLeft = 1u << 3,
    ssRight = 1u << 4,
    ssMiddle = 1u << 5,
    ssDouble = 1u << 6,
};
using TShiftState = unsigned;

// Keys, as the class library's virtual key codes; a letter or a digit is its ASCII capital.
enum TVirtualKey : int {
    // Return and the keypad's Enter alike.
    vkReturn = 0x0D,
    vkEscape = 0x1B,
    vkSpace = 0x20,
    vkPrior = 0x21,
    vkNext = 0x22,
    vkEnd = 0x23,
    vkHome = 0x24,
    vkLeft = 0x25,
    vkUp = 0x26,
    vkRight = 0x27,
    vkDown = 0x28,
    vkDelete = 0x2E,
    vkShift = 0x10,
    // "=" (and "+" over it) and "-" beside the digits.
    vkOemPlus = 0xBB,
    vkOemMinus = 0xBD,
};

using TNotifyEvent = std::function<void(TObject* Sender)>;
using TMouseEvent =
    std::function<void(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y)>;
using TMouseMoveEvent = std::function<void(TObject* Sender, TShiftState Shift, int X, int Y)>;
using TCloseQueryEvent = std::function<void(TObject* Sender, bool& CanClose)>;
using TKeyEvent = std::function<void(TObject* Sender, int Key, TShiftState Shift)>;
// Files is the names of the files dropped, as the system spells them.
using TDropFilesEvent = std::function<void(TObject* Sender, const std::vector<std::string>& Files)>;
// Steps is the number of wheel notches turned, away from the user positive.
using TMouseWheelEvent =
    std::function<void(TObject* Sender, TShiftState Shift, int Steps, int X, int Y)>;

// The one place where the layer calls the program's handlers: an exception that escapes a handler
// goes to the exception sink, where the application object shows it to the user, and the event
// loop goes on.
void Dispatch(const std::function<void()>& Handler);

// Where Dispatch hands the exceptions it catches; the application object sets itself there for
// its life.
using TExceptionSink = std::function<void(const std::exception& Error)>;
void SetExceptionSink(TExceptionSink Sink);

template <class Event, class... Arguments> void Fire(const Event& Handler, Arguments... Values) {
    if (Handler)
        Dispatch([&] { Handler(Values...); });
}
