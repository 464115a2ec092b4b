/*
 * Reads and writes the system clipboard through Qt, converting between UTF-8 and QString.
 */
#include "platform/Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

std::string ClipboardText() {
    return QGuiApplication::clipboard()->text().toStdString();
}

void SetClipboardText(const std::string& Text) {
    QGuiApplication::clipboard()->setText(QString::fromStdString(Text));
}
