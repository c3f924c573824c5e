/*
 * Writes recovery copies into a temporary folder, offers them with scripted answers, and checks
 * the questions asked, the copy taken and the files left behind. The fixture's copies carry the
 * identity of a process that has ended, since those of a running one are not offered. Questions go
 * to the scripted recovery port, while the report about an unknown clock type goes to the ordinary
 * message port.
 */
#include "models/recovery_offer.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <deque>
#include <filesystem>

#include "editor_fixture.h"
#include "support/ended_process.h"

namespace vorlan {
namespace {

struct ScriptedRecovery : RecoveryPort {
    std::deque<RecoveryAnswer> answers;
    std::vector<std::string> questions;

    RecoveryAnswer AskRecovery(const std::string& text) override {
        questions.push_back(text);
        // front() on an empty deque is undefined, so a question too many fails the test and gets
        // Later, the answer that removes no file.
        if (answers.empty()) {
            ADD_FAILURE() << "unscripted recovery question: " << text;
            return RecoveryAnswer::Later;
        }
        const RecoveryAnswer answer = answers.front();
        answers.pop_front();
        return answer;
    }
};

class RecoveryOfferTest : public ::testing::Test {
  protected:
    void SetUp() override {
        test::WriteTextFolder(folder);
        texts.SetIniFolder(folder / "INI/");
        // Created up front so that the folder exists even in a test that leaves no copy itself.
        std::filesystem::create_directories(recovery);
        crashed = test::EndedProcess();
    }

    // A copy left by the crashed instance, written at `minute` past 10:00 local time.
    std::string Leave(const std::string& name, const std::string& clock, int minute) {
        RecoveryCopy copy;
        copy.process = crashed;
        std::tm local{};
        // tm_year counts from 1900 and tm_mon from 0, which makes this 2 January 2027.
        local.tm_year = 2027 - 1900;
        local.tm_mon = 0;
        local.tm_mday = 2;
        local.tm_hour = 10;
        local.tm_min = minute;
        // -1 lets mktime work out whether summer time applies, so the copy reads 10:xx in whatever
        // zone the test runs.
        local.tm_isdst = -1;
        copy.writtenAt = std::mktime(&local);
        copy.uhrTypName = clock;
        copy.projektName = name;
        copy.projectBytes = "bytes of " + name;
        // An empty project name gives the file name ".recovery", so a test can leave just one
        // unnamed copy.
        return folder.Write("recovery/" + name + ".recovery", EncodeRecoveryCopy(copy));
    }

    // Every clock type except "Fremd 9" counts as known.
    std::optional<FoundCopy> Offer() {
        return OfferRecovery(
            recovery, texts, [](const std::string& clock) { return clock != "Fremd 9"; }, port,
            messages);
    }

    test::TempFolder folder;
    // Built from `folder`, which therefore has to be declared before it.
    std::string recovery = folder / "recovery/";
    CVermischtes texts;
    ProcessIdentity crashed;
    ScriptedRecovery port;
    test::ScriptedUser messages;
};

// Newest first: Verwerfen removes a copy, Später keeps it for the next start, and the first one
// taken ends the questions; a copy of an unknown clock type is only reported.
TEST_F(RecoveryOfferTest, EveryAnswerDecidesTheFateOfItsCopy) {
    // By age the order is Halle 10:20, unnamed 10:15, Werk 10:10, Lager 10:05, Garage 10:01. The
    // copies are written in another order, so the questions can't come out right by following
    // creation or name.
    const std::string older = Leave("Lager", "Uhr A", 5);
    const std::string foreign = Leave("Werk", "Fremd 9", 10);
    const std::string newer = Leave("Halle", "Uhr A", 20);
    const std::string unnamed = Leave("", "Uhr A", 15);
    const std::string oldest = Leave("Garage", "Uhr A", 1);

    // Halle is discarded, the unnamed copy put off and Lager restored. Werk uses up no answer, and
    // Garage is not reached.
    port.answers = {RecoveryAnswer::Discard, RecoveryAnswer::Later, RecoveryAnswer::Restore};
    const std::optional<FoundCopy> taken = Offer();
    ASSERT_TRUE(taken);
    EXPECT_EQ(taken->copy.projektName, "Lager");
    EXPECT_EQ(taken->file, older);
    EXPECT_EQ(port.questions, (std::vector<std::string>{"Kopie von Halle am 02.01.2027 10:20",
                                                        "Kopie von Unbenannt am 02.01.2027 10:15",
                                                        "Kopie von Lager am 02.01.2027 10:05"}));
    EXPECT_EQ(messages.Messages(), std::vector<std::string>{"Werk hat den Uhrentyp Fremd 9"});
    // Only the discarded file is gone; the copy taken stays on disk too.
    EXPECT_FALSE(std::filesystem::exists(newer));
    for (const std::string& kept : {unnamed, foreign, older, oldest})
        EXPECT_TRUE(std::filesystem::exists(kept)) << kept;

    // Later everything: nothing is taken, nothing removed, and the copy taken is asked again.
    port.questions.clear();
    // Three answers for the unnamed copy, Lager and Garage; Halle no longer exists and Werk is not
    // asked about.
    port.answers = {RecoveryAnswer::Later, RecoveryAnswer::Later, RecoveryAnswer::Later};
    EXPECT_FALSE(Offer());
    EXPECT_EQ(port.questions.size(), 3u);
    EXPECT_TRUE(std::filesystem::exists(oldest));
}

TEST_F(RecoveryOfferTest, CopiesOfRunningInstancesAreNotOffered) {
    // Writes its copy from the test process itself, which is still running during the offer.
    RecoveryKeeper running(recovery);
    ProjectState state = test::MakeState(familie::kMero);
    state.geaendert = true;
    // Without a copy on disk the checks below would pass for the wrong reason.
    ASSERT_TRUE(running.Keep(state, {}));
    EXPECT_FALSE(Offer());
    EXPECT_TRUE(port.questions.empty());
}

}  // namespace
}  // namespace vorlan
