// What the tests of the Team Form share.
#pragma once

#include "core/team/team_file.h"
#include "support/app_test.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>

namespace volley {

class TeamFormTest : public AppTest {
protected:
    static constexpr auto Yes = QMessageBox::Yes;
    static constexpr auto No = QMessageBox::No;
    static constexpr auto Cancel = QMessageBox::Cancel;

    /// Opens tigers.tm with exactly these bytes.
    void StartWithFile(const QByteArray& bytes)
    {
        Put("tigers.tm", bytes);
        Start(Path("tigers.tm"));
    }

    /// The team as it is on disk.
    Team Stored() const { return ParseTeam(Lines("tigers.tm")); }

    bool TeamIsOpen() { return Frame().IsOpen(WindowId::TeamForm); }
    static QString Status() { return Text("frmTeamsOpen/lblStatusLine"); }

    /// A message box will come that shows exactly `text`, taken as it stands rather than as markup, and `key` is
    /// pressed in it.
    void ExpectShownMessage(const QString& text, QKeyCombination key)
    {
        ExpectDialog("QMessageBox", [text, key] {
            auto& label = *QApplication::activeModalWidget()->findChild<QLabel*>("qt_msgbox_label");
            EXPECT_EQ(QAccessible::queryAccessibleInterface(&label)->text(QAccessible::Name), text);
            Press(key);
        });
    }

    void CloseBox()
    {
        Find("frmTeamsOpen").parentWidget()->close();
        Settle();
    }
};

} // namespace volley
