// The frame around the board view: it rounds the board's corners by painting the
// window background over them, and shows the hint about what a drag does in the
// top-left corner. It lies over the board and lets every pointer event through.
#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

class BoardFrame : public QWidget {
    Q_OBJECT

public:
    static constexpr double corner = 16;
    static constexpr int hintInset = 14;
    static constexpr int hintPadding = 10;

    explicit BoardFrame(QWidget* board);

    void setLook(const QString& hint, const QColor& window, const QColor& hintFill, const QColor& hintText);
    const QString& hint() const { return hint_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QString hint_;
    QColor window_;
    QColor hintFill_;
    QColor hintText_;
};
