// Ends a start-up benchmark once the first paint has been handled: what follows (closing the
// dialog, saving its placement, tearing Qt down) is no part of start-up, so no program does it.
#pragma once

#include <QApplication>
#include <QEvent>
#include <QObject>

#include <cstdlib>

class QuitAtFirstPaint : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !m_seen) {
            m_seen = true;
            QMetaObject::invokeMethod(
                qApp, [] { std::_Exit(0); }, Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool m_seen = false;
};
