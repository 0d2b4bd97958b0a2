/*
 * Opens CGenNamesDlg over a temporary profile and checks how a stored pattern, the expression
 * choice and OK work together. One test seeds the profile before the dialog exists and reads the
 * list entry, the pattern text and the enabled state after EnsureInitialized. The other moves the
 * list between entries, accepts, and reads the result back from both the dialog and the profile.
 */
#include "PagesTestApp.h"
#include "app/pages/CGenNamesDlg.h"
#include "foundation/util/Profile.h"

#include <QComboBox>
#include <QLineEdit>

namespace {
struct Case {
    const char* stored; // null: no profile value
    EPartKind kind;
    int entry;
    const char* pattern;
    bool editable;
};
} // namespace

TEST(GenNamesDlgTest, OpensOnTheStoredPattern) {
    // The pattern decides the entry: "$0_$od_$t" for a ring matches entry 2 despite its lower case
    // and shows as "$0_$OD_$ID". For a disc the same entry shows "$0_$OD". Entry 0 holds a free
    // expression and is the one that leaves the field editable.
    const Case cases[] = {{nullptr, EPartKind::Disc, 1, "$0", false},
                          {"$0_$OD", EPartKind::Disc, 0, "$0_$OD", true},
                          {"$0_$od_$t", EPartKind::Ring, 2, "$0_$OD_$ID", false},
                          {"$0_$OD_$T", EPartKind::Disc, 2, "$0_$OD", false}};
    for (const Case& c : cases) {
        ScopedTestProfile profile;
        if (c.stored)
            WriteProfileString(QStringLiteral("AutoName"), QStringLiteral("Disc"),
                               QString::fromLatin1(c.stored));
        CGenNamesDlg dlg(c.kind, QStringLiteral("Disc"));
        dlg.EnsureInitialized();
        EXPECT_EQ(dlg.NameKind()->currentIndex(), c.entry) << (c.stored ? c.stored : "none");
        EXPECT_EQ(dlg.PatternEdit()->text(), QString::fromLatin1(c.pattern));
        EXPECT_EQ(dlg.PatternEdit()->isEnabled(), c.editable);
    }
}

TEST(GenNamesDlgTest, ExpressionRefillsEmptyPatternAndOkRemembersPerTable) {
    ScopedTestProfile profile;
    CGenNamesDlg dlg(EPartKind::Ring, QStringLiteral("Ring"));
    dlg.EnsureInitialized();
    dlg.NameKind()->setCurrentIndex(0);
    EXPECT_EQ(dlg.PatternEdit()->text(), "$0");
    EXPECT_TRUE(dlg.PatternEdit()->isEnabled());
    // Emptying the field first shows that returning to entry 0 refills a blank pattern with "$0".
    dlg.PatternEdit()->clear();
    dlg.NameKind()->setCurrentIndex(1);
    dlg.NameKind()->setCurrentIndex(0);
    EXPECT_EQ(dlg.PatternEdit()->text(), "$0");
    dlg.PatternEdit()->setText(QStringLiteral("R$0"));
    dlg.accept();
    EXPECT_EQ(dlg.GetPattern(), "R$0");
    EXPECT_EQ(GetProfileString(QStringLiteral("AutoName"), QStringLiteral("Ring"), QString()), "R$0");
    EXPECT_EQ(GetProfileString(QStringLiteral("AutoName"), QStringLiteral("Disc"), QStringLiteral("none")),
              "none");
    EXPECT_TRUE(
        dlg.GetDescription().startsWith("Allowed keywords in expression  :- (see help for details)\r\n"));
}
