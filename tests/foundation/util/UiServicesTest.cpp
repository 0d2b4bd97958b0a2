/*
 * Checks the service object through which messages, file dialogs and other programs are reached.
 * UiServices() gives the quiet fallback, or the fake for as long as a CScopedFakeUiServices lives.
 * A test queues the answers first, makes its calls, then looks at what the fake recorded.
 */
#include "foundation/util/CUiServices.h"
#include "support/CFakeUiServices.h"
#include "support/QStringPrinter.h"

#include <gtest/gtest.h>

namespace {

TEST(UiServices, ButtonAnswersFollowTheButtonOrder) {
    EXPECT_EQ(ButtonAnswer(MsgButtons::YesNoCancel, 0), MsgAnswer::Yes);
    EXPECT_EQ(ButtonAnswer(MsgButtons::YesNoCancel, 2), MsgAnswer::Cancel);
    EXPECT_EQ(ButtonAnswer(MsgButtons::AbortRetryIgnore, 1), MsgAnswer::Retry);
    // An index outside the button list, too high or negative, gives the first button.
    EXPECT_EQ(ButtonAnswer(MsgButtons::OkCancel, 5), MsgAnswer::Ok);
    EXPECT_EQ(ButtonAnswer(MsgButtons::RetryCancel, -1), MsgAnswer::Retry);
    // The number itself is fixed here, so the answers cannot be reordered freely.
    EXPECT_EQ(static_cast<int>(MsgAnswer::No), 7);
}

TEST(UiServices, FilterPairsBecomeToolkitFilters) {
    // The input is pairs of description and pattern, each part ended by "|". Qt wants "description
    // (patterns)" joined by ";;", so brackets already in the description appear as well as the
    // added ones.
    EXPECT_EQ(FileFilterToQt("Csv File(*.csv)|*.csv|All(*.*)|*.*|"),
              "Csv File(*.csv) (*.csv);;All(*.*) (*.*)");
    // Several patterns are parted by ";" in the input but by blanks in a Qt filter.
    EXPECT_EQ(FileFilterToQt("Jobs|*.anj;*.bak|"), "Jobs (*.anj *.bak)");
    EXPECT_EQ(FileFilterToQt(""), "");
}

TEST(UiServices, FallbackAnswersWithTheDefaultButtonAndStartsNothing) {
    CMessageRequest r;
    r.text = "quiet";
    r.buttons = MsgButtons::YesNo;
    // Buttons count from 0, so 1 is the second of Yes and No.
    r.defaultButton = 1;
    EXPECT_EQ(UiServices().ShowMessage(r), MsgAnswer::No);
    EXPECT_EQ(UiServices().GetOpenFileName({}), "");
    EXPECT_FALSE(UiServices().OpenWithDesktop("/tmp"));
    EXPECT_EQ(UiServices().PrintFile("/tmp/x.rtf"), PrintOutcome::Failed);
}

TEST(UiServices, OpeningForTheUserNamesWhatCouldNotBeOpened) {
    CScopedFakeUiServices fake;
    EXPECT_TRUE(UiServices().OpenForUser("/data/jobs"));
    EXPECT_TRUE(fake->messages.empty());
    // From here on the fake reports that nothing could be started, which must lead to a message.
    fake->desktopStarts = false;
    EXPECT_FALSE(UiServices().OpenForUser("/data/jobs/a.rtf"));
    // Must stop the test when there is no message, because the first one is read below.
    ASSERT_EQ(fake->messages.size(), 1u);
    EXPECT_TRUE(fake->messages[0].text.contains("/data/jobs/a.rtf")) << fake->messages[0].text.toStdString();
    EXPECT_EQ(fake->messages[0].icon, MsgIcon::Warning);
    // The failed attempt is recorded too, in the order of the calls.
    EXPECT_EQ(fake->opened, (QStringList{"/data/jobs", "/data/jobs/a.rtf"}));
}

TEST(UiServices, FakeRecordsRequestsAndAnswersInOrder) {
    {
        CScopedFakeUiServices fake;
        fake->messageAnswers = {MsgAnswer::No};
        fake->saveAnswers = {"/tmp/a.db"};
        EXPECT_EQ(ShowMessageBox("Save?", MsgButtons::YesNo, MsgIcon::Question), MsgAnswer::No);
        // The one queued answer was used up by the first box, so this one gets the default button,
        // Yes.
        EXPECT_EQ(ShowMessageBox("Again?", MsgButtons::YesNo), MsgAnswer::Yes);
        CFileDialogRequest save;
        save.initialPath = "Untitled";
        EXPECT_EQ(UiServices().GetSaveFileName(save), "/tmp/a.db");
        // With no queued path left, the fake returns an empty one.
        EXPECT_EQ(UiServices().GetSaveFileName(save), "");
        UiServices().ShowHelp("/p/Anulex.html", "context-5");
        EXPECT_EQ(fake->MessageTexts(), (QStringList{"Save?", "Again?"}));
        EXPECT_EQ(fake->messages[0].icon, MsgIcon::Question);
        ASSERT_EQ(fake->saveRequests.size(), 2u);
        EXPECT_EQ(fake->saveRequests[0].initialPath, "Untitled");
        ASSERT_EQ(fake->helpCalls.size(), 1u);
        EXPECT_EQ(fake->helpCalls[0].context, "context-5");
    }
    // The fallback is back once the fake is gone.
    EXPECT_FALSE(UiServices().SendMail("s", "/tmp/a"));
}

} // namespace
