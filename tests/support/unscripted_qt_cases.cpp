// A QtTest program whose scripted user meets questions beyond its script, on the test's thread
// and on a worker thread: both cases must be reported as failed (the CTest test of this program
// passes only when they are), and the scripted case as passed.

#include <QtTest>

#include <thread>

#include "support/scripted_user.h"

namespace vorlan::test {

class UnscriptedQtCases : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void scriptedQuestionPasses() {
        ScriptedUser user;
        user.answers = {true};
        QVERIFY(user.AskYesNo("Speichern?", MessageIcon::Information));
    }
    void unscriptedQuestionFails() {
        ScriptedUser user;
        QVERIFY(!user.AskYesNo("Wirklich loeschen?", MessageIcon::Warning));
    }
    // The failure reaches the test through its event loop, as a transfer test waits in it.
    void unscriptedQuestionOnAWorkerFails() {
        ScriptedUser user;
        std::thread([&] { user.AskYesNo("Abbrechen?", MessageIcon::Information); }).join();
        QCoreApplication::processEvents();
    }
};

}  // namespace vorlan::test

QTEST_GUILESS_MAIN(vorlan::test::UnscriptedQtCases)
#include "unscripted_qt_cases.moc"
