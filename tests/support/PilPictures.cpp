/*
 * Hands picture work to a Python script run as a child process, one run for each request, and
 * turns what comes back into test results. The script's first argument picks the job: "kinds",
 * "read" or "sheet". Pictures and descriptions pass through files, while pixels read come back as
 * text on standard output. A nonzero exit fails the test with the child's error output as the
 * message.
 */
#include "tests/support/PilPictures.h"

#include "tests/support/ChildProcess.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace {

TChildRun RunPictures(const std::vector<std::string>& Arguments) {
    std::vector<std::string> Command = {TESSOLVANE_PYTHON, TESSOLVANE_PICTURES_SCRIPT};
    Command.insert(Command.end(), Arguments.begin(), Arguments.end());
    return RunChild(Command);
}

} // namespace

std::optional<std::string> PilMissing() {
    // The probe runs on the first call only; later calls return the kept answer.
    static const std::optional<std::string> Missing = []() -> std::optional<std::string> {
        const TChildRun Run = RunChild({TESSOLVANE_PYTHON, "-c", "import PIL"});
        if (Run.Exit == 0)
            return std::nullopt;
        return std::string(TESSOLVANE_PYTHON) +
               " cannot import PIL (Debian's python3-pil, which scripts/install-deps installs): " +
               Run.Err;
    }();
    return Missing;
}

std::vector<std::string> PictureKinds() {
    return {"rgba8",
            "rgb8",
            "grey8",
            "grey-alpha8",
            "one-bit",
            "palette",
            "palette-transparent",
            "grey-transparent",
            "text-chunks",
            "rgba16",
            "rgb16",
            "grey16",
            "grey2",
            "grey4",
            "rgb-transparent",
            "interlaced"};
}

void WritePictureKinds(const std::string& Folder) {
    const TChildRun Run = RunPictures({"kinds", Folder});
    // ASSERT leaves only this function, so a caller goes on after a failure unless it checks for
    // one.
    ASSERT_EQ(Run.Exit, 0) << Run.Err;
}

TPilPicture ReadWithPil(const std::string& File) {
    const TChildRun Run = RunPictures({"read", File});
    TPilPicture Picture;
    // EXPECT rather than ASSERT, which cannot be used in a function that returns a value.
    EXPECT_EQ(Run.Exit, 0) << Run.Err;
    std::istringstream Lines(Run.Out);
    Lines >> Picture.Mode >> Picture.Width >> Picture.Height;
    // Each row is one word of hex digits, two to a byte: "ff8000ff" becomes 255, 128, 0, 255.
    for (std::string Row; Lines >> Row;)
        for (std::size_t At = 0; At + 1 < Row.size(); At += 2)
            Picture.Rgba.push_back(
                static_cast<std::uint8_t>(std::stoi(Row.substr(At, 2), nullptr, 16)));
    // Catches missing or surplus pixels: a 2 x 3 picture must give 24 bytes.
    EXPECT_EQ(Picture.Rgba.size(), std::size_t(Picture.Width) * Picture.Height * 4) << File;
    return Picture;
}

void DrawWithPil(const std::string& Description, const std::string& File) {
    const std::string DescriptionFile = File + ".json";
    // The unnamed stream closes at the end of this statement, so the description is on disk before
    // the child reads it.
    std::ofstream(DescriptionFile) << Description;
    const TChildRun Run = RunPictures({"sheet", DescriptionFile, File});
    ASSERT_EQ(Run.Exit, 0) << Run.Err;
}
