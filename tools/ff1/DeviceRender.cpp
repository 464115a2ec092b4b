/*
 * Fills a TDeviceRequest from the command line and draws it. AddDeviceOptions registers one reader
 * per option; each checks its value, throws EUsage for a bad one, and stores a good one in the
 * request. Every reader but that of --display also notes its own name, so the caller can tell when
 * such an option came without --display. DrawDeviceRequest then turns the finished request into a
 * bitmap.
 */
#include "tools/ff1/DeviceRender.h"

#include "interchange/AsExported.h"
#include "interchange/FileFormats.h"
#include "tools/ff1/ExportRequest.h"

#include <tuple>

std::string PaletteNames() {
    std::string Names;
    for (const TDevicePalette& Palette : DevicePalettes())
        Names += (Names.empty() ? "" : ", ") + Palette.Name;
    return Names;
}

namespace {

// "W" and "H" of "WxH" (or "X,Y"), each from Least to Most; anything else is bad usage.
std::pair<int, int> NumberPair(const std::string& Value, char Between, int Least, int Most,
                               const std::string& Complaint) {
    // The value is split at the first Between: "128x64" gives 128 and 64, each held to the same
    // range.
    const std::size_t At = Value.find(Between);
    if (At == std::string::npos)
        throw EUsage(Complaint);
    return {WholeNumber(Value.substr(0, At), Least, Most, Complaint),
            WholeNumber(Value.substr(At + 1), Least, Most, Complaint)};
}

// A reader that notes its option was given, which --display alone takes.
std::function<void(const std::string&)>
OnlyWithDisplay(TDeviceRequest& Request, const std::string& Name,
                std::function<void(const std::string&)> Read) {
    // Name and Read are copied into the reader, but Request is held by reference and must outlive
    // it. The name is noted before the value is read, and a later option replaces it.
    return [&Request, Name, Read](const std::string& Value) {
        Request.DisplayOption = Name;
        Read(Value);
    };
}

} // namespace

void AddDeviceOptions(TOptionReaders& Readers, TDeviceRequest& Request) {
    const std::string Side = std::to_string(LargestScreenSide);
    Readers["--display"] = [&Request, Side](const std::string& Value) {
        std::tie(Request.Screen.Width, Request.Screen.Height) = NumberPair(
            Value, 'x', 1, LargestScreenSide, "--display takes WIDTHxHEIGHT, each 1 to " + Side);
        // Reached only when both numbers were accepted, since NumberPair throws otherwise.
        Request.Asked = true;
    };
    Readers["--palette"] =
        OnlyWithDisplay(Request, "--palette", [&Request](const std::string& Value) {
            Request.Screen.Palette = DevicePaletteNamed(Value);
            if (!Request.Screen.Palette)
                throw EUsage("--palette is one of " + PaletteNames());
        });
    Readers["--as"] = OnlyWithDisplay(Request, "--as", [&Request](const std::string& Value) {
        Request.As = FormatNamed(Value, TargetFormats());
        if (!Request.As)
            throw EUsage("--as names an export's format, as ff1 export --format does");
    });
    // The look's bits a pixel and ink rule, as an export takes them.
    for (const TExportOption* Option : {BitsOption(), InkOption()}) {
        const std::string& Flag = Option->Flags.front();
        // The inner reader captures the Option pointer and not Flag, which is a reference local to
        // this loop.
        Readers[Flag] =
            OnlyWithDisplay(Request, Flag, [&Request, Option](const std::string& Value) {
                ReadExportValue(*Option, Option->Flags.front(), Value, Request.Look);
            });
    }
    Readers["--zoom"] = OnlyWithDisplay(Request, "--zoom", [&Request](const std::string& Value) {
        Request.Screen.Zoom = WholeNumber(Value, 1, 8, "--zoom takes a whole number from 1 to 8");
    });
    Readers["--margin"] =
        OnlyWithDisplay(Request, "--margin", [&Request, Side](const std::string& Value) {
            // One number sets both X and Y. --margin and --at write the same two fields, and
            // AtPoint tells which meaning they have, so whichever is read last decides.
            Request.Screen.X = Request.Screen.Y =
                WholeNumber(Value, 0, LargestScreenSide, "--margin takes 0 to " + Side);
            Request.Screen.AtPoint = false;
        });
    Readers["--at"] = OnlyWithDisplay(Request, "--at", [&Request, Side](const std::string& Value) {
        std::tie(Request.Screen.X, Request.Screen.Y) =
            NumberPair(Value, ',', 0, LargestScreenSide, "--at takes X,Y, each 0 to " + Side);
        Request.Screen.AtPoint = true;
    });
    Readers["--line-spacing"] =
        OnlyWithDisplay(Request, "--line-spacing", [&Request](const std::string& Value) {
            Request.Screen.LineSpacing =
                WholeNumber(Value, 0, 64, "--line-spacing takes a whole number from 0 to 64");
        });
}

std::unique_ptr<TBitmap> DrawDeviceRequest(const Ttipofont1& Font, const std::u32string& Text,
                                           int Spacing, const TDeviceRequest& Request) {
    // A copy, because Request is const and the letter spacing comes from the Spacing argument, not
    // from Look.
    TTargetOptions Options = Request.Look;
    Options.Spacing = Spacing;
    const TExportedLook Look = LookAsExported(Font, Request.As, Options);
    const TDeviceSettings& Screen = Request.Screen;
    // The bitmap is sized in zoomed pixels: a 128x64 screen at zoom 4 needs 512x256.
    auto Bitmap =
        std::make_unique<TBitmap>(Screen.Width * Screen.Zoom, Screen.Height * Screen.Zoom);
    // The font and spacing drawn are those LookAsExported returned, not the ones passed in.
    DrawDevice(*Bitmap->Canvas, Look.Font, Text, Look.Spacing, Screen);
    return Bitmap;
}
