/*
 * Turns characters of the installed typefaces into grey levels by drawing them with Qt. Qt's font
 * classes need an application object, so both the list of families and the TTypeface constructor
 * call StartToolkit before anything else. The constructor prepares the font and its metrics once,
 * and Height and Draw work from those.
 */
#include "platform/Typeface.h"

#include "platform/Exception.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

// A command-line program's standard error is its user's: the toolkit's notes on its own set-up
// ("XDG_RUNTIME_DIR not set") are no news to them. Its errors still reach them.
void KeepToolkitErrorsOnly(QtMsgType Type, const QMessageLogContext& Context,
                           const QString& Message) {
    if (Type == QtCriticalMsg || Type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(Type, Context, Message)));
    if (Type == QtFatalMsg)
        std::abort();
}

// Typefaces come from the toolkit, which must be running; a program without windows (ff1) gets one
// that needs no display.
void StartToolkit() {
    if (QCoreApplication::instance() != nullptr)
        return;
    // Installed before the application object is made, so that notes from its start-up are
    // filtered too.
    qInstallMessageHandler(KeepToolkitErrorsOnly);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // QGuiApplication keeps references to the count and the arguments, so they must live as long
    // as it does; hence the statics.
    static int Count = 1;
    static char Name[] = "tessolvane";
    static char* Arguments[] = {Name, nullptr};
    static QGuiApplication* Toolkit = new QGuiApplication(Count, Arguments);
    (void)Toolkit;
}

} // namespace

std::vector<std::string> InstalledTypefaces() {
    StartToolkit();
    std::vector<std::string> Families;
    for (const QString& Family : QFontDatabase::families())
        Families.push_back(Family.toStdString());
    return Families;
}

TTypeface::TTypeface(const std::string& Family, int PixelSize) {
    StartToolkit();
    const QString Name = QString::fromStdString(Family);
    // Qt would quietly put another typeface in place of an unknown one, so the name is checked
    // first, in any letter case.
    if (!QFontDatabase::families().contains(Name, Qt::CaseInsensitive))
        throw Exception("There is no typeface \"" + Family +
                        "\" on this system; fc-list : family lists those installed.");
    Face = std::make_unique<QFont>(Name);
    Face->setPixelSize(PixelSize);
    Face->setHintingPreference(QFont::PreferFullHinting);
    Metrics = std::make_unique<QFontMetrics>(*Face);
}

TTypeface::~TTypeface() = default;

int TTypeface::Height() const {
    return Metrics->height();
}

TCoverage TTypeface::Draw(char32_t Character, int Rows) const {
    const QString Text = QString::fromStdU32String(std::u32string(1, Character));
    // A character with no advance still gets one column; one 300 pixels wide is cut to 255.
    const int Width = std::clamp(Metrics->horizontalAdvance(Text), 1, 255);
    QImage Image(Width, Rows, QImage::Format_Grayscale8);
    Image.fill(0);
    QPainter Painter(&Image);
    Painter.setRenderHint(QPainter::TextAntialiasing);
    Painter.setFont(*Face);
    Painter.setPen(Qt::white);
    // drawText takes the baseline, so the ascent puts the top of the line at row 0.
    Painter.drawText(0, Metrics->ascent(), Text);
    Painter.end();
    TCoverage Coverage{Width, Rows, {}};
    Coverage.Grey.reserve(std::size_t(Width) * Rows);
    // QImage pads its lines to a multiple of 4 bytes: a width of 5 takes 8. Copying line by line
    // leaves the padding out.
    for (int Y = 0; Y < Rows; ++Y)
        Coverage.Grey.insert(Coverage.Grey.end(), Image.constScanLine(Y),
                             Image.constScanLine(Y) + Width);
    return Coverage;
}
