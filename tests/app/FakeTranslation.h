// SPDX-License-Identifier: GPL-3.0-or-later
// A translation installed for the length of a test, knowing the texts it is given, as a
// translator's file would: (context, English source) → translation.
#pragma once

#include <QCoreApplication>
#include <QTranslator>
#include <map>
#include <utility>

class FakeTranslation : public QTranslator {
public:
    explicit FakeTranslation(std::map<std::pair<QString, QString>, QString> texts)
        : texts_(std::move(texts)) {
        QCoreApplication::installTranslator(this);
    }
    ~FakeTranslation() override { QCoreApplication::removeTranslator(this); }

    QString translate(const char* context, const char* source, const char* /*disambiguation*/,
                      int /*n*/) const override {
        const auto found = texts_.find({QString(context), QString::fromUtf8(source)});
        return found == texts_.end() ? QString() : found->second;
    }
    bool isEmpty() const override { return false; }

private:
    std::map<std::pair<QString, QString>, QString> texts_;
};
