// What the tests of the Team Form share.
#pragma once

#include "core/team/team_file.h"
#include "support/app_test.h"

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

    void CloseBox()
    {
        Find("frmTeamsOpen").parentWidget()->close();
        Settle();
    }
};

} // namespace volley
