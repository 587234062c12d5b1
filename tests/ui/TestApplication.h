// SPDX-License-Identifier: GPL-3.0-or-later
// The one QApplication of a widget test process, created on first use.
#pragma once

#include <QApplication>
#include <QFile>
#include <QSize>
#include <QTemporaryDir>

// The offscreen platform with one screen of `size` (its own default is 800 × 600,
// smaller than the window).
inline QByteArray offscreenPlatform(QSize size) {
    static QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("screen.json"));
    QFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        file.write(
            QStringLiteral(R"({"screens":[{"name":"test","x":0,"y":0,"width":%1,"height":%2,)"
                           R"("logicalDpi":96,"logicalBaseDpi":96,"dpr":1}]})")
                .arg(size.width())
                .arg(size.height())
                .toUtf8());
    }
    return "offscreen:configfile=" + path.toUtf8();
}

// Made on the first call, with a screen of `screen`; later calls return it as it is.
inline QApplication& testApplication(QSize screen = {1920, 1080}) {
    static int argc = 3;
    static char name[] = "ui_test";
    static char option[] = "-platform";
    static QByteArray platform = offscreenPlatform(screen);
    static char* argv[] = {name, option, platform.data(), nullptr};
    static QApplication* application = new QApplication(argc, argv);
    return *application;
}

#include <ostream>

// Lets test failures show texts as text.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}
