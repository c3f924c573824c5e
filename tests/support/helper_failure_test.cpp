// The shared helpers' failures fail a GoogleTest case; unscripted_qt_cases.cpp shows the same
// for QtTest.

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <thread>

#include "support/scripted_user.h"

namespace vorlan::test {
namespace {

// Lets ScriptedUser meet questions with and without a script and catches the failures it reports,
// so that an expected failure counts as a pass.
TEST(ScriptedUserFailures, AnUnscriptedQuestionFailsTheTest) {
    ScriptedUser user;
    // Starts as true, so the No checked below must come from the call.
    bool answer = true;
    EXPECT_NONFATAL_FAILURE(answer = user.AskYesNo("Wirklich loeschen?", MessageIcon::Warning),
                            "unscripted question: Wirklich loeschen?");
    EXPECT_FALSE(answer);
    EXPECT_EQ(user.unscripted, std::vector<std::string>{"Wirklich loeschen?"});
}

// The transfer worker asks from its own thread.
TEST(ScriptedUserFailures, AnUnscriptedQuestionOnAnotherThreadFailsTheTest) {
    ScriptedUser user;
    // The plain macro catches failures of its own thread only. The join belongs inside the
    // statement: the failure must arrive while the macro is still listening.
    EXPECT_NONFATAL_FAILURE_ON_ALL_THREADS(
        std::thread([&] { user.AskYesNo("Abbrechen?", MessageIcon::Information); }).join(),
        "unscripted question: Abbrechen?");
}

TEST(ScriptedUserFailures, ScriptedAndNotedQuestionsFailNothing) {
    ScriptedUser scripted;
    scripted.answers = {true};
    EXPECT_TRUE(scripted.AskYesNo("Speichern?", MessageIcon::Information));
    // In this mode the question is recorded, but no failure is raised.
    ScriptedUser noting(Unscripted::AnswersNo);
    EXPECT_FALSE(noting.AskYesNo("Speichern?", MessageIcon::Information));
    EXPECT_EQ(noting.unscripted, std::vector<std::string>{"Speichern?"});
}

}  // namespace
}  // namespace vorlan::test
