#pragma once

#include <QtGlobal>

// The offscreen platform warns about every dialog it shows that it cannot pass size hints on;
// the warning says nothing about the program and would drown the test's own messages. Call
// from initTestCase, after the test framework has installed its handler.
inline void QuietOffscreenPlatform() {
    static QtMessageHandler previous = nullptr;
    previous = qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext& context, const QString& message) {
            if (message.contains(QLatin1String("propagateSizeHints")))
                return;
            previous(type, context, message);
        });
}
