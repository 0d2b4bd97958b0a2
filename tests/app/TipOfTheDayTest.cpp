/*
 * Checks the reader of the tips file and the dialog built on it. The reader tests write small
 * files and compare the sequence of tips read from them. The dialog tests use the two tips of the
 * test bed and the profile, which carries the file position, the time stamp and the start switch
 * from one dialog to the next. Their inner scopes destroy a dialog before the next one is made.
 */
#include "ShellTestEnvironment.h"
#include "app/CTipDlg.h"
#include "app/CTipsFile.h"
#include "foundation/util/Profile.h"
#include "support/QStringPrinter.h"

#include <QCheckBox>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class TipsFileTest : public ::testing::Test {
protected:
    QString Write(const QByteArray& text) {
        const QString path = dir.path() + "/Tips.txt";
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
        return path;
    }
    QStringList ReadTips(const QByteArray& text, int count) {
        CTipsFile tips;
        EXPECT_TRUE(tips.Open(Write(text)));
        QStringList read;
        for (int i = 0; i < count; ++i) {
            // A new string for each read, so a read that stores nothing shows as empty and not as
            // the tip before.
            QString tip;
            tips.ReadNextTip(tip);
            read << tip;
        }
        return read;
    }
    QTemporaryDir dir;
};

TEST_F(TipsFileTest, CommentsBlankLedAndEmptyLinesAreSkipped) {
    // "Two" ends in a carriage return and a newline, and neither may stay in the tip.
    EXPECT_EQ(ReadTips("; note\nOne\n\n\tTabbed\n Blank led\nTwo\r\n", 2), QStringList({"One", "Two"}));
}

TEST_F(TipsFileTest, AfterTheLastTipReadingStartsAgain) {
    // The last line has no line end and still counts as a tip; the third read is back at the
    // first.
    EXPECT_EQ(ReadTips("One\nTwo", 3), QStringList({"One", "Two", "One"}));
}

TEST_F(TipsFileTest, AFileWithoutTipsEndsWithNoTip) {
    EXPECT_EQ(ReadTips("; only\n; comments\n\n", 2), QStringList({"", ""}));
    EXPECT_EQ(ReadTips("", 1), QStringList({""}));
}

TEST_F(TipsFileTest, ALongLineComesInPieces) {
    const QByteArray longLine(1500, 'x');
    const QStringList tips = ReadTips(longLine + "\n", 2);
    // 1500 characters come as 1023 and then 477: the second read goes on within the same line.
    EXPECT_EQ(tips[0].size(), 1023);
    EXPECT_EQ(tips[1].size(), 1500 - 1023);
}

TEST_F(TipsFileTest, TimeStampHasTheCalendarForm) {
    const QDateTime time(QDate(1980, 1, 2), QTime(2, 3, 55), Qt::LocalTime);
    EXPECT_EQ(CTipsFile::FormatTimeStamp(time), "Wed Jan 02 02:03:55 1980");
}

class TipDlgTest : public ::testing::Test {
protected:
    ShellTestBed bed;
};

TEST_F(TipDlgTest, EachDialogGoesOnWhereTheLastStopped) {
    {
        CTipDlg tip(bed.TipsPath());
        EXPECT_EQ(tip.TipText(), "First tip");
        EXPECT_TRUE(tip.ShowAtStartup());
    }
    {
        CTipDlg tip(bed.TipsPath());
        EXPECT_EQ(tip.TipText(), "Second tip");
        // There are only two tips, so the next one after the second is the first again.
        tip.OnNextTip();
        EXPECT_EQ(tip.TipText(), "First tip");
    }
    CTipDlg tip(bed.TipsPath());
    EXPECT_EQ(tip.TipText(), "Second tip");
}

TEST_F(TipDlgTest, ANewTipsFileStartsAtItsFirstTip) {
    { CTipDlg tip(bed.TipsPath()); }
    // A stored time that differs from the file's own makes the file count as new. Without this
    // line the dialog would go on with "Second tip".
    WriteProfileString(kTipSection, "TimeStamp", "Mon Jan 01 00:00:00 1990");
    CTipDlg tip(bed.TipsPath());
    EXPECT_EQ(tip.TipText(), "First tip");
}

TEST_F(TipDlgTest, ClosingStoresTheNegatedSwitchAndEscapeStoresNothing) {
    {
        CTipDlg tip(bed.TipsPath());
        tip.StartupCheck()->setChecked(false);
        tip.reject();
    }
    // The default of -1 comes back, so nothing was stored.
    EXPECT_EQ(GetProfileInt(kTipSection, "StartUp", -1), -1);
    {
        CTipDlg tip(bed.TipsPath());
        tip.StartupCheck()->setChecked(false);
        tip.accept();
    }
    // The profile holds the opposite of the check box: unchecked is stored as 1.
    EXPECT_EQ(GetProfileInt(kTipSection, "StartUp", -1), 1);
    CTipDlg tip(bed.TipsPath());
    EXPECT_FALSE(tip.ShowAtStartup());
    EXPECT_FALSE(tip.StartupCheck()->isChecked());
}

TEST_F(TipDlgTest, AMissingTipsFileSaysSoAndDisablesNextTip) {
    ASSERT_TRUE(QFile::remove(bed.TipsPath()));
    CTipDlg tip(bed.TipsPath());
    EXPECT_EQ(tip.TipText(), kTipsMissingText);
    EXPECT_FALSE(tip.NextTipButton()->isEnabled());
}

TEST_F(TipDlgTest, APositionPastTheEndIsReported) {
    { CTipDlg tip(bed.TipsPath()); }
    // The first dialog has stored the current time stamp, so the file does not count as new and
    // this position, far past its end, is used.
    WriteProfileInt(kTipSection, "FilePos", 100000);
    CTipDlg tip(bed.TipsPath());
    EXPECT_EQ(bed.ui->MessageTexts(), QStringList({kTipsTroubleText}));
}

} // namespace
