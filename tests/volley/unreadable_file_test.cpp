// A file that is there but that the disk fails to read or look at is never taken for a missing one and made anew.
#include "faulty_disk.h"
#include "support/app_test.h"
#include "support/small_season.h"

namespace volley {
namespace {

using small_season::Block;
using small_season::Record;

class UnreadableFileTest : public AppTest {
protected:
    UnreadableFileTest()
    {
        PutTeam({"Ann", "Bea"});
        Put("tigers.GAM", Record("1|Owls~H|09/01/26||3|1|||Season") + Record("2|Bears~A|09/08/26||2|3|||Season"));
        Put("tigers.1", "Ann\r\n" + Block(1, {{1, {}, {{Stat::Kills, 4}}}}) + Block(2, {{1, {}, {{Stat::Kills, 6}}}}));
        AnswerOthers([this](QDialog& dialog) {
            auto* box = qobject_cast<QMessageBox*>(&dialog);
            ASSERT_TRUE(box) << qPrintable(dialog.objectName());
            asked_ << box->text();
            // The disk comes back by the time that the coach answers a question.
            if (box->button(QMessageBox::Yes))
                disk_.reset();
            box->button(box->button(QMessageBox::Yes) ? QMessageBox::Yes : QMessageBox::Ok)->click();
        });
    }

    QStringList asked_;
    std::optional<FaultyDisk> disk_;
};

TEST_F(UnreadableFileTest, APlayersStatsAreNeverSavedOverAFileWhoseLooksFail)
{
    const QByteArray stored = Bytes("tigers.1");
    Start(Path("tigers.tm"));
    Click("cmdNewGame");
    Click("cmdAddPlayer");
    DoubleClickItem("lstAddPlayers", "Ann");
    Fill("txtAtBats_21", "9");
    asked_.clear();
    // Every read of the player's file and every look at it fails, and so does every listing of its folder.
    disk_.emplace(Path(), 0, FaultyDisk::Fault::Failure, 1000);
    Click("cmdSaveGame");
    disk_.reset();
    EXPECT_TRUE(Bytes("tigers.1") == stored) << Bytes("tigers.1").left(40).toStdString();
    ASSERT_FALSE(asked_.isEmpty());
    EXPECT_EQ(asked_.first(), "Device I/O error");
    EXPECT_THAT(asked_, testing::Not(testing::Contains(Holds("create a new file"))));
}

} // namespace
} // namespace volley
