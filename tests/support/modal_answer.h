#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace vorlan::test {

// Answers the next modal dialog of type `Modal` from the event loop: `answer` gets the active
// modal widget once one of that type is shown (a dialog's exec() blocks the test until the
// dialog is closed).
template <class Modal>
inline void AnswerNextModalOf(std::function<void(Modal*)> answer) {
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, answer = std::move(answer)] {
        auto* modal = qobject_cast<Modal*>(QApplication::activeModalWidget());
        if (!modal || !modal->isVisible())
            return;
        timer->stop();
        timer->deleteLater();
        answer(modal);
    });
    timer->start();
}

// Answers the next modal dialog, whatever its type.
inline void AnswerNextModal(std::function<void(QWidget*)> answer) {
    AnswerNextModalOf<QWidget>(std::move(answer));
}

}  // namespace vorlan::test
