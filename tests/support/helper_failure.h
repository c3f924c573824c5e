#pragma once

// A shared helper that meets what its test did not script (an unscripted question, a page the
// script was not written for, a window that never showed) fails the running test, in the
// GoogleTest programs as in the QtTest programs. The QtTest programs are built with
// VORLAN_QTEST, so that the failure reaches QtTest's result instead of a GoogleTest that
// nobody runs there.

#include <source_location>
#include <string>

#ifdef VORLAN_QTEST
#include <QCoreApplication>
#include <QMetaObject>
#include <QThread>
#include <QtTest>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#else
#include <gtest/gtest.h>
#endif

namespace vorlan::test {

#ifdef VORLAN_QTEST
namespace detail {

// QtTest takes failures on the test's own thread only: a failure met on another thread is
// handed to it through the event loop. One still in hand when the program ends fails the run.
class HandedFailures {
  public:
    ~HandedFailures() {
        if (m_open.load() > 0) {
            std::fprintf(stderr, "FAIL!  : a helper failed on another thread after its test\n");
            std::_Exit(EXIT_FAILURE);
        }
    }
    void Hand(std::string what, const char* file, int line) {
        ++m_open;
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [this, what = std::move(what), file, line] {
                --m_open;
                QTest::qFail(what.c_str(), file, line);
            },
            Qt::QueuedConnection);
    }

  private:
    std::atomic<int> m_open{0};
};

inline HandedFailures& Handed() {
    static HandedFailures failures;
    return failures;
}

}  // namespace detail
#endif

// Fails the running test with `what`, located at the helper's call.
inline void FailFromHelper(const std::string& what,
                           std::source_location where = std::source_location::current()) {
#ifdef VORLAN_QTEST
    const QCoreApplication* application = QCoreApplication::instance();
    if (application != nullptr && QThread::currentThread() != application->thread()) {
        detail::Handed().Hand(what, where.file_name(), static_cast<int>(where.line()));
        return;
    }
    QTest::qFail(what.c_str(), where.file_name(), static_cast<int>(where.line()));
#else
    ADD_FAILURE_AT(where.file_name(), static_cast<int>(where.line())) << what;
#endif
}

}  // namespace vorlan::test
