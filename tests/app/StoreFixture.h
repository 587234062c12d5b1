// SPDX-License-Identifier: GPL-3.0-or-later
// A store test runs with its own fresh session and library folders (never the real
// home) and a fake host, so each test starts like a first launch.
#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <memory>

#include "FakeHost.h"
#include "QtPrinters.h"
#include "app/LifeStore.h"

class StoreTest : public ::testing::Test {
protected:
    StoreTest() {
        static int argc = 1;
        static char name[] = "store_test";
        static char* argv[] = {name, nullptr};
        static QCoreApplication application(argc, argv);
        qputenv("LIFE_SESSION_DIR", sessionPath().toUtf8());
        qputenv("LIFE_DATA_DIR", libraryPath().toUtf8());
    }

    QString sessionPath() const { return folders.filePath("session"); }
    QString libraryPath() const { return folders.filePath("library"); }
    QString sessionFile(const QString& name) const { return sessionPath() + "/" + name; }
    QString libraryFile(const QString& name) const { return libraryPath() + "/" + name; }

    // A store started over empty folders, as at the very first launch.
    diveved::app::LifeStore& startFresh(const QByteArray& tour = {}) {
        store.reset();
        QDir(sessionPath()).removeRecursively();
        QDir(libraryPath()).removeRecursively();
        return start(tour);
    }

    // A store started over the current folders, as at the next launch.
    diveved::app::LifeStore& start(const QByteArray& tour = {}) {
        store.reset();
        store =
            std::make_unique<diveved::app::LifeStore>(&host, diveved::storage::BundleInfo{}, tour);
        return *store;
    }

    static QByteArray read(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    static void write(const QString& path, const QByteArray& bytes) {
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
        file.write(bytes);
    }

    QTemporaryDir folders;
    FakeHost host;
    std::unique_ptr<diveved::app::LifeStore> store;
};
